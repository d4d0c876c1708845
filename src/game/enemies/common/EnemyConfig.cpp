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
    const auto before = std::tuple(Fields());
    try {
        ParseAttribtues(table);
        LoadProgressionOverrides(table);
    } catch (...) {
        Fields() = before;
        throw;
    }
}

void EnemyConfig::ParseAttribtues(const Table& table) {
    Read(table, "InvulnerabilityTime", m_InvulnerabilityTime);
    Read(table, "MaxVelocityX", m_MaxVelocityX);
    Read(table, "MortarAccelerationX", m_MortarAccelerationX);
    Read(table, "AccelerationX", m_AccelerationX);
    Read(table, "AttackerDistanceToPlayerY", m_AttackerDistanceToPlayerY);
    Read(table, "AttackChargeTime", m_AttackChargeTime);
    Read(table, "AttackInterval", m_AttackInterval);
    Read(table, "AttackWarningTime", m_AttackWarningTime);
    Read(table, EnemyConfig::ATTACK_END_DELAY, m_AttackEndDelay);
    Read(table, "AttackVelocityDeltaY", m_AttackVelocityDeltaY);
    Read(table, "AttackEndDistanceToPlayerY", m_AttackEndDistanceToPlayerY);
    Read(table, "CatchUpVelocityDeltaY", m_CatchUpVelocityDeltaY);
    Read(table, "MaxTotalUnits", m_MaxTotalUnits);
    Read(table, "MaxHealthPerUnit", m_MaxHealthPerUnit);
    Read(table, "TotalHealth", m_TotalHealth);
    Read(table, "MinUnitsPerWave", m_MinUnitsPerWave);
    Read(table, "MaxUnitsPerWave", m_MaxUnitsPerWave);
    Read(table, EnemyConfig::ATTACK_PLAYER_CHANCE, m_AttackPlayerChance);
    if (table.Contains(MAX_CHASE_SECONDS))
        m_ChaseStateMaxSecondsPerBossLevel = FillLevels(GetValue<Table>(table, MAX_CHASE_SECONDS));
}

void EnemyConfig::LoadProgressionOverrides(const Table& table) {
    const Table sections = GetValue<Table>(table, PROGRESSION_OVERRIDES);
    const int level = BossDataManager::Instance()->UpdateDifficultyLevel();
    for (int section = 0; section < level; ++section) {
        ParseAttribtues(GetValue<Table>(sections, std::to_string(section)));
    }
}

}  // namespace TavixStudios::Velkar::Enemy
