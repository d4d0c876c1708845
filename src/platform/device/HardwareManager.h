#pragma once

#include <string>

#include "core/patterns/Singleton.h"

enum class eScreenResolutionType { REZ_1X, REZ_2X, REZ_4X };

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

    /// The long side over the short one.
    float ScreenRatio() const { return m_ScreenRatio; }
    eScreenResolutionType ScreenResolutionType() const { return m_ScreenResolutionType; }
    bool IsRunning1xResolution() const { return m_ScreenResolutionType == eScreenResolutionType::REZ_1X; }
    bool IsRunning2xResolution() const { return m_ScreenResolutionType == eScreenResolutionType::REZ_2X; }
    bool IsRunning4xResolution() const { return m_ScreenResolutionType == eScreenResolutionType::REZ_4X; }
    const std::string& HardwareLocale() const { return m_HardwareLocale; }

    bool IsWorstOrEqualInMemoryThen(int megabytes) const { return megabytes >= m_HardwareMemory; }
    bool IsLowEndDevice() const { return IsWorstOrEqualInMemoryThen(512); }
    bool IsPortrait() const;
    /// The diagonal, in inches.
    float GetDeviceScreenSize() const;
    bool IsTablet() const { return GetDeviceScreenSize() > TABLET_MIN_SIZE; }

private:
    void Initialize() override;

    eScreenResolutionType m_ScreenResolutionType = eScreenResolutionType::REZ_1X;
    float m_ScreenRatio = 1.0f;
    std::string m_HardwareLocale = "en_US";
    int m_HardwareMemory = 0;  // megabytes
};
