/*
 * Builds a complete CarStatsValues from the document, first the shared numbers and curves under
 * "Stats", then one entry per hero under "Cars", and assigns it to the configuration as the last
 * step. An exception on the way therefore leaves the earlier values in force.
 */
#include "game/meta/economy/heroes/CarStatsConfiguration.h"

#include "engine/base/Format.h"

using namespace Engine;

namespace {

std::vector<int> ReadIntegers(const Table& table, std::string_view key) {
    std::vector<int> values;
    for (const Value& value : table.At(key).As<List>()) values.push_back(value.ToInt());
    return values;
}

// The document is keyed by the point written as text, so each key is parsed to a number first.
CarUtilities::StatPattern ReadPattern(const Table& stats, std::string_view name) {
    CarUtilities::StatPattern pattern;
    for (const auto& [point, value] : stats.At(fmt::format("{}_EquationPoints", name)).As<Table>()) {
        pattern.emplace_back(Parse<int>(point), value.ToFloat());
    }
    // GetStatValueInPattern does a binary search and takes the first and last pairs as the ends of
    // the curve, so the pairs must ascend by number; as text, "10" would come before "2".
    std::ranges::sort(pattern);
    return pattern;
}

void ReadStats(const Table& stats, CarStatsValues& values) {
    values.UpgradePrices = ReadIntegers(stats, "UpgradePrices");
    values.MaxEvolution = stats.Get("MaxEvolution").ToInt();
    values.LevelCountPerEvolution = stats.Get("LevelCountPerEvolution").ToInt();
    // PlayerCarsDataManager divides by this count and takes remainders with it, so zero must not
    // get through.
    if (values.LevelCountPerEvolution <= 0) throw ArgumentException("LevelCountPerEvolution must be positive.");
    values.BulletPerMinute = stats.Get("BulletsPerMinute").ToInt();
    values.StartingCarSpeed = stats.Get("StartingCarSpeed").ToFloat();
    values.MaxCarSpeed = stats.Get("MaxCarSpeed").ToFloat();
    values.MinDamageRatioForInvulnerability = stats.Get("MinDamageRatioForInvulnerability").ToFloat();

    values.HealthPattern = ReadPattern(stats, "Health");
    values.BlasterDamagePattern = ReadPattern(stats, "BlasterDamageSecond");
    values.LaserDamagePattern = ReadPattern(stats, "LaserDamageSecond");
    // The document writes "Homing" in this key but "Homming" in the duration key below; both must
    // match it letter for letter.
    values.HommingDamagePattern = ReadPattern(stats, "HomingMissileDamageSecond");
    values.TriShotArmsDamagePattern = ReadPattern(stats, "TriShotArmsDamageSecond");
    values.LaserBoostDurationPattern = ReadPattern(stats, "LaserBoostDuration");
    values.HommingBoostDurationPattern = ReadPattern(stats, "HommingBoostDuration");
    values.TriShotBoostDurationPattern = ReadPattern(stats, "TriShotBoostDuration");
    values.MagnetDurationPattern = ReadPattern(stats, "MagnetDuration");
    values.ShieldDurationPattern = ReadPattern(stats, "ShieldDuration");
    values.MagnetRadiusPattern = ReadPattern(stats, "MagnetRadius");
    values.RepairPattern = ReadPattern(stats, "Repair");
}

// Name is the enum member's name, which PlayerCarsDataManager also uses when it registers save
// keys, so the two must stay the same.
CarStatConfigData ReadCar(eCars car, const Table& entry) {
    return {.Name = EnumName(car),
            .CarKey = car,
            .StartLevel = entry.Get("StartLevel").ToInt(),
            .EvolvePrices = ReadIntegers(entry, "EvolvePrices"),
            .HealthLevels = ReadIntegers(entry, "HealthLevels"),
            .BlasterLevels = ReadIntegers(entry, "BlasterLevels"),
            .BoostLevels = ReadIntegers(entry, "BoostLevels")};
}

}  // namespace

void CarStatsConfiguration::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    CarStatsValues values;
    ReadStats(document.Values().At("Stats").As<Table>(), values);

    const Table& cars = document.Values().At("Cars").As<Table>();
    for (const eCars car : EnumValues<eCars>()) {
        // The loop follows the enum and not the document: an entry that names no hero is ignored,
        // and a missing hero is logged while the others still load.
        if (const Value* entry = cars.Find(EnumName(car))) {
            values.Cars[car] = ReadCar(car, entry->As<Table>());
        } else {
            Log::Error("CarStatsConfiguration, Car {} was missing from config.", car);
        }
    }
    // The cast limits the assignment to the values and leaves the other base alone. The old Cars
    // map goes with it, so references to its records end here.
    static_cast<CarStatsValues&>(*this) = std::move(values);
}
