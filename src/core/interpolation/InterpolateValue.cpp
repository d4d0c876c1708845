/*
 * Moves a value along an easing curve, one step for each call of the GetValue without arguments. A
 * Start call fixes curve, start, modifier, target and duration; each step then adds the scaled
 * frame time, feeds elapsed time over duration into the curve, and gives the end value once time
 * is up. Plateau curves travel to an apex and back, so they end where they began. Changing a run
 * midway means finding the elapsed time that belongs to a value, which is possible here for Linear
 * and QuadIn alone.
 */
#include "core/interpolation/InterpolateValue.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"

namespace {

constexpr float HALF_PI = 1.5707964f;
constexpr float EXPO_BASE = 1024.0f;

struct Arc {
    float threshold;
    float apexFactor;
};
// Each entry opens an arc that lasts until the next threshold, with the apex scaled by its factor.
// The arcs are 0.65, 0.21 and 0.14 wide; the last entry just closes the third.
constexpr std::array<Arc, 4> RUBBER_BAND_THRESHOLDS{{{0.0f, 1.0f}, {0.65f, 0.5f}, {0.86f, 0.2f}, {1.0f, 0.0f}}};

using EaseFunction = float (*)(float ratio, float modifier, float startValue);

/// In the order of EaseType.
constexpr std::array SPEED_INTERPOLATION_FUNCTIONS{
    &InterpolateValue::Linear,      &InterpolateValue::QuadIn,      &InterpolateValue::QuadOut,
    &InterpolateValue::QuadInOut,   &InterpolateValue::CubeIn,      &InterpolateValue::CubeOut,
    &InterpolateValue::CubeInOut,   &InterpolateValue::CircIn,      &InterpolateValue::CircOut,
    &InterpolateValue::CircInOut,   &InterpolateValue::ExpoIn,      &InterpolateValue::ExpoOut,
    &InterpolateValue::ExpoInOut,   &InterpolateValue::QuadPlateau, &InterpolateValue::CubePlateau,
    &InterpolateValue::ExpoPlateau, &InterpolateValue::RubberBand,  &InterpolateValue::SinIn,
    &InterpolateValue::SinOut,      &InterpolateValue::SinInOut};

// Null for a type beyond the table; callers then fall back to a fixed value.
EaseFunction FindCurve(EaseType type) {
    const auto index = static_cast<size_t>(type);
    return index < SPEED_INTERPOLATION_FUNCTIONS.size() ? SPEED_INTERPOLATION_FUNCTIONS[index] : nullptr;
}

bool IsPlateau(EaseType type) {
    return std::ranges::find(InterpolateValue::ALL_PLATEAU_EASE_TYPES, type) !=
           InterpolateValue::ALL_PLATEAU_EASE_TYPES.end();
}

// Distance 10 at speed 4 takes 2.5. Speed 0 gives duration 0, which SetDuration treats as already
// finished, so there is no division by zero.
float DurationAtSpeed(float distance, float speed) {
    return speed == 0.0f ? 0.0f : std::abs(distance) / speed;
}

float Cube(float x) {
    return std::pow(x, 3.0f);
}

// Needs x within -1 to 1; beyond that the root is of a negative number.
float Circle(float x) {
    return std::sqrt(1.0f - x * x);
}

// Expo(-1) is 1/1024, not 0, so the curves built on it miss one end slightly: ExpoIn starts at
// 1/1024 of the modifier and ExpoOut stops at 1023/1024 of it.
float Expo(float exponent) {
    return std::pow(EXPO_BASE, exponent);
}

}  // namespace

float InterpolateValue::GetValue(EaseType easeType, float ratio, float modifier, float startValue) {
    const EaseFunction curve = FindCurve(easeType);
    return curve ? curve(ratio, modifier, startValue) : startValue;
}

float InterpolateValue::Linear(float ratio, float modifier, float startValue) {
    return ratio * modifier + startValue;
}

float InterpolateValue::QuadIn(float ratio, float modifier, float startValue) {
    return ratio * ratio * modifier + startValue;
}

float InterpolateValue::QuadOut(float ratio, float modifier, float startValue) {
    // Halfway through, with start 0 and modifier 10, this gives 7.5.
    return startValue - modifier * ratio * (ratio - 2.0f);
}

float InterpolateValue::QuadInOut(float ratio, float modifier, float startValue) {
    const float u = 2.0f * ratio;
    // Both halves meet at u = 1 with half the modifier. At ratio 0.75, u is 1.5 and the second
    // half gives 0.875 of the modifier.
    if (u < 1.0f) return modifier / 2.0f * u * u + startValue;
    return -modifier / 2.0f * ((u - 1.0f) * (u - 3.0f) - 1.0f) + startValue;
}

float InterpolateValue::CubeIn(float ratio, float modifier, float startValue) {
    return Cube(ratio) * modifier + startValue;
}

float InterpolateValue::CubeOut(float ratio, float modifier, float startValue) {
    return (Cube(ratio - 1.0f) + 1.0f) * modifier + startValue;
}

float InterpolateValue::CubeInOut(float ratio, float modifier, float startValue) {
    const float u = 2.0f * ratio;
    return modifier / 2.0f * (u < 1.0f ? Cube(u) : Cube(u - 2.0f) + 2.0f) + startValue;
}

float InterpolateValue::CircIn(float ratio, float modifier, float startValue) {
    // At ratio 0.6 the circle gives 0.8, so 0.2 of the modifier has been covered.
    return startValue - modifier * (Circle(ratio) - 1.0f);
}

float InterpolateValue::CircOut(float ratio, float modifier, float startValue) {
    return modifier * Circle(ratio - 1.0f) + startValue;
}

float InterpolateValue::CircInOut(float ratio, float modifier, float startValue) {
    const float u = 2.0f * ratio;
    // Subtracting 2 in the second half keeps the argument between -1 and 0, where Circle is
    // defined.
    return modifier / 2.0f * (u < 1.0f ? 1.0f - Circle(u) : Circle(u - 2.0f) + 1.0f) + startValue;
}

float InterpolateValue::ExpoIn(float ratio, float modifier, float startValue) {
    return Expo(ratio - 1.0f) * modifier + startValue;
}

float InterpolateValue::ExpoOut(float ratio, float modifier, float startValue) {
    return (1.0f - Expo(-ratio)) * modifier + startValue;
}

float InterpolateValue::ExpoInOut(float ratio, float modifier, float startValue) {
    const float u = 2.0f * ratio;
    return modifier / 2.0f * (u < 1.0f ? Expo(u - 1.0f) : 2.0f - Expo(1.0f - u)) + startValue;
}

float InterpolateValue::SinIn(float ratio, float modifier, float startValue) {
    return modifier - modifier * std::cos(ratio * HALF_PI) + startValue;
}

float InterpolateValue::SinOut(float ratio, float modifier, float startValue) {
    return modifier * std::sin(ratio * HALF_PI) + startValue;
}

float InterpolateValue::SinInOut(float ratio, float modifier, float startValue) {
    return -modifier / 2.0f * (std::cos(ratio * 2.0f * HALF_PI) - 1.0f) + startValue;
}

// In the plateau curves the modifier is the apex itself, not an offset from the start. With start
// 2 and apex 10, ratio 0.25 makes v -0.5 and the result -8 * 0.25 + 10 = 8; ratio 0.5 gives 10,
// and ratio 1 is back at 2.
float InterpolateValue::QuadPlateau(float ratio, float modifier, float startValue) {
    const float v = 2.0f * ratio - 1.0f;
    return (startValue - modifier) * v * v + modifier;
}

float InterpolateValue::CubePlateau(float ratio, float modifier, float startValue) {
    return (modifier - startValue) * (Cube(-std::abs(2.0f * ratio - 1.0f)) + 1.0f) + startValue;
}

float InterpolateValue::ExpoPlateau(float ratio, float modifier, float startValue) {
    // The exponent falls from 0 to -0.5 at the middle and climbs back to 0. The peak is therefore
    // 1023/1024 of the way to the apex.
    const float exponent = ratio < 0.5f ? -ratio : ratio - 1.0f;
    return (modifier - startValue) * (1.0f - Expo(2.0f * exponent)) + startValue;
}

float InterpolateValue::RubberBand(float ratio, float modifier, float startValue) {
    // Starts at the last arc and skips the closing entry, so the first match is the arc that holds
    // the ratio. Ratio 0.755 falls into the arc from 0.65, at 0.105 / 0.21 = 0.5 of its width, and
    // gives half the modifier.
    for (size_t i = RUBBER_BAND_THRESHOLDS.size() - 1; i-- > 0;) {
        const Arc& arc = RUBBER_BAND_THRESHOLDS[i];
        if (arc.threshold >= ratio) continue;
        const float width = RUBBER_BAND_THRESHOLDS[i + 1].threshold - arc.threshold;
        return QuadPlateau((ratio - arc.threshold) / width, modifier * arc.apexFactor, startValue);
    }
    // Reached at ratio 0, which lies past no threshold; the result there is the start value.
    return QuadPlateau(ratio, modifier, startValue);
}

void InterpolateValue::StartDurationInterpolation(float startValue, float targetValue, float duration,
                                                  std::optional<EaseType> easeType) {
    // A plateau curve takes the apex as its modifier, not the difference computed below, so it has
    // to be set up by the other method.
    if (easeType && IsPlateau(*easeType)) {
        StartPlateauDurationInterpolation(startValue, targetValue, duration, *easeType);
        return;
    }
    m_EaseType = easeType.value_or(m_EaseType);
    m_ValueModifier = targetValue - startValue;
    m_StartValue = m_CurrValue = m_PrevValue = startValue;
    m_TargetValue = targetValue;
    SetDuration(duration);
}

void InterpolateValue::StartSpeedInterpolation(float startValue, float targetValue, float speed,
                                               std::optional<EaseType> easeType) {
    StartDurationInterpolation(startValue, targetValue, DurationAtSpeed(targetValue - startValue, speed), easeType);
}

void InterpolateValue::StartPlateauDurationInterpolation(float startValue, float apex, float duration,
                                                         EaseType easeType) {
    // The two duration starts hand over to each other on opposite answers of IsPlateau, so a call
    // is passed on once at most.
    if (!IsPlateau(easeType)) {
        StartDurationInterpolation(startValue, apex, duration, easeType);
        return;
    }
    m_EaseType = easeType;
    m_ValueModifier = apex;
    m_StartValue = m_TargetValue = startValue;
    SetDuration(duration);
}

void InterpolateValue::StartPlateauSpeedInterpolation(float startValue, float apex, float speed, EaseType easeType) {
    if (!IsPlateau(easeType)) {
        StartSpeedInterpolation(startValue, apex, speed, easeType);
        return;
    }
    // The way to the apex counts twice, there and back: from 0 to an apex of 5 at speed 2 takes 5.
    StartPlateauDurationInterpolation(startValue, apex, DurationAtSpeed((apex - startValue) * 2.0f, speed), easeType);
}

void InterpolateValue::ModifyDurationInterpolation(float newTargetValue, float duration) {
    if (!HasInverse()) return;
    // Read before the fields change, since it is where the old curve stands now. The elapsed time
    // is then set to where the new curve passes the same value, so nothing jumps. Linear from 0 to
    // 10 over 2 stands at 5 after 1; with target 20 and duration 4 the ratio is 0.25 and the
    // elapsed time 1, still at 5.
    const float value = GetValue(m_EaseType, CurrentRatio(), m_ValueModifier, m_StartValue);
    m_TargetValue = newTargetValue;
    m_ValueModifier = newTargetValue - m_StartValue;
    m_InterpolationDuration = duration;
    if (IsInterpolating()) m_CurrentEaseTime = duration > 0.0f ? GetRatio(value) * duration : RESTING;
}

void InterpolateValue::ModifySpeedInterpolation(float newTargetValue, float speed) {
    // Speed is measured over the whole way from the original start, not from the current value,
    // because the duration covers the whole curve.
    ModifyDurationInterpolation(newTargetValue, DurationAtSpeed(newTargetValue - m_StartValue, speed));
}

void InterpolateValue::SetCurrentInterpolationValue(float currentValue) {
    // Linear from 0 to 10 over 2 with value 2.5 lands at elapsed time 0.5. Clamping puts a value
    // outside the span at one of the ends.
    if (HasInverse()) m_CurrentEaseTime = std::clamp(GetRatio(currentValue), 0.0f, 1.0f) * m_InterpolationDuration;
}

void InterpolateValue::Reset() {
    if (IsInterpolating()) m_CurrentEaseTime = 0.0f;
}

// Every call advances the time, so a second call in one frame adds that frame again. GetDeltaValue
// calls this itself; use one or the other per frame.
float InterpolateValue::GetValue() {
    m_PrevValue = m_CurrValue;
    m_CurrValue = Advance();
    return m_CurrValue;
}

float InterpolateValue::GetDeltaValue() {
    GetValue();
    return m_CurrValue - m_PrevValue;
}

float InterpolateValue::CurrentRatio() const {
    if (m_InterpolationDuration == 0.0f) return 0.0f;
    return std::clamp(m_CurrentEaseTime / m_InterpolationDuration, 0.0f, 1.0f);
}

float InterpolateValue::Advance() {
    if (IsInterpolating()) {
        m_CurrentEaseTime += Engine::Time::DeltaTime() * m_TimeScale;
        if (m_CurrentEaseTime >= m_InterpolationDuration) StopInterpolation();
    }
    // Asked again because the step above may just have ended the run. The end value is returned
    // directly, not taken from the curve, so ExpoOut too finishes exactly on its target.
    if (!IsInterpolating()) return IsPlateau(m_EaseType) ? m_StartValue : m_TargetValue;
    const EaseFunction curve = FindCurve(m_EaseType);
    return curve ? curve(m_CurrentEaseTime / m_InterpolationDuration, m_ValueModifier, m_StartValue) : m_TargetValue;
}

void InterpolateValue::SetDuration(float duration) {
    m_InterpolationDuration = duration;
    // A duration of zero or less rests at once: the next GetValue gives the end value, and Advance
    // does not divide by zero.
    m_CurrentEaseTime = duration > 0.0f ? 0.0f : RESTING;
}

// Must be checked before GetRatio, which treats whatever is not Linear as QuadIn.
bool InterpolateValue::HasInverse() const {
    return m_EaseType == EaseType::Linear || m_EaseType == EaseType::QuadIn;
}

float InterpolateValue::InverseLinear(float value, float modifier, float startValue) {
    return (value - startValue) / modifier;
}

// The parabola never passes a value behind its start, so from there it begins anew.
float InterpolateValue::InverseQuadIn(float value, float modifier, float startValue) {
    // With start 0 and modifier 8, value 2 gives the root of 0.25, ratio 0.5. A falling curve
    // works too, as both signs cancel in the division.
    return std::sqrt(std::max(InverseLinear(value, modifier, startValue), 0.0f));
}

// A curve that does not move has every ratio; it is taken as done, where the division would give no number at all.
float InterpolateValue::GetRatio(float value) const {
    if (m_ValueModifier == 0.0f) return 1.0f;
    return m_EaseType == EaseType::Linear ? InverseLinear(value, m_ValueModifier, m_StartValue)
                                          : InverseQuadIn(value, m_ValueModifier, m_StartValue);
}
