/*
 * Relays pause and resume to the animation beside it, using a flag to pair them.
 */
#include "core/interpolation/InterpolationAnimationPauseHandler.h"

#include "core/interpolation/InterpolationAnimation.h"
#include "engine/assets/Fields.h"

using namespace Engine;

ENGINE_CLASS(InterpolationAnimationPauseHandler, PausableBehaviour);

void InterpolationAnimationPauseHandler::OnPaused() {
    const auto animation = GetComponent<InterpolationAnimation>();
    if (!animation) return;
    animation->Pause(true);
    m_IsPaused = true;
}

void InterpolationAnimationPauseHandler::OnResumed() {
    const auto animation = GetComponent<InterpolationAnimation>();
    // Clearing the flag here makes a second resume, or one with no pause before it, do nothing.
    if (animation && std::exchange(m_IsPaused, false)) animation->Pause(false);
}
