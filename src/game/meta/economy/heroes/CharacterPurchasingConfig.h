#pragma once

#include "game/meta/economy/heroes/CarUtilities.h"
#include "persistence/config/FilterableConfiguration.h"

enum class ePurchaseType { SOFT_CURRENCY, HARD_CURRENCY };
ENGINE_ENUM(ePurchaseType, SOFT_CURRENCY, HARD_CURRENCY);

class CharacterPurchaseData {
public:
    static void Describe(Engine::Fields<CharacterPurchaseData>& fields);

    /// A text that names no hero is logged once and counts as ZARVO.
    eCars Car() const;
    std::optional<ePurchaseType> PurchasableWithTyped() const;

    std::string CarString;
    std::string PurchasableWith;
    int PurchasePriceSoftCurrency = 0;
    int PurchasePriceHardCurrency = 0;

private:
    // Parsed at the first read; a reload brings new entries, and with them new caches.
    mutable std::optional<eCars> m_Car;
    mutable std::optional<std::optional<ePurchaseType>> m_PurchasableWithTyped;
};

struct CharacterPurchasingListConfigData {
    static void Describe(Engine::Fields<CharacterPurchasingListConfigData>& fields);

    /// The hero's first entry, or null.
    const CharacterPurchaseData* Find(eCars car) const;

    std::vector<CharacterPurchaseData> Characters;
};

/// What each hero costs. A locked hero that is not listed is not offered.
class CharacterPurchasingConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    std::string Key() const override { return "CharacterPurchasingConfig"; }

    CharacterPurchasingListConfigData Data;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
};
