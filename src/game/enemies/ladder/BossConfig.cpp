/*
 * Builds the table of bosses, the pickup drop rate and the version from a JSON document, with
 * defaults for what is absent. LoadFromJsonFile hands the boss entries to ParseBosses, which has
 * ParseBoss read them one at a time in document order. An entry that is not a table is logged and
 * skipped, but an unknown enum name throws and ends the whole load.
 */
#include "game/enemies/ladder/BossConfig.h"

#include "core/tables/SerializationUtilities.h"
#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/base/formats/NumberText.h"

using namespace Engine;
using BossUtilities::BossConfigInfo;
using TavixStudios::Extensions::HashtableExtensions::GetValue;
using TavixStudios::Velkar::Serialization::SerializationUtilities::ParseEnumList;

namespace {

using Keys = BossConfig::SerializationKeys;
using Defaults = BossConfig::Defaults;

template <class Enum>
Enum ParseMember(const Value& value) {
    const std::string name = value.ToString();
    const EnumTable& members = EnumTableOf<Enum>();
    if (const auto* member = members.Find(name)) return static_cast<Enum>(member->value);
    throw ArgumentException(fmt::format("\"{}\" is no {}.", name, members.TypeName()));
}

// An absent key gives the defaults, while an empty list that is present gives an empty result. One
// unknown name throws, so no partial list comes back.
template <class Enum>
std::vector<Enum> ParseMembers(const Table& entry, std::string_view key, std::vector<Enum> defaults) {
    if (entry.Get(key).IsNull()) return defaults;
    std::vector<Enum> members;
    for (const Value& name : entry.Get(key).As<List>()) members.push_back(ParseMember<Enum>(name));
    return members;
}

// Text that does not parse as an int costs the boss its exact points, not its place in the table:
// it gets the largest int instead.
int ParsePoints(const Value& value) {
    if (const auto points = TryParse<int>(value.ToString())) return *points;
    Log::Error("ERROR value too large, using max int instead. Need a task to do this, this is TEMP FIX.");
    return std::numeric_limits<int>::max();
}

BossConfigInfo ParseBoss(const Table& entry) {
    BossConfigInfo boss;
    boss.Points = ParsePoints(entry.At(Keys::Points));
    boss.BossType = ParseMember<eBossTypes>(entry.At(Keys::Type));
    boss.VisualType = ParseMember<eBossSubType>(entry.At(Keys::VisualType));
    boss.RewardInfo = CrateConfig::ParseRewardInfo(entry.Get(Keys::Reward));
    // For other boss types these two keys are not read, even if present. The lists are read
    // independently and can differ in length: with neither key, Phases has two entries and
    // PhasesVisualType has none.
    if (boss.BossType == eBossTypes::MULTI_TYPE) {
        boss.Phases = ParseMembers<eBossTypes>(entry, Keys::Phases, Defaults::Phases);
        boss.PhasesVisualType = ParseMembers<eBossSubType>(entry, Keys::PhasesVisualType, {});
    }
    boss.PossibleUpgrades = ParseEnumList<ePickup>(entry, Keys::PossibleUpgrade, Defaults::PossibleUpgrade);
    boss.DefeatedTauntKey = GetValue(entry, Keys::DefeatedGravokTaunt, "");
    return boss;
}

BossConfig::BossTable ParseBosses(const Table& entries) {
    BossConfig::BossTable bosses;
    for (const auto& [name, value] : entries) {
        if (const Table* entry = value.TryAs<Table>()) {
            bosses.Add(name, ParseBoss(*entry));
        } else {
            Log::Error("INVALID BOSS CONFIG - Invalid info for boss {0}", name);
        }
    }
    return bosses;
}

}  // namespace

ENGINE_CLASS(BossConfig, TavixStudios::Configurations::Filtering::FilterableConfiguration);

// The first boss sets only its points, so its type and visual type are the initial values of
// BossConfigInfo. A change to those changes this ladder too.
BossConfig::BossTable BossConfig::Defaults::Bosses() {
    BossConfigInfo helicopter;
    helicopter.Points = 1000;
    BossConfigInfo mortar;
    mortar.Points = 2000;
    mortar.BossType = eBossTypes::MORTAR;
    mortar.VisualType = eBossSubType::GRUMMEL;
    return {{"Whirrel", helicopter}, {"Mortar", mortar}};
}

BossConfig::BossConfig()
    : Bosses(Defaults::Bosses()), PickupsDropRate(Defaults::PickupsDropRate), ConfigVersion(Defaults::ConfigVersion) {}

void BossConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    // Only a missing table brings in the default ladder. A table that is present but empty gives a
    // config with no bosses.
    const auto entries = document.GetValue<std::shared_ptr<Table>>(Keys::Bosses);
    BossTable bosses = entries ? ParseBosses(*entries) : Defaults::Bosses();
    const float dropRate = document.GetValue(Keys::PickupsDropRate, Defaults::PickupsDropRate);
    std::string version = document.GetValue<std::string>(Keys::ConfigVersion, std::string(Defaults::ConfigVersion));

    // Everything that can throw while parsing works on locals above, so a failed load leaves the
    // members with their earlier values. New fields should be read above and assigned here.
    Bosses = std::move(bosses);
    PickupsDropRate = dropRate;
    ConfigVersion = std::move(version);
}
