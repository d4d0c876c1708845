#pragma once

#include "core/time/VelkarTimer.h"
#include "game/foundation/entities/GameEntityCollidable.h"

class VisibilityUpdater;

/// A plate that opens as it comes into view and lets spikes spring up, the sooner the faster the hero drives.
class DroskHex final : public GameEntityCollidable {
public:
    /// The hero's speed that the authored timings are for; a faster hero sees them shortened in proportion.
    static constexpr float ANIMATED_FOR_CAR_SPEED = 20.0f;
    static constexpr float ANIMATION_TIME = 0.45f;
    static constexpr float ANIMATION_DELAY = 0.15f;
    static constexpr float SPIKE_ANIMATION_DURATION = 1.0f;
    static constexpr float SPIKE_AUDIO_INTERVAL = 0.1f;
    static constexpr const char* AUDIO_KEY = "HexSpike";
    static constexpr int MAX_QUEUED_AUDIO_CLIPS = 1;

    static void Describe(Engine::Fields<DroskHex>& fields);

    void InternalInit() override;
    void OnRemoved() override;
    void BecameVisible();
    void PlaySFX();

private:
    void Update() override { m_SFXDelayTimer.Update(); }

    Engine::Ref<VisibilityUpdater> m_VisibilityUpdater;
    Engine::Ref<Engine::Transform> m_TopHexTransform;
    Engine::Ref<Engine::Transform> m_SpikeTransform;
    float m_SFXAnimationTimingRatio = 0.5f;
    std::vector<Engine::Ref<Engine::AudioClip>> m_AppearSFX;
    VelkarTimer m_SFXDelayTimer{0.0f, false};
};
