/*
 * Blends each attribute's change in and out over its own times. StartModifier, Update and
 * EndModifier must be given the same clock, as progress is the time since the last transition.
 */
#include "game/player/drift/CarModifiers.h"

#include "engine/base/Math.h"

float CarModifiers::Apply(eCarAttribute attribute, float value) const {
    const sModifierValue& modifier = m_Values[static_cast<size_t>(attribute)];
    return modifier.Type == eModifierType::DELTA ? value + modifier.CurrentValue : value * modifier.CurrentValue;
}

void CarModifiers::StartModifier(float now) {
    TransitionStartTime = now;
    State = eState::ATTACK;
    // Needed before Apply is used: a multiplier's CurrentValue is 0 by default and would wipe out
    // the attribute, while its neutral 1 leaves it unchanged.
    for (sModifierValue& value : m_Values) value.CurrentValue = value.Neutral();
}

void CarModifiers::EndModifier(float now) {
    TransitionStartTime = now;
    State = eState::RELEASE;
}

void CarModifiers::Update(float now) {
    const bool isAttack = State == eState::ATTACK;
    if ((!isAttack && State != eState::RELEASE) || TransitionStartTime < 0.0f) return;

    bool isOver = true;
    for (sModifierValue& value : m_Values) {
        const float duration = isAttack ? value.EaseInTime : value.EaseOutTime;
        // A duration of 0 finishes at once instead of dividing by zero.
        const float ratio = duration == 0.0f ? 1.0f : (now - TransitionStartTime) / duration;
        value.CurrentValue = isAttack ? Engine::Mathf::Lerp(value.Neutral(), value.EndValue, ratio)
                                      : Engine::Mathf::Lerp(value.CurrentValue, value.Neutral(), ratio);
        // The slowest attribute decides when the whole phase ends.
        isOver = isOver && ratio >= 1.0f;
    }
    if (isOver) State = isAttack ? eState::SUSTAIN : eState::ENDED;
}
