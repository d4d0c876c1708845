/*
 * Turns configuration data into reward records. ParseConfig walks the levels, ReadTable reads the
 * elements of each, and both weighted and single rewards end in ReadReward. An amount left out
 * counts as 1 in a weighted table but as 0 in a single reward. An element of the wrong type is
 * logged and replaced by defaults, while an unknown enum name or a repeated entry throws.
 */
#include "game/meta/economy/crates/CrateConfig.h"

#include "core/logging/Detavix.h"

using namespace Engine;
using TavixStudios::Extensions::HashtableExtensions::GetValue;

namespace {

constexpr std::string_view kLogTag = "CrateConfig";

/// A name that is no member throws, where the lenient reader would hide the slip.
template <class E>
E ReadEnum(const Table& entry, std::string_view key, E defaultValue) {
    return entry.Contains(key) ? ParseEnum<E>(entry.Get(key).ToString()) : defaultValue;
}

CrateConfig::sRewardInfo ReadReward(const Table& entry, int defaultAmount) {
    return {.HardCurrency = GetValue(entry, CrateConfig::SerializationKeys::HARD_CURRENCY, defaultAmount),
            .SoftCurrency = GetValue(entry, CrateConfig::SerializationKeys::SOFT_CURRENCY, defaultAmount),
            .Fuel = GetValue(entry, CrateConfig::SerializationKeys::FUEL, defaultAmount),
            .Upgrade = ReadEnum(entry, CrateConfig::SerializationKeys::BOOST_UPGRADE, ePickup::NONE)};
}

CrateConfig::WeightedRewardInfo ReadWeightedReward(const Value& element) {
    const Table* entry = element.TryAs<Table>();
    if (!entry) {
        Detavix::LogError(kLogTag, "Error parsing crate config (weighted) entry.");
        return {.Weight = 1, .RewardInfo = ReadReward({}, 1)};
    }
    return {.Weight = static_cast<float>(GetValue(*entry, CrateConfig::SerializationKeys::WEIGHT, 100)),
            .Visual = ReadEnum(*entry, CrateConfig::SerializationKeys::VISUAL_TYPE, CrateConfig::VisualType::NORMAL),
            .RewardInfo = ReadReward(*entry, 1)};
}

CrateConfig::CrateTable ReadTable(const List& elements) {
    CrateConfig::CrateTable table;
    for (const Value& element : elements) {
        const CrateConfig::WeightedRewardInfo entry = ReadWeightedReward(element);
        // Equality covers the weight, the visual and the whole reward, so the same reward may
        // appear twice with weights 10 and 20.
        if (std::ranges::count(table, entry) > 0) throw ArgumentException("A crate table holds the same entry twice.");
        table.push_back(entry);
    }
    return table;
}

}  // namespace

int CrateConfig::sRewardInfo::Total(eCurrencies currency) const {
    if (currency == eCurrencies::FUEL) return Fuel;
    // Any currency other than fuel and soft currency is answered with the hard amount. Fuel has no
    // bonus.
    return currency == eCurrencies::SOFT_CURRENCY ? SoftCurrency + SoftCurrencyBonus : HardCurrency + HardCurrencyBonus;
}

CrateConfig::sRewardInfo CrateConfig::ParseRewardInfo(const Value& entry) {
    if (const Table* table = entry.TryAs<Table>()) return ReadReward(*table, 0);
    Detavix::LogError(kLogTag, "Error parsing crate config entry.");
    return {};
}

void CrateConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    // A document without values keeps the tables already loaded.
    if (document.HasValues()) ParseConfig(Table(document.Values()));
}

void CrateConfig::ParseConfig(const Table& table) {
    const Table levels = GetValue<Table>(table, SerializationKeys::AD_CRATES);
    // Tables are gathered here and moved in at the end, so an exception on the way leaves the
    // member untouched.
    std::vector<CrateTable> tables;
    // Keys must run from "0" without a gap. With "0", "1" and "3" the count is 3, so "2" is asked
    // for and "3" is never read.
    for (int level = 0; level < levels.Count(); ++level) {
        tables.push_back(ReadTable(GetValue<List>(levels, std::to_string(level))));
    }
    m_WeightedAdCrateRewards = std::move(tables);
}
