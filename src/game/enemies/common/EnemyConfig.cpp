#include "game/enemies/common/EnemyConfig.h"

#include "engine/assets/Fields.h"
#include "game/enemies/ladder/BossDataManager.h"

using namespace Engine;
using TavixStudios::Extensions::HashtableExtensions::GetValue;

namespace TavixStudios::Velkar::Enemy {
namespace {

void Read(const Table& table, std::string_view key, float& field) {
    if (const Value* value = table.Find(key)) field = value->ToFloat();
}

void Read(const Table& table, std::string_view key, int& field) {
    if (const Value* value = table.Find(key)) field = Mathf::ToInt(value->ToDouble());
}

/// A level that is not listed takes the value of the nearest one below it.
EnemyConfig::ChaseSeconds FillLevels(const Table& listed) {
    EnemyConfig::ChaseSeconds byLevel;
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
    Values values = m_Values;
    ParseAttribtues(table, values);
    LoadProgressionOverrides(table, values);
    m_Values = std::move(values);
}

void EnemyConfig::ParseAttribtues(const Table& table, Values& values) {
    Read(table, "InvulnerabilityTime", values.InvulnerabilityTime);
    Read(table, "MaxVelocityX", values.MaxVelocityX);
    Read(table, "MortarAccelerationX", values.MortarAccelerationX);
    Read(table, "AccelerationX", values.AccelerationX);
    Read(table, "AttackerDistanceToPlayerY", values.AttackerDistanceToPlayerY);
    Read(table, "AttackChargeTime", values.AttackChargeTime);
    Read(table, "AttackInterval", values.AttackInterval);
    Read(table, "AttackWarningTime", values.AttackWarningTime);
    Read(table, EnemyConfig::ATTACK_END_DELAY, values.AttackEndDelay);
    Read(table, "AttackVelocityDeltaY", values.AttackVelocityDeltaY);
    Read(table, "AttackEndDistanceToPlayerY", values.AttackEndDistanceToPlayerY);
    Read(table, "CatchUpVelocityDeltaY", values.CatchUpVelocityDeltaY);
    Read(table, "MaxTotalUnits", values.MaxTotalUnits);
    Read(table, "MaxHealthPerUnit", values.MaxHealthPerUnit);
    Read(table, "TotalHealth", values.TotalHealth);
    Read(table, "MinUnitsPerWave", values.MinUnitsPerWave);
    Read(table, "MaxUnitsPerWave", values.MaxUnitsPerWave);
    Read(table, EnemyConfig::ATTACK_PLAYER_CHANCE, values.AttackPlayerChance);
    if (table.Contains(MAX_CHASE_SECONDS))
        values.ChaseMaxSeconds = FillLevels(GetValue<Table>(table, MAX_CHASE_SECONDS));
}

void EnemyConfig::LoadProgressionOverrides(const Table& table, Values& values) {
    const Table sections = GetValue<Table>(table, PROGRESSION_OVERRIDES);
    const int level = BossDataManager::Instance()->UpdateDifficultyLevel();
    for (int section = 0; section < level; ++section) {
        ParseAttribtues(GetValue<Table>(sections, std::to_string(section)), values);
    }
}

}  // namespace TavixStudios::Velkar::Enemy
