#pragma once

#include <map>
#include <string>

#include "core/patterns/Singleton.h"

enum class eScreenResolutionType { REZ_1X, REZ_2X, REZ_4X };

enum class DeviceType {
    Android,
    iPhone,
    iPhone3G,
    iPodTouch1Gen,
    iPodTouch2Gen,
    iPhone3GS,
    iPodTouch3Gen,
    iPodTouch4Gen,
    iPad1Gen,
    iPodTouch5Gen,
    iPodTouchUnknown,
    iPhone4,
    iPhone4S,
    iPad2Gen,
    iPadMini1Gen,
    iPadMini2Gen,
    iPad3Gen,
    iPad4Gen,
    iPadAir1,
    iPadUnknown,
    iPhone5,
    iPhone5s,
    iPhone5c,
    iPhone6,
    iPhone6Plus,
    iPodTouch6Gen,
    iPadMini3Gen,
    iPhoneUnknown,
    AppleTV,
    iPad5Gen,
    iPadAir2,
    iPadMini4Gen,
    iPhone6S,
    iPhone6SPlus,
    iPhone7,
    iPhone8,
    iPhoneSE1Gen,
    iPadPro10Inch1Gen,
    iPhone7Plus,
    iPhone8Plus,
    iPhoneX,
    iPadPro10Inch2Gen,
    iPadPro1Gen,
    iPadPro2Gen,
    iOSUnknown,
    Other
};

/// Facts about the device, for choosing art and layouts. Those that are not read from the screen at each call are
/// taken once, at first use.
class HardwareManager final : public Singleton<HardwareManager> {
public:
    static constexpr float TABLET_MIN_SIZE = 6.0f;  // inches
    static constexpr int RESOLUTION_BASE_1X = 480;
    static constexpr int RESOLUTION_BASE_2X = 1536;
    static constexpr float RATIO_16_9 = 1.7777f;
    static constexpr float RATIO_3_2 = 1.5f;
    static constexpr float RATIO_4_3 = 1.3333f;

    /// "in_ID" becomes "id_ID", and "zh_CN_#Hans" "zh_Hans_CN".
    static std::string NormalizeLocale(std::string_view platformLocale);
    /// What GetOSVersion makes of the system's own text.
    static std::string OSVersionFrom(std::string_view systemText);
    static int iOSVersionFrom(std::string_view systemText);
    /// Android on an Android system, Other on any other, a desktop included.
    static DeviceType DeviceTypeFrom(std::string_view systemText);

    bool IsInternalDevice() const;
    /// The long side over the short one.
    float ScreenRatio() const { return m_ScreenRatio; }
    eScreenResolutionType ScreenResolutionType() const { return m_ScreenResolutionType; }
    DeviceType HardwareDeviceType() const { return m_DeviceType; }
    /// The device's id: 32 hexadecimal digits that stay from launch to launch.
    const std::string& UUID() const { return m_UUID; }
    bool IsRunning1xResolution() const { return m_ScreenResolutionType == eScreenResolutionType::REZ_1X; }
    bool IsRunning2xResolution() const { return m_ScreenResolutionType == eScreenResolutionType::REZ_2X; }
    bool IsRunning4xResolution() const { return m_ScreenResolutionType == eScreenResolutionType::REZ_4X; }
    const std::string& HardwareLocale() const { return m_HardwareLocale; }
    std::string HardwareLanguage() const;

    bool IsWorstOrEqualtInMemoryThen(DeviceType type) const;
    bool IsWorstOrEqualInMemoryThen(int megabytes) const { return megabytes >= m_HardwareMemory; }
    bool IsLowEndDevice() const { return IsWorstOrEqualtInMemoryThen(DeviceType::iPhone4S); }
    bool IsPortrait() const;
    bool DeviceHasCamera() const;
    /// The diagonal, in inches; 1 where the screen's density is not known.
    float GetDeviceScreenSize() const;
    bool IsTablet() const { return GetDeviceScreenSize() > TABLET_MIN_SIZE; }
    /// "8.0.0".
    std::string GetOSVersion() const;
    int iOSVersion() const;
    /// Model, operating system, processors, memory and country, for reports.
    std::map<std::string, std::string> GetDeviceInfo() const;

private:
    void Initialize() override;
    void Clear() override;
    void ReadHardwareLocale();

    eScreenResolutionType m_ScreenResolutionType = eScreenResolutionType::REZ_1X;
    float m_ScreenRatio = 1.0f;
    std::string m_HardwareLocale = "en_US";
    std::string m_HardwareLanguage = "EN";
    int m_HardwareMemory = 0;  // megabytes
    DeviceType m_DeviceType = DeviceType::Other;
    std::map<DeviceType, int> m_DeviceMemoryMap;
    std::string m_UUID;
};

/// The user's country: the platform's, or else the language of the current culture.
class NativeLocale {
public:
    static std::string GetCountryCode();
};

/// A few phone screens known by their size, and a density where the engine has none.
class HardwareUtilities {
public:
    static constexpr float IPHONEX_PORTRAIT_ASPECT_RATIO = 0.461822f;
    static constexpr float IPHONEX_LANDSCAPE_ASPECT_RATIO = 2.165333f;
    static constexpr int IPHONE_8_SCREEN_WIDTH = 750;
    static constexpr int IPHONE_8_SCREEN_HEIGHT = 1334;
    static constexpr int IPHONE_8_PLUS_SCREEN_WIDTH = 1080;
    static constexpr int IPHONE_8_PLUS_SCREEN_HEIGHT = 1920;
    static constexpr int IPHONEX_DPI = 458;
    static constexpr int IPHONE_8_PLUS_DPI = 401;
    static constexpr int IPHONE_8_DPI = 326;
    static constexpr int IPHONE_5_6_DPI = 326;

    static bool IsIphoneX();
    static bool IsIphone8();
    static bool IsIphone8Plus();
    static float ScreenDPI();
};
