/*
 * Declares the state that finishes when the crate's drop animation completes, with a camera shake
 * timed on its own.
 */
#pragma once

#include "game/meta/economy/crates/states/CrateRewardState.h"

class ICameraShake;

/// The crate drops onto its platform.
class CrateRewardRevealState final : public CrateRewardState {
public:
    static void Describe(Engine::Fields<CrateRewardRevealState>& fields);

    CrateRewardRevealState() : CrateRewardState(eCrateRewardStateId::REVEAL_STATE) {}

    void OnBegin() override;

private:
    void CrateAnimationComplete(const std::string&) override { SetIsDone(true); }
    Engine::Routine ShakeOnLanding();

    Engine::Ref<ICameraShake> m_CameraShake;
    // Seconds from the state's start to the shake. It has to be matched to the landing by hand, as
    // nothing reads the landing from the animation.
    float m_CameraShakeDelay = 0.2f;
    float m_CameraShakeIntensity = 1.0f;
    float m_CameraShakeTime = 0.1f;
};
