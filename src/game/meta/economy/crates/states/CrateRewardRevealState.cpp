/*
 * Shows the crate and runs its drop, with smoke and an optional delayed camera shake beside it;
 * the end of the animation, not of the shake, finishes the state.
 */
#include "game/meta/economy/crates/states/CrateRewardRevealState.h"

#include "engine/render/particles/ParticleSystem.h"
#include "game/meta/economy/crates/CrateRewardContext.h"
#include "presentation/cameras/shake/ICameraShake.h"

using namespace Engine;

ENGINE_CLASS(CrateRewardRevealState, CrateRewardState);

void CrateRewardRevealState::Describe(Fields<CrateRewardRevealState>& fields) {
    fields.Optional("m_CameraShake", &CrateRewardRevealState::m_CameraShake);
    fields.Optional("m_CameraShakeDelay", &CrateRewardRevealState::m_CameraShakeDelay);
    fields.Optional("m_CameraShakeIntensity", &CrateRewardRevealState::m_CameraShakeIntensity);
    fields.Optional("m_CameraShakeTime", &CrateRewardRevealState::m_CameraShakeTime);
}

void CrateRewardRevealState::OnBegin() {
    CrateRewardState::OnBegin();
    RewardContext()->ShowCrate(true);
    // Must follow the base OnBegin, which stops the timer that this may start. With neither
    // timeline nor clip the completion is reported before this call returns.
    PlayCrateAnimation();
    for (const Ref<ParticleSystem>& smoke : m_SmokeParticles) smoke->Play();
    if (m_CameraShake) StartRoutine(ShakeOnLanding());
}

// Relies on OnBegin having checked m_CameraShake. Leaving the state stops this routine, so a state
// shorter than the delay does not shake.
Routine CrateRewardRevealState::ShakeOnLanding() {
    co_await WaitForSeconds(m_CameraShakeDelay);
    m_CameraShake->Shake(m_CameraShakeIntensity, m_CameraShakeTime);
}
