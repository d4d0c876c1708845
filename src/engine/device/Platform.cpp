#include "engine/device/Platform.h"

#include <cstdlib>
#include <filesystem>

namespace Engine {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string AssetsFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

std::string UserDataFolder() {
    const std::string root = Environment("XDG_DATA_HOME");
    return (root.starts_with('/') ? root : Environment("HOME") + "/.local/share") + "/velkar";
}

std::string SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string locale = Environment(variable);
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale == "C" || locale == "POSIX") break;
        if (!locale.empty()) return locale;
    }
    return "en_US";
}

}  // namespace

Platform Platform::Desktop() {
    Platform platform;
    platform.clock = std::make_shared<SystemClock>();
    platform.display = DisplayMode::Window;
    platform.audio = AudioMode::Device;
    platform.dataFolder = UserDataFolder();
    platform.assetsFolder = AssetsFolder();
    platform.systemLocale = SystemLocale();
    platform.opensLinks = true;
    return platform;
}

Platform Platform::Virtual(std::string dataFolder) {
    Platform platform;
    platform.clock = std::make_shared<VirtualClock>();
    platform.seed = 1;
    platform.dataFolder = std::move(dataFolder);
    platform.assetsFolder = AssetsFolder();
    platform.isOnline = false;
    return platform;
}

Platform& Platform::Current() {
    static Platform& current = *new Platform(Virtual(""));
    return current;
}

}  // namespace Engine
