#pragma once

#include "persistence/config/SwrveDynamicConfiguration.h"

struct CameraConfiguration {
    static void Describe(Engine::Fields<CameraConfiguration>& fields);

    float MinCarSpeedForZoom = 0.0f;
    float MaxCarSpeedForZoom = 0.0f;
    float MinZoomRatio = 0.0f;
    float MaxZoomRatio = 0.0f;
    float ZoomSpeed = 0.0f;
    float BaseShakeDistanceRatio = 0.0f;   // of half the view's height, at intensity 1
    float BaseShakeRotationAmount = 0.0f;  // degrees, at intensity 1
    float DefaultShakeTime = 0.0f;
};

/// The document "Camera".
class CameraConfigs final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    static constexpr const char* DATA_SERVER_CLIENT_KEY = "Camera";

    std::string Key() const override { return DATA_SERVER_CLIENT_KEY; }
    const CameraConfiguration& Data() const { return m_Data; }

    /// The intensity for a hit that takes that percentage of the hero's full health: that of the first key at or above
    /// it, and that of the smallest key past them all.
    float ShakeForPercent(float percent) const;
    /// Percentages of the hero's full health, to the shake of a hit that takes that much; and the percentages in
    /// ascending order.
    const std::map<float, float>& PercentToShake() const { return m_PercentToShake; }
    const std::vector<float>& PercentToShakeKeys() const { return m_PercentToShakeKeys; }

private:
    void LoadFromJsonFile(const TavixStudios::Configurations::JSONFile& document) override;

    CameraConfiguration m_Data;
    std::map<float, float> m_PercentToShake;
    std::vector<float> m_PercentToShakeKeys;
};
