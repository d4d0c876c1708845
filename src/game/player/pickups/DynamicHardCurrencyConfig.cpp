/*
 * Reads the tuning for hard currency drops from a JSON document into m_Data, with a default for
 * each value left out. LoadFromJsonFile wraps the document's values in a table, and ParseConfig
 * fills the single numbers first and then the weight tables. Describe lists the same values under
 * the same keys, so a new one has to be added both there and in ParseConfig.
 */
#include "game/player/pickups/DynamicHardCurrencyConfig.h"

#include "core/tables/HashtableExtensions.h"
#include "core/tables/SerializationUtilities.h"
#include "persistence/json/JSONFile.h"

using Keys = DynamicHardCurrencyConfig::SerializationKeys;
using Defaults = DynamicHardCurrencyConfig::Defaults;

void DynamicHardCurrencyConfig::Tuning::Describe(Engine::Fields<Tuning>& fields) {
    fields.Optional(Keys::SEGMENT_GROUP_COUNT, &Tuning::SegmentGroupCount);
    fields.Optional(Keys::BACKUP_EXTRA_HARD_CURRENCY_CHANCE, &Tuning::BackupExtraHardCurrencyChance);
    fields.Optional(Keys::BACKUP_EXTRA_HARD_CURRENCY_AMOUNT, &Tuning::BackupExtraHardCurrencyAmount);
    fields.Optional(Keys::STAT_UPGRADE_COUNT, &Tuning::StatUpgradeCount);
    fields.Optional(Keys::CHARACTER_PURCHASE_LOOP_COUNT, &Tuning::CharacterPurchaseLoopCount);
    fields.Optional(Keys::HARD_CURRENCY_PURCHASE_LOOP_COUNT, &Tuning::HardCurrencyPurchaseLoopCount);
    fields.Optional(Keys::AD_WATCH_LOOP_COUNT, &Tuning::AdWatchLoopCount);
    fields.Optional(Keys::MAX_HOURS_SINCE_LAST_CRYSTAL, &Tuning::MaxHoursSinceLastCrystal);
    fields.Optional(Keys::BASIC_WEIGHTS, &Tuning::BasicHardCurrencyWeights);
    fields.Optional(Keys::STAT_UPGRADE_WEIGHTS, &Tuning::MadeStatUpgradeCurrencyWeights);
    fields.Optional(Keys::PURCHASE_WEIGHTS, &Tuning::MadePurchaseCurrencyWeights);
    fields.Optional(Keys::AD_WATCH_WEIGHTS, &Tuning::AdWatchCurrencyWeights);
}

void DynamicHardCurrencyConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    // A document without values changes nothing: m_Data keeps what it held and is not reset to the
    // defaults.
    if (document.HasValues()) ParseConfig(Engine::Table(document.Values()));
}

// An empty value counts as left out.
void DynamicHardCurrencyConfig::ParseConfig(const Engine::Table& table) {
    using TavixStudios::Extensions::HashtableExtensions::GetValue;
    namespace Utilities = TavixStudios::Velkar::Serialization::SerializationUtilities;
    // Turns one JSON object into a map from a whole number to a weight. JSON keys are text, so the
    // key is converted as well: an entry "3": 0.5 becomes 3 with weight 0.5. The defaults come in
    // by value, so moving them on cannot empty the caller's own.
    const auto weights = [&table](const char* key, Weights defaults) {
        return Utilities::ParseDictionary<int, float>(
            table, key, std::move(defaults),
            [](const std::string& count) { return Utilities::ConvertToInt(Engine::Value(count)); },
            [](const Engine::Value& weight) { return Utilities::ConvertToFloat(weight); });
    };
    // Each field is assigned on each parse, so a key missing from a second document puts the
    // default back instead of keeping the value from the first.
    m_Data.SegmentGroupCount = GetValue(table, Keys::SEGMENT_GROUP_COUNT, Defaults::SEGMENT_GROUP_COUNT);
    // The chance and the amount fall back separately: a document that gives only the chance is
    // combined with the default amount.
    m_Data.BackupExtraHardCurrencyChance =
        GetValue(table, Keys::BACKUP_EXTRA_HARD_CURRENCY_CHANCE, Defaults::BACKUP_EXTRA_HARD_CURRENCY_CHANCE);
    m_Data.BackupExtraHardCurrencyAmount =
        GetValue(table, Keys::BACKUP_EXTRA_HARD_CURRENCY_AMOUNT, Defaults::BACKUP_EXTRA_HARD_CURRENCY_AMOUNT);
    m_Data.StatUpgradeCount = GetValue(table, Keys::STAT_UPGRADE_COUNT, Defaults::STAT_UPGRADE_COUNT);
    m_Data.CharacterPurchaseLoopCount =
        GetValue(table, Keys::CHARACTER_PURCHASE_LOOP_COUNT, Defaults::CHARACTER_PURCHASE_LOOP_COUNT);
    m_Data.HardCurrencyPurchaseLoopCount =
        GetValue(table, Keys::HARD_CURRENCY_PURCHASE_LOOP_COUNT, Defaults::HARD_CURRENCY_PURCHASE_LOOP_COUNT);
    m_Data.AdWatchLoopCount = GetValue(table, Keys::AD_WATCH_LOOP_COUNT, Defaults::AD_WATCH_LOOP_COUNT);
    m_Data.MaxHoursSinceLastCrystal =
        GetValue(table, Keys::MAX_HOURS_SINCE_LAST_CRYSTAL, Defaults::MAX_HOURS_SINCE_LAST_CRYSTAL);
    // Each table that is left out gets its own default and does not borrow these basic weights.
    m_Data.BasicHardCurrencyWeights = weights(Keys::BASIC_WEIGHTS, Defaults::BasicHardCurrencyWeights());
    m_Data.MadeStatUpgradeCurrencyWeights =
        weights(Keys::STAT_UPGRADE_WEIGHTS, Defaults::MadeStatUpgradeCurrencyWeights());
    m_Data.MadePurchaseCurrencyWeights = weights(Keys::PURCHASE_WEIGHTS, Defaults::MadePurchaseCurrencyWeights());
    // The four tables share one type, so a key paired with another table's default or field would
    // still compile; keep all three in step.
    m_Data.AdWatchCurrencyWeights = weights(Keys::AD_WATCH_WEIGHTS, Defaults::AdWatchCurrencyWeights());
}
