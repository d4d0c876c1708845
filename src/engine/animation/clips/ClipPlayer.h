#pragma once

#include "engine/animation/clips/AnimatorBase.h"

namespace Engine {

/// The simple player of named clips, for screens and props. The game's pause holds these, and no Animator.
class ClipPlayer final : public AnimatorBase {
public:
    /// The seconds that one pass of the clip takes at the present speed; 0 when there is no such clip.
    float PlayTime(std::string_view name) const;
};

}  // namespace Engine
