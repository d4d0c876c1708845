#include "game/enemies/mortar/MortarConfig.h"

#include "core/tables/SerializationUtilities.h"
#include "engine/assets/Fields.h"

using namespace Engine;
namespace SerializationUtilities = TavixStudios::Velkar::Serialization::SerializationUtilities;

ENGINE_CLASS(MortarConfig, TavixStudios::Configurations::Filtering::FilterableConfiguration);

namespace {

template <class T>
void ReadList(const Table& table, std::string_view key, std::vector<T>& list) {
    std::vector<T> read = SerializationUtilities::ParseList<T>(table, key);
    if (!read.empty()) list = std::move(read);
}

void ReadList(const Table& table, std::string_view key, std::vector<Vector2>& ranges) {
    ranges = SerializationUtilities::ParseVector2List(table, key, ranges);
}

}  // namespace

MortarValues MortarConfig::Parse(const Table& table) {
    MortarValues values;
    values.MinShotPatterns =
        TavixStudios::Extensions::HashtableExtensions::GetValue(table, "MinShotPatterns", values.MinShotPatterns);
    ReadList(table, "DifficultyWeights", values.DifficultyWeights);
    ReadList(table, "NumCarTargetShots", values.NumCarTargetShots);
    ReadList(table, "AimSpeeds", values.AimSpeeds);
    ReadList(table, "AimTimeRange", values.AimTimeRange);
    ReadList(table, "ShotIntervalRange", values.ShotIntervalRange);
    ReadList(table, "RandomSpeedRange", values.RandomSpeedRange);
    ReadList(table, "ContinuousFireAimTime", values.ContinuousFireAimTimes);
    ReadList(table, "MissileDamage", values.MissileDamage);
    ReadList(table, "MissileSpeed", values.MissileSpeed);
    ReadList(table, "MissileDelay", values.MissileDelay);
    ReadList(table, "NumMissiles", values.NumMissiles);
    ReadList(table, "LaserDamage", values.LaserDamage);
    ReadList(table, "LaserDuration", values.LaserDuration);
    ReadList(table, "Health", values.Health);
    return values;
}

void MortarConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    static_cast<MortarValues&>(*this) = Parse(document.Values());
}
