#pragma once

#include "game/foundation/triggers/GameEntityZone.h"

/// Slows time down or speeds it up, until a later zone brings it back.
class SpeedChangeTrigger final : public GameEntityZone {
public:
    static constexpr std::string_view SPEED_MULTIPLIER_DATA_KEY = "SPEED_MULTIPLIER_DATA_KEY";
    static constexpr std::string_view SPEED_LERP_TIME_DATA_KEY = "SPEED_LERP_TIME_DATA_KEY";

private:
    void InternalInit() override;
    void OnPlayerEnter() override;

    float m_SpeedMultiplier = 1.0f;  // the time scale asked for
    float m_SpeedLerpTime = 1.0f;    // in real seconds
};
