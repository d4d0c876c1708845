#include "engine/device/DeviceIdentity.h"

#include <filesystem>
#include <fstream>

#include "engine/device/Platform.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class DeviceIdentityTest : public EngineTest {};

TEST_F(DeviceIdentityTest, AWrongFileGivesWayToTheDerivedIdentifierWhichIsKeptAgain) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(Platform::Current().dataFolder) / "device-id";
    const std::string kept = DeviceIdentity::UniqueIdentifier();
    ASSERT_EQ(kept.size(), 32u);
    // The error that each wrong file logs.
    const std::vector<std::pair<std::string, std::function<void()>>> wrongs = {
        {"A folder was in the place", [&] { fs::create_directories(file / "inside"); }},
        {"no identifier", [&] { std::ofstream(file, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\xff", 10); }},
        {"no identifier", [&] { std::ofstream(file) << kept.substr(0, 31); }},
        {"no identifier", [&] { std::ofstream(file) << "zz" << kept.substr(2); }},
        {"no identifier", [&] { std::ofstream(file) << kept.substr(0, 8) << '-' << kept.substr(8, 23); }},
        {"far more than an identifier", [&] { std::ofstream(file) << kept << std::string(5000, ' '); }},
    };
    for (const auto& [error, wrong] : wrongs) {
        fs::remove(file);
        wrong();
        ExpectError(error);
        Restart();
        EXPECT_EQ(DeviceIdentity::UniqueIdentifier(), kept) << error;
        std::ifstream read(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(read), {}), kept) << error;
        for (const auto& entry : fs::directory_iterator(file.parent_path())) fs::remove_all(entry);
    }
}

}  // namespace
}  // namespace Engine
