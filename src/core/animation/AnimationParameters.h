#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"

namespace TavixStudios::TavixAnimations {

/// What follows a clip's end. Default is Once, which goes on to the next animation; ClampForever stays.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
ENGINE_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever);

/// How to play one animation: `animator->Play("Run", {.crossFade = true, .wrapMode = WrapMode::Loop})`.
struct AnimationParameters {
    bool crossFade = false;
    /// Seconds; the animator's own unless given.
    std::optional<float> crossFadeDuration{};
    /// Wait for the present animation to end.
    bool queue = false;
    /// Stays the speed of later animations too.
    std::optional<float> speed{};
    std::optional<WrapMode> wrapMode{};
    bool clearQueue = true;
    /// Given the animation's name when its clip ends, or when Play interrupts it.
    Engine::Action<const std::string&> clipEndedCallback{};
};

}  // namespace TavixStudios::TavixAnimations
