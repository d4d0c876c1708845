/*
 * Divides the clip's length by the size of its combined speed, so playing backwards takes equally
 * long.
 */
#include "engine/animation/clips/ClipPlayer.h"

#include "engine/assets/Fields.h"

namespace Engine {

ENGINE_CLASS(ClipPlayer, AnimatorBase);

float ClipPlayer::PlayTime(std::string_view name) const {
    const auto clip = GetClip(name);
    return clip ? clip->Length() / std::abs(clip->Speed() * Speed()) : 0.0f;
}

}  // namespace Engine
