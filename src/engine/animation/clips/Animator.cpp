/*
 * Turns triggers into play requests on the base, where a trigger can be taken back only while its
 * request is still waiting.
 */
#include "engine/animation/clips/Animator.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(Animator, AnimatorBase);

void Animator::SetTrigger(const std::string& name) {
    if (!Play(name)) Log::Error("The animator of {} has no trigger \"{}\".", GetTransform()->Path(), name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (IsRequested(name)) CancelRequest();
}

}  // namespace Engine
