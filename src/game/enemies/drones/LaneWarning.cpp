/*
 * Shows or hides a lane marker through an animator. Activate and Deactivate either go straight to
 * the looping idle or play a transition first, and both ways look up the animator before playing.
 */
#include "game/enemies/drones/LaneWarning.h"

#include "core/animation/TavixAnimator.h"
#include "core/logging/Detavix.h"
#include "engine/assets/Fields.h"

using namespace Engine;

namespace TavixStudios::Velkar::Common {

ENGINE_CLASS(LaneWarning, Engine::Component);

void LaneWarning::Describe(Fields<LaneWarning>& fields) {
    fields.Optional("m_Animator", &LaneWarning::m_Animator);
}

void LaneWarning::Activate(bool immediate) {
    if (immediate) {
        PlayIdle(AnimationNames::IDLE_ON);
    } else {
        PlayAnimation(AnimationNames::OPEN, AnimationNames::IDLE_ON);
    }
}

void LaneWarning::Deactivate(bool immediate) {
    if (immediate) {
        PlayIdle(AnimationNames::IDLE_OFF);
    } else {
        PlayAnimation(AnimationNames::CLOSE, AnimationNames::IDLE_OFF);
    }
}

bool LaneWarning::FindAnimator() {
    // An animator set in the fields wins over the search. A found one is kept, while a failed
    // search is repeated and logged at each call.
    if (!m_Animator) m_Animator = GetComponentInChildren<TavixAnimations::TavixAnimator>();
    if (!m_Animator) Detavix::LogError("Animator is null!");
    return static_cast<bool>(m_Animator);
}

void LaneWarning::PlayAnimation(const std::string& animationName, const std::string& nextIdle) {
    if (!FindAnimator()) return;
    m_Animator->Play(animationName);
    // Queued, so that the idle waits for the opening or closing instead of cutting it off.
    m_Animator->Play(nextIdle, NEXT_IDLE_PARAMETERS);
}

void LaneWarning::PlayIdle(const std::string& idleName) {
    if (FindAnimator()) m_Animator->Play(idleName, IDLE_PARAMETERS);
}

}  // namespace TavixStudios::Velkar::Common
