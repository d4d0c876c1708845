#pragma once

#include "core/random/Random.h"
#include "engine/animation/Ease.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Asset.h"
#include "game/meta/economy/heroes/CarUtilities.h"

enum class eMovementType { Null, Idle, GoToRandomLocation, GoToLane, FlyAway, Intro, NoMove, ChargeMovement };
ENGINE_ENUM(eMovementType, Null, Idle, GoToRandomLocation, GoToLane, FlyAway, Intro, NoMove, ChargeMovement);

enum class eAttackType { None, SingleShot, Arc, Missile, Laser, PickUp, ArcStaggered };
ENGINE_ENUM(eAttackType, None, SingleShot, Arc, Missile, Laser, PickUp, ArcStaggered);

enum class eSequenceTriggerEvent { None, Shield };
ENGINE_ENUM(eSequenceTriggerEvent, None, Shield);

/// One pull of a flying boss's trigger. Angles are degrees, anticlockwise from the muzzle's direction.
struct sShot {
    static void Describe(Engine::Fields<sShot>& fields);

    sShot() = default;
    /// The same shot, after another delay.
    sShot(const sShot& shot, float delay) : sShot(shot) { Delay = delay; }

    /// The directions of an arc's bullets. The last is one step short of the arc's end, and none lies inside the gap.
    std::vector<float> ArcRotations() const;

    float Delay = 0.0f;  // seconds after the shot before; set when a burst is queued
    eAttackType AttackType = eAttackType::None;
    float SpawnAbovePickupOdds = 1.0f;
    bool IsAimed = false;
    float ArcAngle = 0.0f;
    float ArcDirection = 0.0f;
    float ArcGapPosition = 0.0f;  // from ArcDirection
    float ArcGapAngle = 0.0f;
    int ProjectileInArc = 0;
    float ProjectileSpeedMod = 1.0f;
    float LaserDuration = 0.0f;
    float LaserWarningTime = 0.0f;
    ePickup Pickup = ePickup::NONE;
};

/// One movement, with a burst of like shots spread over it.
struct sHeliSequence {
    static constexpr int NUMBER_OF_LANES = 7;
    static constexpr int NUMBER_OF_HEIGHT_POSITIONS = 3;

    static void Describe(Engine::Fields<sHeliSequence>& fields);

    /// The shots of the burst, each with its delay.
    std::vector<sShot> Burst() const;

    std::string ID;
    float Duration = 0.0f;
    bool ShowTellBefore = false;
    bool ShowTellDuring = false;
    eMovementType MovementType = eMovementType::Null;
    Engine::Ease EaseType = Engine::Ease::Unset;
    int Lane = 0;    // from the left
    int Height = 0;  // from the top
    int NumberOfBurst = 0;
    float FiringStartDelay = 0.0f;  // counts twice: before the burst, and again before its first shot
    float FiringEndBuffer = 0.0f;
    bool EnableMultiFiringLocations = false;
    sShot Shot;
    eSequenceTriggerEvent TriggerOn = eSequenceTriggerEvent::None;
    eSequenceTriggerEvent TriggerOff = eSequenceTriggerEvent::None;
};

struct sPattern {
    static void Describe(Engine::Fields<sPattern>& fields);

    /// Logs whatever would stall the boss or leave it invulnerable.
    void Validate() const;

    std::string ID;
    int Difficulty = 0;  // the lowest index at which it may be chosen
    std::vector<sHeliSequence> Sequences;
};

/// Patterns that a boss is told to play in turn.
class HelicopterScriptedPattern : public Engine::Asset {
public:
    static void Describe(Engine::Fields<HelicopterScriptedPattern>& fields);

    void OnValidate() override;

    std::vector<sPattern> m_Patterns;
};

/// A pattern allowed at that difficulty, other than the last one; any pattern when there is no such one.
template <class Pattern>
Pattern PickPattern(const std::vector<Pattern>& patterns, int difficulty, const std::string& lastID,
                    SeededRandom::Random& random) {
    std::vector<const Pattern*> candidates;
    for (const Pattern& pattern : patterns) {
        if (pattern.Difficulty <= difficulty && pattern.ID != lastID) candidates.push_back(&pattern);
    }
    if (candidates.empty()) {
        for (const Pattern& pattern : patterns) candidates.push_back(&pattern);
    }
    return candidates.empty() ? Pattern{} : *candidates[random.Range(0, static_cast<int>(candidates.size()))];
}
