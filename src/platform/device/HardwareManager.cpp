#include "platform/device/HardwareManager.h"

#include <cmath>

#include "engine/base/Culture.h"
#include "engine/base/Strings.h"
#include "engine/device/DeviceIdentity.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "platform/device/Device.h"
#include "platform/native/Utils.h"

using namespace Engine;

namespace {

const std::map<DeviceType, int>& AppleMemory() {
    using enum DeviceType;
    static const std::map<DeviceType, int> memory = [] {
        std::map<DeviceType, int> table;
        const auto put = [&](int megabytes, std::initializer_list<DeviceType> types) {
            for (const DeviceType type : types) table[type] = megabytes;
        };
        put(128, {iPhone, iPhone3G, iPodTouch1Gen, iPodTouch2Gen});
        put(256, {iPhone3GS, iPodTouch3Gen, iPodTouch4Gen, iPad1Gen});
        put(512, {iPodTouch5Gen, iPodTouchUnknown, iPhone4, iPhone4S, iPad2Gen, iPadMini1Gen});
        put(1024, {iPadMini2Gen, iPad3Gen, iPad4Gen, iPadAir1, iPadUnknown, iPhone5, iPhone5s, iPhone5c, iPhone6,
                   iPhone6Plus, iPodTouch6Gen, iPadMini3Gen, iPhoneUnknown, iOSUnknown, Other});
        put(2048, {AppleTV, iPad5Gen, iPadAir2, iPadMini4Gen, iPhone6S, iPhone6SPlus, iPhone7, iPhone8, iPhoneSE1Gen,
                   iPadPro10Inch1Gen});
        put(3072, {iPhone7Plus, iPhone8Plus, iPhoneX});
        put(4096, {iPadPro10Inch2Gen, iPadPro1Gen, iPadPro2Gen});
        return table;
    }();
    return memory;
}

}  // namespace

std::string HardwareManager::NormalizeLocale(std::string_view platformLocale) {
    std::vector<std::string> parts = Strings::Split(platformLocale, '_');
    if (parts.front() == "in") parts.front() = "id";
    const std::string locale = Strings::Replace(Strings::Join(parts, "_"), "#", "");
    parts = Strings::Split(locale, '_');
    const std::string upper = Strings::ToUpper(locale);
    if (parts.size() == 3 && (upper.ends_with("HANS") || upper.ends_with("HANT"))) {
        return Strings::Join(std::vector<std::string>{parts[0], parts[2], parts[1]}, "_");
    }
    return locale;
}

std::string HardwareManager::OSVersionFrom(std::string_view systemText) {
    std::string text(systemText);
    constexpr std::string_view android = "Android OS ";
    if (const size_t at = text.find(android); at != std::string::npos) {
        text.erase(at, android.size());
        return text.substr(0, text.find(' '));
    }
    return text;
}

int HardwareManager::iOSVersionFrom(std::string_view systemText) {
    std::string text(systemText);
    const std::string_view prefix = text.find("iOS") != std::string::npos ? "iOS " : "iPhone OS ";
    if (const size_t at = text.find(prefix); at != std::string::npos) text.erase(at, prefix.size());
    text = text.substr(0, text.find('.'));
    try {
        size_t used = 0;
        const int version = std::stoi(text, &used);
        return used == text.size() ? version : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

DeviceType HardwareManager::DeviceTypeFrom(std::string_view systemText) {
    return systemText.find("Android OS ") != std::string_view::npos ? DeviceType::Android : DeviceType::Other;
}

bool HardwareManager::IsInternalDevice() const {
    return Tavix::Hardware::Device::IsInternal();
}

std::string HardwareManager::HardwareLanguage() const {
    return Strings::ToUpper(m_HardwareLanguage);
}

bool HardwareManager::IsWorstOrEqualtInMemoryThen(DeviceType type) const {
    const auto found = m_DeviceMemoryMap.find(type);
    return found != m_DeviceMemoryMap.end() && found->second >= m_HardwareMemory;
}

bool HardwareManager::IsPortrait() const {
    return Screen::Width() < Screen::Height();
}

bool HardwareManager::DeviceHasCamera() const {
    using enum DeviceType;
    switch (m_DeviceType) {
        case iPodTouch1Gen:
        case iPodTouch2Gen:
        case iPodTouch3Gen:
        case iPad1Gen:
        case AppleTV:
        case Other: return false;
        default: return true;
    }
}

float HardwareManager::GetDeviceScreenSize() const {
    const float dpi = Screen::Dpi();
    if (dpi == 0.0f) return 1.0f;
    // A desktop window keeps its phone's density as it grows, so its pixels over that density would make a large
    // window a tablet. A phone's screen does not grow, and its density is its own.
    if (m_DeviceType != DeviceType::Android) return glm::length(Screen::PhysicalSize());
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    return std::sqrt(width * width + height * height) / dpi;
}

std::string HardwareManager::GetOSVersion() const {
    return OSVersionFrom(SystemInfo::OperatingSystem());
}

int HardwareManager::iOSVersion() const {
    return iOSVersionFrom(SystemInfo::OperatingSystem());
}

std::map<std::string, std::string> HardwareManager::GetDeviceInfo() const {
    return {{"Model", SystemInfo::DeviceModel()},
            {"Operating System", SystemInfo::OperatingSystem()},
            {"Processor Count", std::to_string(SystemInfo::ProcessorCount())},
            {"Processor Type", SystemInfo::ProcessorType()},
            {"Approximate Memory (MB)", std::to_string(SystemInfo::MemoryMegabytes())},
            {"Country Code", NativeLocale::GetCountryCode()}};
}

void HardwareManager::Initialize() {
    m_DeviceMemoryMap = AppleMemory();
    m_DeviceMemoryMap[DeviceType::Android] = SystemInfo::MemoryMegabytes();
    m_DeviceType = DeviceTypeFrom(SystemInfo::OperatingSystem());

    using enum eScreenResolutionType;
    const int width = Screen::Width();
    const int height = Screen::Height();
    const int longSide = std::max(width, height);
    m_ScreenResolutionType = longSide <= RESOLUTION_BASE_1X ? REZ_1X : longSide <= RESOLUTION_BASE_2X ? REZ_2X : REZ_4X;
    m_ScreenRatio = width > height ? static_cast<float>(width) / static_cast<float>(height)
                                   : static_cast<float>(height) / static_cast<float>(width);

    ReadHardwareLocale();
    m_HardwareMemory = m_DeviceMemoryMap[m_DeviceType];
    // The device's own id, not the cloud account's private one: that proves the account, and this one is sent to the
    // data server and to analytics.
    m_UUID = DeviceIdentity::UniqueIdentifier();
    Tavix::Hardware::Device::UpdateStatus();
}

void HardwareManager::Clear() {
    m_DeviceMemoryMap.clear();
    Singleton::Clear();
}

void HardwareManager::ReadHardwareLocale() {
    const Value locale = NativeBridge::Call("com.HardwareManager.TavixHardwareManager", "GetHardwareLocale");
    if (!locale.ToString().empty()) m_HardwareLocale = NormalizeLocale(locale.ToString());
}

std::string NativeLocale::GetCountryCode() {
    const std::string country = Tavix::NativeUtilities::Utils::GetUserCountry();
    if (!country.empty()) return country;
    const std::string& culture = Culture::Current().name;
    return Strings::ToLower(culture.substr(0, culture.find_first_of("-_")));
}

bool HardwareUtilities::IsIphoneX() {
    const float ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    return std::abs(ratio - IPHONEX_PORTRAIT_ASPECT_RATIO) <= 0.01f ||
           std::abs(ratio - IPHONEX_LANDSCAPE_ASPECT_RATIO) <= 0.01f;
}

bool HardwareUtilities::IsIphone8() {
    return Screen::Height() == IPHONE_8_SCREEN_HEIGHT && Screen::Width() == IPHONE_8_SCREEN_WIDTH;
}

bool HardwareUtilities::IsIphone8Plus() {
    return Screen::Height() == IPHONE_8_PLUS_SCREEN_HEIGHT && Screen::Width() == IPHONE_8_PLUS_SCREEN_WIDTH;
}

float HardwareUtilities::ScreenDPI() {
    if (const float dpi = Screen::Dpi(); dpi != 0.0f) return dpi;
    return static_cast<float>(IsIphoneX() ? IPHONEX_DPI : IsIphone8Plus() ? IPHONE_8_PLUS_DPI : IPHONE_8_DPI);
}
