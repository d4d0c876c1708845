#pragma once

#include "engine/base/EnumNames.h"

namespace Engine {

/// Documents store these by number, so the order is fixed. Unset is Linear; Step holds until the very end.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    Step
};
ENGINE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce, Flash, InFlash, OutFlash, InOutFlash, Step);

/// Makes a Back ease swing a tenth past its end.
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

/// The eased form of a ratio, which is clamped to 0..1. `overshoot` is the swing of Back, the amplitude of Elastic and
/// the number of runs to and fro of Flash (one at least). `period` is Elastic's, as a share of the whole; 0 picks one.
float EvaluateEase(Ease ease, float ratio, float overshoot = DEFAULT_OVERSHOOT, float period = 0.0f);

/// The same for a time within a duration. With no duration the ease is at its end.
float EvaluateEaseAt(Ease ease, float time, float duration, float overshoot = DEFAULT_OVERSHOOT, float period = 0.0f);

}  // namespace Engine
