/*
 * Builds the two kinds of platform and holds the current one. Desktop gathers its values from
 * environment variables, the executable's location and the services' state file, while Virtual
 * fixes its clock, seed and offline state. Current starts out as a virtual platform and returns a
 * mutable reference, through which the rest of the engine reads and changes the settings.
 */
#include "engine/device/Platform.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

constexpr float PHONE_DIAGONAL_INCHES = 5.5f;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string AssetsFolder() {
    // Goes two levels up from the executable, whatever the working directory: /game/bin/play gives
    // /game/assets. The folder layout must keep to this. read_symlink throws if the link cannot be
    // read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::string UserDataFolder() {
    const std::string root = Environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored just like an unset one, so the data does not land in a
    // place that depends on the working directory.
    return (root.starts_with('/') ? root : Environment("HOME") + "/.local/share") + "/velkar";
}

std::string SystemLocale() {
    // The order is the precedence that POSIX gives these variables for messages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string locale = Environment(variable);
        // Drops the encoding and the modifier, so "de_DE.UTF-8" becomes "de_DE". It comes before
        // the next test so that "C.UTF-8" counts as "C" too.
        locale = locale.substr(0, locale.find_first_of(".@"));
        // Ends the search instead of trying the next variable: LC_ALL=C with LANG=de_DE gives
        // "en_US".
        if (locale == "C" || locale == "POSIX") break;
        if (!locale.empty()) return locale;
    }
    return "en_US";
}

}  // namespace

ServiceAddresses ServiceAddresses::ReadStateFile(const std::string& path) {
    ServiceAddresses addresses;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // Only the first '=' divides the line, so a value may contain more of them, as a padded
        // key does. Unknown names are skipped, and a repeated name takes its last value.
        const std::size_t equals = line.find('=');
        if (line.starts_with('#') || equals == std::string::npos) continue;
        const std::string name = line.substr(0, equals);
        std::string value = line.substr(equals + 1);
        if (name == "dataServer") addresses.dataServer = std::move(value);
        if (name == "contentServer") addresses.contentServer = std::move(value);
        if (name == "cloudServer") addresses.cloudServer = std::move(value);
        if (name == "analytics") addresses.analytics = std::move(value);
        if (name == "timeHost") addresses.timeHost = std::move(value);
        if (name == "timePort") addresses.timePort = std::atoi(value.c_str());
        if (name == "dataServerPublicKey") addresses.dataServerPublicKey = std::move(value);
    }
    return addresses;
}

Platform Platform::Desktop() {
    Platform platform;
    platform.clock = std::make_shared<SystemClock>();
    platform.display = DisplayMode::Window;
    platform.audio = AudioMode::Device;
    platform.dataFolder = UserDataFolder();
    platform.assetsFolder = AssetsFolder();
    platform.systemLocale = SystemLocale();
    platform.opensLinks = true;
    // ./play starts the local services and leaves their addresses here; without them the game plays offline.
    platform.services = ServiceAddresses::ReadStateFile(std::filesystem::path(platform.assetsFolder).parent_path() /
                                                        "run" / "services.state");
    return platform;
}

Platform Platform::Virtual(std::string dataFolder) {
    Platform platform;
    platform.clock = std::make_shared<VirtualClock>();
    platform.seed = 1;
    platform.dataFolder = std::move(dataFolder);
    platform.assetsFolder = AssetsFolder();
    // With this set there is no need to try the data server. The service addresses stay empty as
    // well.
    platform.isOnline = false;
    return platform;
}

Platform& Platform::Current() {
    // Never deleted, so code that runs during static destruction can still use it.
    static Platform& current = *new Platform(Virtual(""));
    return current;
}

float Platform::Dpi() const {
    if (dpi > 0.0f) return dpi;
    const auto width = static_cast<float>(screenWidth), height = static_cast<float>(screenHeight);
    // Takes the diagonal in pixels over that of the phone: 540 x 960 has about 1101 pixels across,
    // which gives about 200 dots per inch.
    return std::sqrt(width * width + height * height) / PHONE_DIAGONAL_INCHES;
}

}  // namespace Engine
