#include "engine/assets/Preferences.h"

#include "engine/assets/Files.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
    Preferences::SetInt("int", 7);
    Preferences::SetFloat("float", 16777216.0f);
    Preferences::SetString("text", std::string("a\0é", 4));
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), 7);
    EXPECT_EQ(Preferences::GetFloat("float"), 16777216.0f);
    EXPECT_EQ(Preferences::GetInt("float", -1), -1);
    EXPECT_EQ(Preferences::GetString("text"), std::string("a\0é", 4));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    const std::string path = Preferences::FilePath();
    ExpectError("damaged");
    Preferences::Save();
    Files::Write(path, R"({"coins": 12)");
    Restart();
    Preferences::SetInt("coins", 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::ReadAllText(path + ".damaged"), R"({"coins": 12)");
}

}  // namespace
}  // namespace Engine
