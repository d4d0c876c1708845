/*
 * Turns progress from 0 to 1 into an eased value. EvaluateEase settles the special cases, then
 * splits the number of the ease into a family and a direction, and hands these to In, Out or
 * InOut. Each family is written once, as its In curve; Out and InOut are built from that by
 * mirroring and halving. Flash calls back into EvaluateEase with a Quad ease, which cannot lead to
 * Flash again. Nothing here keeps state.
 */
#include "engine/animation/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

/// The families in the order of the enumeration, where each has an in, an out and an in-out member.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four arcs of one parabola, each lifted by its floor. As 2.75 squared is 7.5625, neighbouring
// arcs meet at exactly 1: the second ends at 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75.
float BounceOut(float t) {
    constexpr float STEEPNESS = 7.5625f;
    constexpr float SPAN = 2.75f;
    const auto arc = [t](float centre, float floor) {
        return STEEPNESS * (t - centre / SPAN) * (t - centre / SPAN) + floor;
    };
    if (t < 1.0f / SPAN) return arc(0.0f, 0.0f);
    if (t < 2.0f / SPAN) return arc(1.5f, 0.75f);
    if (t < 2.5f / SPAN) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float ElasticIn(float t, float amplitude, float period) {
    // An amplitude below 1 would give asin an argument above 1, and so NaN.
    amplitude = std::max(amplitude, 1.0f);
    // This phase makes the sine equal 1 / amplitude at t = 1, so that the curve ends at 1 whatever
    // the amplitude.
    const float phase = period / (2.0f * PI) * std::asin(1.0f / amplitude);
    return -amplitude * std::exp2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f - phase) * 2.0f * PI / period);
}

float ElasticOut(float t, float amplitude, float period) {
    amplitude = std::max(amplitude, 1.0f);
    const float phase = period / (2.0f * PI) * std::asin(1.0f / amplitude);
    return amplitude * std::exp2(-10.0f * t) * std::sin((t - phase) * 2.0f * PI / period) + 1.0f;
}

float In(Family family, float t, float overshoot, float period) {
    switch (family) {
        case Family::Sine: return 1.0f - std::cos(t * PI / 2.0f);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10.0f * (t - 1.0f));
        case Family::Circ: return 1.0f - std::sqrt(1.0f - t * t);
        case Family::Elastic: return ElasticIn(t, overshoot, period);
        case Family::Back: return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Family::Bounce: return 1.0f - BounceOut(1.0f - t);
    }
    return t;
}

// Mirrors the In curve in both directions: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(Family family, float t, float overshoot, float period) {
    // An elastic curve of more than unit amplitude is not its own mirror image.
    if (family == Family::Elastic) return ElasticOut(t, overshoot, period);
    return 1.0f - In(family, 1.0f - t, overshoot, period);
}

float InOut(Family family, float t, float overshoot, float period) {
    // Each half covers half the distance, so it needs more overshoot to swing as far.
    if (family == Family::Back) overshoot *= 1.525f;
    if (t < 0.5f) return In(family, 2.0f * t, overshoot, period) / 2.0f;
    return 0.5f + Out(family, 2.0f * t - 1.0f, overshoot, period) / 2.0f;
}

float Flash(Ease ease, float t, float overshoot) {
    // The default overshoot of 1.70158 is floored to a single run.
    const float legs = std::max(1.0f, std::floor(overshoot));
    // A triangle wave over the runs. With 3 of them, t = 0.5 gives 1.5 and so 0.5 on the way back;
    // an even number ends at 0, where it began.
    const float along = 1.0f - std::abs(std::fmod(t * legs, 2.0f) - 1.0f);
    switch (ease) {
        case Ease::InFlash: return EvaluateEase(Ease::InQuad, along);
        case Ease::OutFlash: return EvaluateEase(Ease::OutQuad, along);
        case Ease::InOutFlash: return EvaluateEase(Ease::InOutQuad, along);
        default: return along;
    }
}

}  // namespace

float EvaluateEase(Ease ease, float ratio, float overshoot, float period) {
    const float t = std::clamp(ratio, 0.0f, 1.0f);
    // Flash and Step must come before the shortcut for the end points, since a Flash with an even
    // number of runs ends at 0 and not at 1.
    if (ease >= Ease::Flash && ease <= Ease::InOutFlash) return Flash(ease, t, overshoot);
    if (ease == Ease::Step) return t < 1.0f ? 0.0f : 1.0f;
    // Unset and Linear lie below InSine and stay as they are. The ends are returned exactly
    // because some curves miss them: Expo at 0 would give 2^-10.
    if (ease < Ease::InSine || ease > Ease::InOutBounce || t == 0.0f || t == 1.0f) return t;

    // OutCubic is 7 places after InSine: 7 / 3 = 2 is Cubic and 7 % 3 = 1 is Out. This holds while
    // both enumerations keep the same order.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0: return In(family, t, overshoot, period == 0.0f ? 0.3f : period);
        case 1: return Out(family, t, overshoot, period == 0.0f ? 0.3f : period);
        default: return InOut(family, t, overshoot, period == 0.0f ? 0.45f : period);
    }
}

float EvaluateEaseAt(Ease ease, float time, float duration, float overshoot, float period) {
    return EvaluateEase(ease, duration > 0.0f ? time / duration : 1.0f, overshoot, period);
}

}  // namespace Engine
