#pragma once

#include <map>
#include <optional>
#include <tuple>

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
    // The document's other keys.
    static constexpr std::string_view INVULNERABILITY_TIME = "InvulnerabilityTime";
    static constexpr std::string_view MAX_VELOCITY_X = "MaxVelocityX";
    static constexpr std::string_view MORTAR_ACCELERATION_X = "MortarAccelerationX";
    static constexpr std::string_view ACCELERATION_X = "AccelerationX";
    static constexpr std::string_view ATTACKER_DISTANCE_TO_PLAYER_Y = "AttackerDistanceToPlayerY";
    static constexpr std::string_view ATTACK_CHARGE_TIME = "AttackChargeTime";
    static constexpr std::string_view ATTACK_INTERVAL = "AttackInterval";
    static constexpr std::string_view ATTACK_WARNING_TIME = "AttackWarningTime";
    static constexpr std::string_view ATTACK_VELOCITY_DELTA_Y = "AttackVelocityDeltaY";
    static constexpr std::string_view ATTACK_END_DISTANCE_TO_PLAYER_Y = "AttackEndDistanceToPlayerY";
    static constexpr std::string_view CATCH_UP_VELOCITY_DELTA_Y = "CatchUpVelocityDeltaY";
    static constexpr std::string_view MAX_TOTAL_UNITS = "MaxTotalUnits";
    static constexpr std::string_view MAX_HEALTH_PER_UNIT = "MaxHealthPerUnit";
    static constexpr std::string_view TOTAL_HEALTH = "TotalHealth";
    static constexpr std::string_view MIN_UNITS_PER_WAVE = "MinUnitsPerWave";
    static constexpr std::string_view MAX_UNITS_PER_WAVE = "MaxUnitsPerWave";

    /// The overrides follow the difficulty level, so an unchanged document is read again at each load.
    EnemyConfig() { m_ReadsEqualDocuments = true; }

    std::string Key() const override { return std::string(DATA_SERVER_ENEMY_CONFIG_FILENAME); }

    /// An absent key keeps its value. A value of the wrong kind throws, with nothing changed.
    void ParseConfig(const Engine::Table& table);

    float InvulnerabilityTime() const { return m_InvulnerabilityTime; }
    float MaxVelocityX() const { return m_MaxVelocityX; }
    float MortarAccelerationX() const { return m_MortarAccelerationX; }
    float AccelerationX() const { return m_AccelerationX; }
    /// From the hero's rear to the front of a rammer in formation.
    float AttackerDistanceToPlayerY() const { return m_AttackerDistanceToPlayerY; }
    float AttackChargeTime() const { return m_AttackChargeTime; }
    float AttackInterval() const { return m_AttackInterval; }
    float AttackWarningTime() const { return m_AttackWarningTime; }
    float AttackEndDelay() const { return m_AttackEndDelay; }
    /// The deltas are on top of the hero's speed.
    float AttackVelocityDeltaY() const { return m_AttackVelocityDeltaY; }
    float CatchUpVelocityDeltaY() const { return m_CatchUpVelocityDeltaY; }
    /// Negative is past the hero's rear.
    float AttackEndDistanceToPlayerY() const { return m_AttackEndDistanceToPlayerY; }
    int MaxTotalUnits() const { return m_MaxTotalUnits; }
    int MaxHealthPerUnit() const { return m_MaxHealthPerUnit; }
    /// Shared out over all the rammers of one chase.
    int TotalHealth() const { return m_TotalHealth; }
    int MinUnitsPerWave() const { return m_MinUnitsPerWave; }
    int MaxUnitsPerWave() const { return m_MaxUnitsPerWave; }
    float AttackPlayerChance() const { return m_AttackPlayerChance; }
    /// Has every level of the ladder, once a document has given it.
    const std::optional<ChaseSeconds>& ChaseStateMaxSecondsPerBossLevel() const {
        return m_ChaseStateMaxSecondsPerBossLevel;
    }

    /// The two steps of a parse. Each absent key keeps its value.
    void ParseAttribtues(const Engine::Table& table);
    void LoadProgressionOverrides(const Engine::Table& table);

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override { ParseConfig(document.Values()); }
    /// Every value, so that a parse that fails can put them back.
    auto Fields() {
        return std::tie(m_InvulnerabilityTime, m_MaxVelocityX, m_MortarAccelerationX, m_AccelerationX,
                        m_AttackerDistanceToPlayerY, m_AttackChargeTime, m_AttackInterval, m_AttackWarningTime,
                        m_AttackEndDelay, m_AttackVelocityDeltaY, m_AttackEndDistanceToPlayerY, m_CatchUpVelocityDeltaY,
                        m_MaxTotalUnits, m_MaxHealthPerUnit, m_TotalHealth, m_MinUnitsPerWave, m_MaxUnitsPerWave,
                        m_AttackPlayerChance, m_ChaseStateMaxSecondsPerBossLevel);
    }

    float m_InvulnerabilityTime = 1.0f;
    float m_MaxVelocityX = 20.0f;
    float m_MortarAccelerationX = 0.0f;
    float m_AccelerationX = 0.0f;
    float m_AttackerDistanceToPlayerY = 1.0f;
    float m_AttackChargeTime = 1.0f;
    float m_AttackInterval = 1.0f;
    float m_AttackWarningTime = 1.0f;
    float m_AttackEndDelay = 0.5f;
    float m_AttackVelocityDeltaY = 1.5f;
    float m_AttackEndDistanceToPlayerY = -3.0f;
    float m_CatchUpVelocityDeltaY = 10.0f;
    int m_MaxTotalUnits = 4;
    int m_MaxHealthPerUnit = 2;
    int m_TotalHealth = 4;
    int m_MinUnitsPerWave = 2;
    int m_MaxUnitsPerWave = 3;
    float m_AttackPlayerChance = 0.5f;
    std::optional<ChaseSeconds> m_ChaseStateMaxSecondsPerBossLevel;
};

}  // namespace TavixStudios::Velkar::Enemy
