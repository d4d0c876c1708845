/*
 * Loads enemy tuning values from a table in layers: the general attributes first, then a numbered
 * section of overrides for each difficulty level reached. A key that is absent leaves its field
 * alone, so each layer changes only what it lists. ParseConfig restores the former values if any
 * layer throws.
 */
#include "game/enemies/common/EnemyConfig.h"

#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"
#include "game/enemies/ladder/BossDataManager.h"

using namespace Engine;
using TavixStudios::Extensions::HashtableExtensions::GetValue;

namespace TavixStudios::Velkar::Enemy {
namespace {

/// A value that the table holds under the key, which must be a number or its text: a null one is none.
const Value* Number(const Table& table, std::string_view key) {
    const Value* value = table.Find(key);
    if (value && value->IsNull()) throw InvalidCast(fmt::format("\"{}\" is null, not a number.", key));
    return value;
}

void Read(const Table& table, std::string_view key, float& field) {
    // A missing key gives a null pointer and the field keeps its value, be it a default or one
    // from an earlier layer.
    if (const Value* value = Number(table, key)) field = value->ToFloat();
}

void Read(const Table& table, std::string_view key, int& field) {
    // Read as a double because a float holds every whole number exactly only up to 16777216.
    if (const Value* value = Number(table, key)) field = Mathf::ToInt(value->ToDouble());
}

/// A level that is not listed takes the value of the nearest one below it.
EnemyConfig::ChaseSeconds FillLevels(const Table& listed) {
    EnemyConfig::ChaseSeconds byLevel;
    // Carried from one level to the next, which fills the gaps. With 8 listed for level 2, 12 for
    // level 4 and a final level of 5, level 1 gets the default, 2 and 3 get 8, and 4 and 5 get 12.
    // Entries beyond the final level are ignored.
    float seconds = EnemyConfig::DEFAULT_MAX_CHASE_TIME_VALUE;
    const int finalLevel = BossDataManager::Instance()->FinalBossDifficulty();
    for (int level = 1; level <= finalLevel; ++level) {
        Read(listed, std::to_string(level), seconds);
        byLevel[level] = seconds;
    }
    return byLevel;
}

}  // namespace

ENGINE_CLASS(EnemyConfig, Configurations::Filtering::FilterableConfiguration);

void EnemyConfig::ParseConfig(const Table& table) {
    // A copy of the values, not of the references to them.
    const auto before = std::apply([](const auto&... field) { return std::make_tuple(field...); }, Fields());
    try {
        ParseAttribtues(table);
        LoadProgressionOverrides(table);
    } catch (...) {
        // Fields() yields references, so this assignment writes the copied values back into the
        // members. A table that fails halfway therefore leaves no mixture of old and new values.
        Fields() = before;
        throw;
    }
}

void EnemyConfig::ParseAttribtues(const Table& table) {
    Read(table, INVULNERABILITY_TIME, m_InvulnerabilityTime);
    Read(table, MAX_VELOCITY_X, m_MaxVelocityX);
    Read(table, MORTAR_ACCELERATION_X, m_MortarAccelerationX);
    Read(table, ACCELERATION_X, m_AccelerationX);
    Read(table, ATTACKER_DISTANCE_TO_PLAYER_Y, m_AttackerDistanceToPlayerY);
    Read(table, ATTACK_CHARGE_TIME, m_AttackChargeTime);
    Read(table, ATTACK_INTERVAL, m_AttackInterval);
    Read(table, ATTACK_WARNING_TIME, m_AttackWarningTime);
    Read(table, ATTACK_END_DELAY, m_AttackEndDelay);
    Read(table, ATTACK_VELOCITY_DELTA_Y, m_AttackVelocityDeltaY);
    Read(table, ATTACK_END_DISTANCE_TO_PLAYER_Y, m_AttackEndDistanceToPlayerY);
    Read(table, CATCH_UP_VELOCITY_DELTA_Y, m_CatchUpVelocityDeltaY);
    Read(table, MAX_TOTAL_UNITS, m_MaxTotalUnits);
    Read(table, MAX_HEALTH_PER_UNIT, m_MaxHealthPerUnit);
    Read(table, TOTAL_HEALTH, m_TotalHealth);
    Read(table, MIN_UNITS_PER_WAVE, m_MinUnitsPerWave);
    Read(table, MAX_UNITS_PER_WAVE, m_MaxUnitsPerWave);
    Read(table, ATTACK_PLAYER_CHANCE, m_AttackPlayerChance);
    // The map is replaced as a whole, not merged. An override that lists only level 3 puts levels
    // 1 and 2 back to the default, whatever an earlier layer gave them.
    if (table.Contains(MAX_CHASE_SECONDS))
        m_ChaseStateMaxSecondsPerBossLevel = FillLevels(GetValue<Table>(table, MAX_CHASE_SECONDS));
}

void EnemyConfig::LoadProgressionOverrides(const Table& table) {
    const Table sections = GetValue<Table>(table, PROGRESSION_OVERRIDES);
    const int level = BossDataManager::Instance()->UpdateDifficultyLevel();
    // Sections count from zero and apply in rising order, so the later one wins. Level 3 reads
    // "0", "1" and "2"; level 0 reads none and keeps the general attributes.
    for (int section = 0; section < level; ++section) {
        ParseAttribtues(GetValue<Table>(sections, std::to_string(section)));
    }
}

}  // namespace TavixStudios::Velkar::Enemy
