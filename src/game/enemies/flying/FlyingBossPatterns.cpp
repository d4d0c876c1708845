/*
 * Turns authored attack data into timed shots and checks that data for mistakes. A pattern holds
 * sequences, and a sequence holds one shot, which Burst copies with delays; an arc shot then
 * unfolds through ArcRotations into the angles of its bullets. Validate, which
 * HelicopterScriptedPattern runs on its patterns, reports bad data but repairs none of it.
 */
#include "game/enemies/flying/FlyingBossPatterns.h"

#include "engine/base/Log.h"

using namespace Engine;

// Delay has no entry here, as Burst computes it from the sequence.
void sShot::Describe(Fields<sShot>& fields) {
    fields.Optional("AttackType", &sShot::AttackType);
    fields.Optional("SpawnAbovePickupOdds", &sShot::SpawnAbovePickupOdds);
    fields.Optional("IsAimed", &sShot::IsAimed);
    fields.Optional("ArcAngle", &sShot::ArcAngle);
    fields.Optional("ArcDirection", &sShot::ArcDirection);
    fields.Optional("ArcGapPosition", &sShot::ArcGapPosition);
    fields.Optional("ArcGapAngle", &sShot::ArcGapAngle);
    fields.Optional("ProjectileInArc", &sShot::ProjectileInArc);
    fields.Optional("ProjectileSpeedMod", &sShot::ProjectileSpeedMod);
    fields.Optional("LaserDuration", &sShot::LaserDuration);
    fields.Optional("LaserWarningTime", &sShot::LaserWarningTime);
    fields.Optional("Pickup", &sShot::Pickup);
}

// Spreads the bullets evenly around ArcDirection, then drops those in the gap. An ArcAngle of 90
// with 3 bullets and direction 0 gives -45, -15 and 15; a gap of 40 degrees at position 0 leaves
// just -45. Without bullets the list is empty and the division is never reached.
std::vector<float> sShot::ArcRotations() const {
    std::vector<float> rotations;
    const float gapCentre = ArcDirection + ArcGapPosition;
    for (int index = 0; index < ProjectileInArc; ++index) {
        const float step = ArcAngle / static_cast<float>(ProjectileInArc);
        const float rotation = ArcDirection - ArcAngle / 2.0f + static_cast<float>(index) * step;
        // A bullet on the very edge of the gap is kept, so a gap of zero degrees drops none.
        if (std::abs(rotation - gapCentre) >= ArcGapAngle / 2.0f) rotations.push_back(rotation);
    }
    return rotations;
}

void sHeliSequence::Describe(Fields<sHeliSequence>& fields) {
    fields.Optional("ID", &sHeliSequence::ID);
    fields.Required("Duration", &sHeliSequence::Duration);
    fields.Optional("ShowTellBefore", &sHeliSequence::ShowTellBefore);
    fields.Optional("ShowTellDuring", &sHeliSequence::ShowTellDuring);
    fields.Optional("MovementType", &sHeliSequence::MovementType);
    fields.Optional("EaseType", &sHeliSequence::EaseType);
    fields.Optional("Lane", &sHeliSequence::Lane);
    fields.Optional("Height", &sHeliSequence::Height);
    fields.Optional("NumberOfBurst", &sHeliSequence::NumberOfBurst);
    fields.Optional("FiringStartDelay", &sHeliSequence::FiringStartDelay);
    fields.Optional("FiringEndBuffer", &sHeliSequence::FiringEndBuffer);
    fields.Optional("EnableMultiFiringLocations", &sHeliSequence::EnableMultiFiringLocations);
    fields.Optional("Shot", &sHeliSequence::Shot);
    fields.Optional("TriggerOn", &sHeliSequence::TriggerOn);
    fields.Optional("TriggerOff", &sHeliSequence::TriggerOff);
}

std::vector<sShot> sHeliSequence::Burst() const {
    std::vector<sShot> shots;
    const float firingTime = Duration - FiringStartDelay - FiringEndBuffer;
    for (int index = 0; index < NumberOfBurst; ++index) {
        // A lone shot takes the start delay, so the division by NumberOfBurst - 1 never meets
        // zero. With a duration of 8, a start delay and an end buffer of 1, and 4 shots, the
        // delays are 1, 2, 2 and 2.
        shots.emplace_back(Shot, index == 0 ? FiringStartDelay : firingTime / static_cast<float>(NumberOfBurst - 1));
    }
    return shots;
}

void sPattern::Describe(Fields<sPattern>& fields) {
    fields.Required("ID", &sPattern::ID);
    fields.Optional("Difficulty", &sPattern::Difficulty);
    fields.Required("Sequences", &sPattern::Sequences);
}

void sPattern::Validate() const {
    if (ID.empty() || Sequences.empty()) Log::Error("The pattern \"{}\" needs an ID and a sequence.", ID);

    // Follows the shield through the sequences in playing order, since one may raise it and a
    // later one lower it.
    bool isShieldOn = false;
    for (const sHeliSequence& sequence : Sequences) {
        const bool isOnGrid = sequence.Lane >= 0 && sequence.Lane < sHeliSequence::NUMBER_OF_LANES &&
                              sequence.Height >= 0 && sequence.Height < sHeliSequence::NUMBER_OF_HEIGHT_POSITIONS;
        if (!isOnGrid || sequence.Duration <= 0.0f)
            Log::Error("The pattern \"{}\" has a sequence off the grid or without a duration.", ID);
        if (sequence.TriggerOn == eSequenceTriggerEvent::Shield) isShieldOn = true;
        // Comes after TriggerOn, so a sequence naming the shield in both counts as leaving it off.
        if (sequence.TriggerOff == eSequenceTriggerEvent::Shield) isShieldOn = false;
    }
    if (isShieldOn) Log::Error("The pattern \"{}\" leaves the shield on.", ID);
}

ENGINE_CLASS(HelicopterScriptedPattern, Asset);

void HelicopterScriptedPattern::Describe(Fields<HelicopterScriptedPattern>& fields) {
    fields.Optional("m_Patterns", &HelicopterScriptedPattern::m_Patterns);
}

void HelicopterScriptedPattern::OnValidate() {
    for (const sPattern& pattern : m_Patterns) pattern.Validate();
}
