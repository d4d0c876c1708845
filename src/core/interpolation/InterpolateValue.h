#pragma once

#include <array>
#include <optional>

#include "engine/base/EnumNames.h"

enum class EaseType {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubeIn,
    CubeOut,
    CubeInOut,
    CircIn,
    CircOut,
    CircInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    QuadPlateau,
    CubePlateau,
    ExpoPlateau,
    RubberBand,
    SinIn,
    SinOut,
    SinInOut
};
ENGINE_ENUM(EaseType, Linear, QuadIn, QuadOut, QuadInOut, CubeIn, CubeOut, CubeInOut, CircIn, CircOut, CircInOut,
            ExpoIn, ExpoOut, ExpoInOut, QuadPlateau, CubePlateau, ExpoPlateau, RubberBand, SinIn, SinOut, SinInOut);

/// Moves one float to a target or, on a plateau curve, out to an apex and back. It has no clock: every read advances
/// it by one frame, so its owner reads it once a frame.
class InterpolateValue {
public:
    static constexpr std::array DEFAULT_EASE_TYPES{
        EaseType::Linear,    EaseType::SinIn,     EaseType::SinOut,    EaseType::SinInOut,
        EaseType::QuadIn,    EaseType::QuadOut,   EaseType::QuadInOut, EaseType::CubeIn,
        EaseType::CubeOut,   EaseType::CubeInOut, EaseType::CircIn,    EaseType::CircOut,
        EaseType::CircInOut, EaseType::ExpoIn,    EaseType::ExpoOut,   EaseType::ExpoInOut};
    /// They come back to the start value.
    static constexpr std::array ALL_PLATEAU_EASE_TYPES{EaseType::QuadPlateau, EaseType::CubePlateau,
                                                       EaseType::ExpoPlateau, EaseType::RubberBand};

    /// `startValue` for a type outside the enumeration.
    static float GetValue(EaseType easeType, float ratio, float modifier, float startValue);

    // `modifier` is the change from the start to the target.
    static float Linear(float ratio, float modifier, float startValue);
    static float QuadIn(float ratio, float modifier, float startValue);
    static float QuadOut(float ratio, float modifier, float startValue);
    static float QuadInOut(float ratio, float modifier, float startValue);
    static float CubeIn(float ratio, float modifier, float startValue);
    static float CubeOut(float ratio, float modifier, float startValue);
    static float CubeInOut(float ratio, float modifier, float startValue);
    static float CircIn(float ratio, float modifier, float startValue);
    static float CircOut(float ratio, float modifier, float startValue);
    static float CircInOut(float ratio, float modifier, float startValue);
    static float ExpoIn(float ratio, float modifier, float startValue);
    static float ExpoOut(float ratio, float modifier, float startValue);
    static float ExpoInOut(float ratio, float modifier, float startValue);
    static float SinIn(float ratio, float modifier, float startValue);
    static float SinOut(float ratio, float modifier, float startValue);
    static float SinInOut(float ratio, float modifier, float startValue);

    // The plateau curves, whose `modifier` is the apex itself.
    static float QuadPlateau(float ratio, float modifier, float startValue);
    static float CubePlateau(float ratio, float modifier, float startValue);
    static float ExpoPlateau(float ratio, float modifier, float startValue);
    static float RubberBand(float ratio, float modifier, float startValue);

    /// Without a type the last one is kept. With a plateau type the target is the apex.
    void StartDurationInterpolation(float startValue, float targetValue, float duration,
                                    std::optional<EaseType> easeType = {});
    void StartSpeedInterpolation(float startValue, float targetValue, float speed,
                                 std::optional<EaseType> easeType = {});
    void StartPlateauDurationInterpolation(float startValue, float apex, float duration, EaseType easeType);
    /// The speed covers the way out and back.
    void StartPlateauSpeedInterpolation(float startValue, float apex, float speed, EaseType easeType);

    // These three need the curve's inverse, so they do nothing but on Linear and QuadIn.
    void ModifyDurationInterpolation(float newTargetValue, float duration);
    void ModifySpeedInterpolation(float newTargetValue, float speed);
    void SetCurrentInterpolationValue(float currentValue);

    void StopInterpolation() { m_CurrentEaseTime = RESTING; }
    /// Starts a running interpolation over.
    void Reset();

    float GetValue();
    /// The change since the previous read.
    float GetDeltaValue();

    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    float StartValue() const { return m_StartValue; }
    float TargetValue() const { return m_TargetValue; }
    bool IsInterpolating() const { return m_CurrentEaseTime != RESTING; }
    float CurrentRatio() const;

private:
    static constexpr float RESTING = -1.0f;

    // The ratio at which Linear and QuadIn pass a value.
    static float InverseLinear(float value, float modifier, float startValue);
    static float InverseQuadIn(float value, float modifier, float startValue);

    float Advance();
    void SetDuration(float duration);
    bool HasInverse() const;
    float GetRatio(float value) const;

    EaseType m_EaseType = EaseType::Linear;
    float m_CurrentEaseTime = RESTING;
    float m_TimeScale = 1.0f;
    float m_InterpolationDuration = 0.0f;
    float m_ValueModifier = 1.0f;
    float m_StartValue = 0.0f;
    float m_TargetValue = 0.0f;
    float m_CurrValue = 0.0f;
    float m_PrevValue = 0.0f;
};
