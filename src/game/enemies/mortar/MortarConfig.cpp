/*
 * Turns a table into a full set of mortar values, starting from the defaults and replacing what
 * the table supplies. Parse builds a separate MortarValues, and LoadFromJsonFile copies it over
 * the record only once it is complete.
 */
#include "game/enemies/mortar/MortarConfig.h"

#include "core/tables/SerializationUtilities.h"
#include "engine/assets/Fields.h"

using namespace Engine;
namespace SerializationUtilities = TavixStudios::Velkar::Serialization::SerializationUtilities;

ENGINE_CLASS(MortarConfig, TavixStudios::Configurations::Filtering::FilterableConfiguration);

namespace {

// A list that parses to nothing keeps the default, which upholds the rule that no list is empty.
// AtLevel depends on that.
template <class T>
void ReadList(const Table& table, std::string_view key, std::vector<T>& list) {
    std::vector<T> read = SerializationUtilities::ParseList<T>(table, key);
    if (!read.empty()) list = std::move(read);
}

// Chosen over the template for lists of ranges, since a plain function wins an equal match. The
// current ranges are passed in as the fallback.
void ReadList(const Table& table, std::string_view key, std::vector<Vector2>& ranges) {
    ranges = SerializationUtilities::ParseVector2List(table, key, ranges);
}

}  // namespace

MortarValues MortarConfig::Parse(const Table& table) {
    MortarValues values;
    values.MinShotPatterns = TavixStudios::Extensions::HashtableExtensions::GetValue(
        table, SerializationKeys::MinShotPatterns, values.MinShotPatterns);
    ReadList(table, SerializationKeys::DifficultyWeights, values.DifficultyWeights);
    ReadList(table, SerializationKeys::NumCarTargetShots, values.NumCarTargetShots);
    ReadList(table, SerializationKeys::AimSpeeds, values.AimSpeeds);
    ReadList(table, SerializationKeys::AimTimeRange, values.AimTimeRange);
    ReadList(table, SerializationKeys::ShotIntervalRange, values.ShotIntervalRange);
    ReadList(table, SerializationKeys::RandomSpeedRange, values.RandomSpeedRange);
    ReadList(table, SerializationKeys::ContinuousFireAimTime, values.ContinuousFireAimTimes);
    ReadList(table, SerializationKeys::MissileDamage, values.MissileDamage);
    ReadList(table, SerializationKeys::MissileSpeed, values.MissileSpeed);
    ReadList(table, SerializationKeys::MissileDelay, values.MissileDelay);
    ReadList(table, SerializationKeys::NumMissiles, values.NumMissiles);
    ReadList(table, SerializationKeys::LaserDamage, values.LaserDamage);
    ReadList(table, SerializationKeys::LaserDuration, values.LaserDuration);
    ReadList(table, SerializationKeys::Health, values.Health);
    return values;
}

void MortarConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    // If Parse throws, the record keeps its former values. After a success, keys left out are back
    // at their defaults, not at what an earlier document set. The cast limits the assignment to
    // the MortarValues part.
    static_cast<MortarValues&>(*this) = Parse(document.Values());
}
