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

constexpr float kDefaultPickupsDropRate = 0.5f;
constexpr const char* kDefaultConfigVersion = "1.3";

BossConfig::BossTable DefaultBosses() {
    BossConfigInfo helicopter;
    helicopter.Points = 1000;
    BossConfigInfo mortar;
    mortar.Points = 2000;
    mortar.BossType = eBossTypes::MORTAR;
    mortar.VisualType = eBossSubType::GRUMMEL;
    return {{"Whirrel", helicopter}, {"Mortar", mortar}};
}

template <class Enum>
Enum ParseMember(const Value& value) {
    const std::string name = value.ToString();
    const EnumTable& members = EnumTableOf<Enum>();
    if (const auto* member = members.Find(name)) return static_cast<Enum>(member->value);
    throw ArgumentException(fmt::format("\"{}\" is no {}.", name, members.TypeName()));
}

template <class Enum>
std::vector<Enum> ParseMembers(const Table& entry, std::string_view key, std::vector<Enum> defaults) {
    if (entry.Get(key).IsNull()) return defaults;
    std::vector<Enum> members;
    for (const Value& name : entry.Get(key).As<List>()) members.push_back(ParseMember<Enum>(name));
    return members;
}

int ParsePoints(const Value& value) {
    if (const auto points = TryParse<int>(value.ToString())) return *points;
    Log::Error("ERROR value too large, using max int instead. Need a task to do this, this is TEMP FIX.");
    return std::numeric_limits<int>::max();
}

BossConfigInfo ParseBoss(const Table& entry) {
    BossConfigInfo boss;
    boss.Points = ParsePoints(entry.At("Points"));
    boss.BossType = ParseMember<eBossTypes>(entry.At("Type"));
    boss.VisualType = ParseMember<eBossSubType>(entry.At("VisualType"));
    boss.RewardInfo = CrateConfig::ParseRewardInfo(entry.Get("Reward"));
    if (boss.BossType == eBossTypes::MULTI_TYPE) {
        boss.Phases = ParseMembers<eBossTypes>(entry, "Phases", {eBossTypes::MORTAR, eBossTypes::HELICOPTER});
        boss.PhasesVisualType = ParseMembers<eBossSubType>(entry, "PhasesVisualType", {});
    }
    boss.PossibleUpgrades =
        ParseEnumList<ePickup>(entry, "PossibleUpgrade",
                               {ePickup::HOMING_PICKUP, ePickup::LASER_PICKUP, ePickup::MAGNET_PICKUP,
                                ePickup::SHIELD_PICKUP, ePickup::TRI_SHOT_PICKUP});
    boss.DefeatedTauntKey = GetValue(entry, "DefeatedGravokTaunt", "");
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

BossConfig::BossConfig()
    : Bosses(DefaultBosses()), PickupsDropRate(kDefaultPickupsDropRate), ConfigVersion(kDefaultConfigVersion) {}

void BossConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    const auto entries = document.GetValue<std::shared_ptr<Table>>("Bosses");
    BossTable bosses = entries ? ParseBosses(*entries) : DefaultBosses();
    const float dropRate = document.GetValue("PickupsDropRate", kDefaultPickupsDropRate);
    std::string version = document.GetValue<std::string>("ConfigVersion", kDefaultConfigVersion);

    Bosses = std::move(bosses);
    PickupsDropRate = dropRate;
    ConfigVersion = std::move(version);
}
