#include "platform/device/HardwareManager.h"

#include "engine/base/Strings.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"

using namespace Engine;

std::string HardwareManager::NormalizeLocale(std::string_view platformLocale) {
    std::vector<std::string> parts = Strings::Split(Strings::Replace(platformLocale, "#", ""), '_');
    if (parts.front() == "in") parts.front() = "id";
    const std::string last = Strings::ToUpper(parts.back());
    if (parts.size() == 3 && (last.ends_with("HANS") || last.ends_with("HANT"))) std::swap(parts[1], parts[2]);
    return Strings::Join(parts, "_");
}

bool HardwareManager::IsPortrait() const {
    return Screen::IsPortrait();
}

float HardwareManager::GetDeviceScreenSize() const {
    return glm::length(Screen::PhysicalSize());
}

void HardwareManager::Initialize() {
    using enum eScreenResolutionType;
    const auto [shortSide, longSide] = std::minmax({Screen::Width(), Screen::Height()});
    m_ScreenResolutionType = longSide <= RESOLUTION_BASE_1X ? REZ_1X : longSide <= RESOLUTION_BASE_2X ? REZ_2X : REZ_4X;
    m_ScreenRatio = static_cast<float>(longSide) / static_cast<float>(shortSide);
    m_HardwareMemory = SystemInfo::MemoryMegabytes();

    const Value locale = NativeBridge::Call("com.HardwareManager.TavixHardwareManager", "GetHardwareLocale");
    if (!locale.ToString().empty()) m_HardwareLocale = NormalizeLocale(locale.ToString());
}
