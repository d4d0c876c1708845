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

TEST_F(PreferencesTest, AnEntryOfTheWrongKindCostsOnlyItsOwnKey) {
    const std::string path = Preferences::FilePath();
    ExpectError("The preference \"huge\"");
    ExpectError("The preference \"list\"");
    ExpectError("The preference \"word\"");
    ExpectError("The preference \"null\"");
    ExpectError("The preference \"far\"");
    ExpectError("The preference \"farFloat\"");
    Preferences::SetInt("kept", 3);
    Preferences::Save();
    Files::Write(path, R"({"kept": 3, "huge": 99999999999, "list": [1], "word": {"float": "many"}, "null": null,
                           "far": -1e400, "farFloat": {"float": "1e400"}, "tiny": {"float": "1e-50"}, "text": "x"})");
    Restart();
    EXPECT_EQ(Preferences::GetInt("kept"), 3);
    EXPECT_EQ(Preferences::GetString("text"), "x");
    EXPECT_FALSE(Preferences::HasKey("huge"));
    EXPECT_EQ(Preferences::GetInt("huge", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("list"));
    EXPECT_FALSE(Files::Exists(path + ".damaged"));
}

}  // namespace
}  // namespace Engine
