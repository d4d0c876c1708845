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
    PlayAnimation(immediate ? "" : AnimationNames::OPEN, AnimationNames::IDLE_ON);
}

void LaneWarning::Deactivate(bool immediate) {
    PlayAnimation(immediate ? "" : AnimationNames::CLOSE, AnimationNames::IDLE_OFF);
}

void LaneWarning::PlayAnimation(const std::string& animationName, const std::string& nextIdle) {
    using TavixAnimations::WrapMode;
    if (!m_Animator) m_Animator = GetComponentInChildren<TavixAnimations::TavixAnimator>();
    if (!m_Animator) {
        Detavix::LogError("Animator is null!");
        return;
    }
    if (animationName.empty()) return m_Animator->Play(nextIdle, IDLE_PARAMETERS);
    m_Animator->Play(animationName, {.wrapMode = WrapMode::Once});
    m_Animator->Play(nextIdle, NEXT_IDLE_PARAMETERS);
}

}  // namespace TavixStudios::Velkar::Common
