#pragma once

#include "game/foundation/entities/GameEntityCollidable.h"
#include "game/foundation/time/VelkarTimer.h"

class VisibilityUpdater;

/// A plate that opens as it comes into view and lets spikes spring up, the sooner the faster the hero drives.
class DroskHex final : public GameEntityCollidable {
public:
    static void Describe(Engine::Fields<DroskHex>& fields);

    void OnRemoved() override;

private:
    void InternalInit() override;
    void Update() override { m_SFXDelayTimer.Update(); }
    void BecameVisible();
    void PlaySFX();

    Engine::Ref<VisibilityUpdater> m_VisibilityUpdater;
    Engine::Ref<Engine::Transform> m_TopHexTransform;
    Engine::Ref<Engine::Transform> m_SpikeTransform;
    float m_SFXAnimationTimingRatio = 0.5f;
    std::vector<Engine::Ref<Engine::AudioClip>> m_AppearSFX;
    VelkarTimer m_SFXDelayTimer{0.0f, false};
};
