/*
 * Maps the double-currency settings to their JSON names and loads them into ActiveConfig.
 */
#include "game/meta/economy/crates/DoubleCurrencyConfiguration.h"

#include "persistence/json/JsonConvert.h"

using namespace Engine;
using namespace TavixStudios::JsonUtilities;

void CrystalSpawnChance::Describe(Fields<CrystalSpawnChance>& fields) {
    fields.Optional("CrystalsEarned", &CrystalSpawnChance::CrystalsEarned);
    fields.Optional("ShowPercentage", &CrystalSpawnChance::ShowPercentage);
}

void DoubleCurrencyConfig::Describe(Fields<DoubleCurrencyConfig>& fields) {
    fields.Optional("AdWatcher", &DoubleCurrencyConfig::AdWatcher);
    fields.Optional("AdSkipper", &DoubleCurrencyConfig::AdSkipper);
    fields.Optional("DoubleCurrencyLoopAmount", &DoubleCurrencyConfig::DoubleCurrencyLoopAmount);
    fields.Optional("DoubleCurrencyTimeSpan", &DoubleCurrencyConfig::DoubleCurrencyTimeSpan);
}

void DoubleCurrencyConfiguration::LoadFromJsonFile(const JSONFile& document) {
    // A document without values leaves ActiveConfig as it stands, so the defaults or an earlier
    // load remain in force.
    if (!document.HasValues()) return;
    // The whole config is replaced, so no rows of an earlier load are merged into the new lists.
    ActiveConfig = JsonConvert::Deserialize<DoubleCurrencyConfig>(document.ToJson());
}
