/*
 * Turns a table of the document into typed attributes and later adjusts a copy of them to a
 * difficulty. The constructor and LoadOverrides share Read, which touches only members the table
 * names, so a partial table can be laid over a full row. Scaling works on the values as they
 * stand, so it must run once per copy and before the overrides, which are meant to stay unscaled.
 */
#include "game/foundation/attributes/EntityAttributesData.h"

#include "core/tables/HashtableExtensions.h"
#include "game/foundation/attributes/EntityAttributesDataManager.h"
#include "game/foundation/attributes/GlobalDifficultyScaler.h"
#include "game/meta/economy/heroes/CarUtilities.h"

using namespace Engine;
using namespace TavixStudios::Extensions;

namespace {

// A missing or null key leaves the field as it is: the default on the first read, the scaled value
// when an override is read.
template <class T>
void ReadMember(const Table& values, std::string_view key, T& field) {
    if (!values.Get(key).IsNull()) field = HashtableExtensions::GetValue(values, key, Culture::Invariant(), field);
}

// The table is relative to its first entry, for which the value is authored. Value 10 with table
// {2, 3, 5}, difficulty 1 and multiplier 1.5 gives 10 / 2 * 3 * 1.5 = 22.5. Difficulty 7 is
// clamped to the last entry, 5. With an empty table the multiplier is left out too.
float Scale(float value, const std::vector<float>& table, int difficulty, float multiplier) {
    if (table.empty()) return value;
    return value / table[0] * table[Mathf::Clamp(difficulty, 0, static_cast<int>(table.size()) - 1)] * multiplier;
}

}  // namespace

// The overrides stay with the row, since the level that picks among them is known only when the
// row is asked for.
EntityAttributesData::EntityAttributesData(const Table& row) : m_Overrides(row.Get("ProgressionOverrides")) {
    Read(row);
}

void EntityAttributesData::Read(const Table& values) {
    ReadMember(values, "DamageAmountOnCollision", DamageAmountOnCollision);
    ReadMember(values, "CollisionDamageShakeModifier", CollisionDamageShakeModifier);
    ReadMember(values, "CollisionShakeCar", CollisionShakeCar);
    ReadMember(values, "IsInstaKill", IsInstaKill);
    ReadMember(values, "Health", Health);
    ReadMember(values, "ExplosionDelay", ExplosionDelay);
    ReadMember(values, "ExplosionPlayerRadius", ExplosionPlayerRadius);
    ReadMember(values, "ExplosionPlayerDamage", ExplosionPlayerDamage);
    ReadMember(values, "ExplosionObstacleRadius", ExplosionObstacleRadius);
    ReadMember(values, "ExplosionObstacleDamage", ExplosionObstacleDamage);
    ReadMember(values, "TurretBulletDamage", TurretBulletDamage);
    ReadMember(values, "ScoreModifier", ScoreModifier);
    ReadMember(values, "ScoreOnAvoid", ScoreOnAvoid);
    ReadMember(values, "NearMissRadius", NearMissRadius);
    // Replaces the whole map: an override with a "CrateDrop" must list every pickup it wants, not
    // just the changed ones.
    if (const Table* crateDrop = values.Get("CrateDrop").TryAs<Table>())
        DropChances = EntityAttributesConfiguration::GetDropChances(*crateDrop);
}

void EntityAttributesData::LoadProgressionTableOverride(const GlobalEntityScalingData& progressionTable,
                                                        int difficulty) {
    const Ref<GlobalDifficultyScaler> scaler = GlobalDifficultyScaler::Instance();
    const auto scaleDamage = [&](int damage, const std::vector<float>& table) {
        return Mathf::ToInt(Scale(static_cast<float>(damage), table, difficulty, scaler->ObjectDamageMultiplier()));
    };
    DamageAmountOnCollision = scaleDamage(DamageAmountOnCollision, progressionTable.DamageAmountOnCollision);
    TurretBulletDamage = scaleDamage(TurretBulletDamage, progressionTable.TurretBulletDamage);
    Health = Scale(Health, progressionTable.Health, difficulty, scaler->ObjectHealthMultiplier());
}

void EntityAttributesData::LoadOverrides(int level) {
    // Levels are keyed by their decimal text, such as "3". A row without overrides, or without
    // that level, is left unchanged.
    const Table* levels = m_Overrides.TryAs<Table>();
    if (const Table* values = levels ? levels->Get(std::to_string(level)).TryAs<Table>() : nullptr) Read(*values);
}
