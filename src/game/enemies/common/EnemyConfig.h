#pragma once

#include <map>
#include <optional>

#include "persistence/config/FilterableConfiguration.h"

namespace TavixStudios::Velkar::Enemy {

/// Tunes the chases. The first L of the document's "ProgressionOverrides" apply on top of its base values, L being
/// the difficulty level when it is read, so each run loads it again. Times are seconds, speeds units per second.
class EnemyConfig final : public Configurations::Filtering::FilterableConfiguration {
public:
    using ChaseSeconds = std::map<int, float>;

    static constexpr std::string_view DATA_SERVER_ENEMY_CONFIG_FILENAME = "EnemyConfig";
    static constexpr float DEFAULT_MAX_CHASE_TIME_VALUE = 10.0f;
    static constexpr std::string_view PROGRESSION_OVERRIDES = "ProgressionOverrides";
    static constexpr std::string_view MAX_CHASE_SECONDS = "ChaseStateMaxSecondsPerBossLevel";
    static constexpr std::string_view ATTACK_END_DELAY = "AttackEndDelay";
    static constexpr std::string_view ATTACK_PLAYER_CHANCE = "AttackPlayerChance";

    std::string Key() const override { return std::string(DATA_SERVER_ENEMY_CONFIG_FILENAME); }

    /// An absent key keeps its value. A value of the wrong kind throws, with nothing changed.
    void ParseConfig(const Engine::Table& table);

    float InvulnerabilityTime() const { return m_Values.InvulnerabilityTime; }
    float MaxVelocityX() const { return m_Values.MaxVelocityX; }
    float MortarAccelerationX() const { return m_Values.MortarAccelerationX; }
    float AccelerationX() const { return m_Values.AccelerationX; }
    /// From the hero's rear to the front of a rammer in formation.
    float AttackerDistanceToPlayerY() const { return m_Values.AttackerDistanceToPlayerY; }
    float AttackChargeTime() const { return m_Values.AttackChargeTime; }
    float AttackInterval() const { return m_Values.AttackInterval; }
    float AttackWarningTime() const { return m_Values.AttackWarningTime; }
    float AttackEndDelay() const { return m_Values.AttackEndDelay; }
    /// The deltas are on top of the hero's speed.
    float AttackVelocityDeltaY() const { return m_Values.AttackVelocityDeltaY; }
    float CatchUpVelocityDeltaY() const { return m_Values.CatchUpVelocityDeltaY; }
    /// Negative is past the hero's rear.
    float AttackEndDistanceToPlayerY() const { return m_Values.AttackEndDistanceToPlayerY; }
    int MaxTotalUnits() const { return m_Values.MaxTotalUnits; }
    int MaxHealthPerUnit() const { return m_Values.MaxHealthPerUnit; }
    /// Shared out over all the rammers of one chase.
    int TotalHealth() const { return m_Values.TotalHealth; }
    int MinUnitsPerWave() const { return m_Values.MinUnitsPerWave; }
    int MaxUnitsPerWave() const { return m_Values.MaxUnitsPerWave; }
    float AttackPlayerChance() const { return m_Values.AttackPlayerChance; }
    /// Has every level of the ladder, once a document has given it.
    const std::optional<ChaseSeconds>& ChaseStateMaxSecondsPerBossLevel() const { return m_Values.ChaseMaxSeconds; }

private:
    struct Values {
        float InvulnerabilityTime = 1.0f;
        float MaxVelocityX = 20.0f;
        float MortarAccelerationX = 0.0f;
        float AccelerationX = 0.0f;
        float AttackerDistanceToPlayerY = 1.0f;
        float AttackChargeTime = 1.0f;
        float AttackInterval = 1.0f;
        float AttackWarningTime = 1.0f;
        float AttackEndDelay = 0.5f;
        float AttackVelocityDeltaY = 1.5f;
        float AttackEndDistanceToPlayerY = -3.0f;
        float CatchUpVelocityDeltaY = 10.0f;
        int MaxTotalUnits = 4;
        int MaxHealthPerUnit = 2;
        int TotalHealth = 4;
        int MinUnitsPerWave = 2;
        int MaxUnitsPerWave = 3;
        float AttackPlayerChance = 0.5f;
        std::optional<ChaseSeconds> ChaseMaxSeconds;
    };

    static void ParseAttribtues(const Engine::Table& table, Values& values);
    static void LoadProgressionOverrides(const Engine::Table& table, Values& values);

    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override { ParseConfig(document.Values()); }

    Values m_Values;
};

}  // namespace TavixStudios::Velkar::Enemy
