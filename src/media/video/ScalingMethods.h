#pragma once

#include <functional>

#include "engine/base/Math.h"

namespace TavixStudios::Videos::Utilities {

/// The size at which a video frame shows inside its target, for each aspect-ratio mode of the video player.
class ScalingMethods {
public:
    using ScalingMethod = std::function<Engine::Vector2(Engine::Vector2 source, Engine::Vector2 target)>;

    /// Modes 0 to 5: no scaling, fit vertically, fit horizontally, fit inside, fit outside, stretch. None otherwise.
    static ScalingMethod GetMethod(int aspectRatio);

private:
    static Engine::Vector2 NoScaling(Engine::Vector2 source, Engine::Vector2 target);
    static Engine::Vector2 FitVertically(Engine::Vector2 source, Engine::Vector2 target);
    static Engine::Vector2 FitHorizontally(Engine::Vector2 source, Engine::Vector2 target);
    static Engine::Vector2 FitInside(Engine::Vector2 source, Engine::Vector2 target);
    static Engine::Vector2 FitOutside(Engine::Vector2 source, Engine::Vector2 target);
    static Engine::Vector2 Stretch(Engine::Vector2 source, Engine::Vector2 target);
    /// Width over height; 0 when either is 0.
    static float GetAspectRatio(Engine::Vector2 size);
};

}  // namespace TavixStudios::Videos::Utilities
