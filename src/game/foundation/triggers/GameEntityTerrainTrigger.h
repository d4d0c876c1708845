#pragma once

#include "game/foundation/triggers/GameEntityZone.h"

/// Changes the marks and sounds of the hero's tyres to those of the ground beyond it.
class GameEntityTerrainTrigger final : public GameEntityZone {
public:
    static void Describe(Engine::Fields<GameEntityTerrainTrigger>& fields);

private:
    void OnPlayerExit() override;

    bool m_TireTrackEnabled = true;
    float m_TireTrackAngleOnThreshold = 30.0f;
    float m_TireTrackAngleOffThreshold = 10.0f;
    float m_TireTrackVelocityOnThreshold = 0.7f;
    float m_TireTrackVelocityOffThreshold = 0.3f;
    Engine::Color m_TireTrackColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<Engine::Ref<Engine::AudioClip>> m_TrackSFXs;
    Engine::Ref<Engine::AudioClip> m_TrackSFXStart;
    Engine::Ref<Engine::AudioClip> m_TrackSFXLoop;
    Engine::Ref<Engine::AudioClip> m_TrackSFXEnd;
};
