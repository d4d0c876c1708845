/*
 * Describes the store's two configurations and the singleton that owns them. Each configuration
 * has its own Key and a structure that LoadFromJsonFile fills; buttons look up their pack by name
 * and the list walks the sections in order.
 */
#pragma once

#include "core/patterns/SingletonComponent.h"
#include "persistence/config/FilterableConfiguration.h"

struct CurrencyPack {
    static void Describe(Engine::Fields<CurrencyPack>& fields);

    std::string Key;  // also the name of its button's object
    // In gems; Purchase goes through when the balance is at least this.
    int HardCurrencyCost = 0;
    int SoftCurrencyAmount = 0;
};

struct CurrencyPacksConfigData {
    static void Describe(Engine::Fields<CurrencyPacksConfigData>& fields);

    // The first entry with a matching Key is used, so a repeated Key has no effect.
    std::vector<CurrencyPack> Packs;
};

class CurrencyPackConfiguration final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    std::string Key() const override { return "CurrencyPacks"; }

    CurrencyPacksConfigData ActiveConfig;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
};

// A mode added here also needs a branch in SortScrollItemsFromConfig, or its section keeps the
// authored order.
enum class eStoreOrderingSortMode { PRICE_ASCENDING, PRICE_DESCENDING };
ENGINE_ENUM(eStoreOrderingSortMode, PRICE_ASCENDING, PRICE_DESCENDING);

struct StoreOrderingSection {
    static void Describe(Engine::Fields<StoreOrderingSection>& fields);

    // Has to equal StoreScrollData::SECTION_SOFT_CURRENCY exactly; other names add no entries.
    std::string SectionName;
    eStoreOrderingSortMode SortMode = eStoreOrderingSortMode::PRICE_ASCENDING;
};

struct StoreOrderingData {
    static void Describe(Engine::Fields<StoreOrderingData>& fields);

    // Shown in this order; a section named twice puts its entries in the list twice.
    std::vector<StoreOrderingSection> Sections;
};

class StoreOrderingConfiguration final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr const char* DATA_SERVER_CLIENT_KEY = "StoreOrdering";

    std::string Key() const override { return DATA_SERVER_CLIENT_KEY; }

    StoreOrderingData Data;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
};

/// What the store sells, and in which order.
class StoreConfigDataManager final : public SingletonComponent<StoreConfigDataManager> {
public:
    Engine::Ref<StoreOrderingConfiguration> OrderingConfig() const { return m_OrderingConfig; }
    Engine::Ref<CurrencyPackConfiguration> CurrencyPackConfig() const { return m_CurrencyPackConfig; }

private:
    void Initialize() override;

    Engine::Owned<StoreOrderingConfiguration> m_OrderingConfig;
    Engine::Owned<CurrencyPackConfiguration> m_CurrencyPackConfig;
};
