/*
 * Reads the camera settings and turns the share of health a hit takes into a shake intensity.
 * Loading fills the plain fields and a map sorted by percentage, which ShakeForPercent then
 * searches upwards.
 */
#include "game/run/cameras/CameraConfigs.h"

#include "engine/base/Format.h"

using namespace Engine;
using namespace TavixStudios::Configurations;

ENGINE_CLASS(CameraConfigs, SwrveDynamicConfiguration);

namespace {
constexpr float kUnreadableShake = 0.4f;
}

void CameraConfiguration::Describe(Fields<CameraConfiguration>& fields) {
    fields.Optional("MinCarSpeedForZoom", &CameraConfiguration::MinCarSpeedForZoom);
    fields.Optional("MaxCarSpeedForZoom", &CameraConfiguration::MaxCarSpeedForZoom);
    fields.Optional("MinZoomRatio", &CameraConfiguration::MinZoomRatio);
    fields.Optional("MaxZoomRatio", &CameraConfiguration::MaxZoomRatio);
    fields.Optional("ZoomSpeed", &CameraConfiguration::ZoomSpeed);
    fields.Optional("BaseShakeDistanceRatio", &CameraConfiguration::BaseShakeDistanceRatio);
    fields.Optional("BaseShakeRotationAmount", &CameraConfiguration::BaseShakeRotationAmount);
    fields.Optional("DefaultShakeTime", &CameraConfiguration::DefaultShakeTime);
}

float CameraConfigs::ShakeForPercent(float percent) const {
    if (m_PercentToShake.empty()) return 0.0f;
    for (const auto& [upTo, intensity] : m_PercentToShake) {
        // With keys 10 and 50, a hit of 10 takes the shake of key 10 and a hit of 30 that of key
        // 50. The approximate test keeps a percentage that rounding put just above a key from
        // slipping to the next.
        if (percent < upTo || Mathf::Approximately(percent, upTo)) return intensity;
    }
    // Past every key, the smallest key gives the shake.
    return m_PercentToShake.begin()->second;
}

void CameraConfigs::LoadFromJsonFile(const JSONFile& document) {
    // Everything is reset first, so a setting absent from a newly loaded document falls back to
    // its default instead of keeping the old value.
    m_Data = {};
    FromValue(document.Values(), m_Data);

    m_PercentToShake.clear();
    m_PercentToShakeKeys.clear();
    const Table* shakes = document.Values().Get("PercentToShake").TryAs<Table>();
    // Without a table the map stays empty, and every hit gives a shake of 0.
    if (!shakes) return;
    for (const auto& [percent, shake] : *shakes) {
        // A percentage written twice, as "10" and "10.0", keeps the shake it was first given.
        m_PercentToShake.try_emplace(TryParse<float>(percent).value_or(0.0f),
                                     TryParse<float>(shake.ToString()).value_or(kUnreadableShake));
    }
    for (const auto& [percent, shake] : m_PercentToShake) m_PercentToShakeKeys.push_back(percent);
}
