#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/device/Clock.h"

namespace Engine {

enum class DisplayMode { None, Offscreen, Window };
enum class AudioMode { Virtual, Device };

/// Where the remote services are. An empty address is a service that is not there.
struct ServiceAddresses {
    std::string dataServer;  // these four are base URLs
    std::string contentServer;
    std::string cloudServer;
    std::string analytics;
    std::string timeHost;
    int timePort = 123;
    std::string dataServerPublicKey;

    /// The state file that build/bin/services writes while it runs: NAME=VALUE lines, '#' comments. A missing or
    /// unreadable file gives no services.
    static ServiceAddresses ReadStateFile(const std::string& path);
};

/// All that the application takes from the world around it. Tests give a virtual one, and get the same game each time.
struct Platform {
    /// A window, the sound card, the system's clocks and locale, and the user's data folder.
    static Platform Desktop();
    /// Nothing drawn or heard, a virtual clock and a fixed seed.
    static Platform Virtual(std::string dataFolder);
    /// The running application's; a virtual one while there is none.
    static Platform& Current();
    /// Dots per inch: those given, or those of a phone of the screen's size.
    float Dpi() const;

    std::shared_ptr<Clock> clock;
    std::optional<std::uint32_t> seed;  // of the unseeded generator

    DisplayMode display = DisplayMode::None;
    int screenWidth = 540;  // pixels; a window starts near this size
    int screenHeight = 960;
    float dpi = 0.0f;             // 0: that of a phone of the screen's size
    int safeAreaInsets[4] = {};   // left, bottom, right, top, in pixels: a notch's; a desktop has none
    bool drawsEveryFrame = true;  // off: the screen is drawn only for the frames that ask for it
    AudioMode audio = AudioMode::Virtual;

    std::string dataFolder;
    std::string assetsFolder;
    std::string systemLocale = "en_US";
    int memoryMegabytes = 4096;                   // a virtual platform's; a desktop reports its own
    std::string operatingSystem = "Linux 6.1.0";  // a virtual platform's too

    ServiceAddresses services;
    std::optional<bool> isOnline;  // none: find out by trying the data server
    bool opensLinks = false;       // off: links are only recorded
};

}  // namespace Engine
