/*
 * Owns the purchasing list and works out what a hero costs. The tutorial's price takes precedence
 * over the listed one, and a price without a currency means that nothing is charged. Initialize
 * has to come before the other methods, as they use the configuration it creates.
 */
#include "game/meta/economy/heroes/CharacterPurchasingDataManager.h"

#include "game/enemies/ladder/BossDataManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"

using namespace Engine;
using TavixStudios::Velkar::FTUX::FTUXManager;

namespace {

/// The tutorial prices its second hero at just what the first boss pays.
bool IsPricedByTutorial(eCars character) {
    const Ref<FTUXManager> tutorial = FTUXManager::Instance();
    // When the tutorial gives the currency away instead, this is false and the listed price
    // applies.
    return tutorial->IsForcingSecondCharacterUnlock() && character == tutorial->ForcedPurchaseCharacter() &&
           !tutorial->GiveFreeCurrencyForSecondCharacter();
}

}  // namespace

void CharacterPurchasingDataManager::Initialize() {
    Singleton::Initialize();
    m_Config = Create<CharacterPurchasingConfig>();
    m_Config->Load();
}

Ref<CharacterPurchasingConfig> CharacterPurchasingDataManager::Config() const {
    return m_Config;
}

CharacterPrice CharacterPurchasingDataManager::GetPurchasingPriceForCharacter(eCars character) const {
    const CharacterPurchaseData* entry = m_Config->Data.Find(character);
    if (!entry) {
        Log::Error("{} was missing when getting its purchase price.", character);
        // ZARVO's entry stands in for an unlisted hero. If that is absent too, entry is null and
        // the checks below end in a price without a currency.
        entry = m_Config->Data.Find(eCars::ZARVO);
    }
    // Being asked before the listed type is read, this also prices a hero whose entry has no valid
    // currency.
    if (IsPricedByTutorial(character)) {
        return {BossDataManager::Instance()->GetBossAtDifficulty(1)->Reward().HardCurrency, HardCurrency::Id};
    }

    const std::optional<ePurchaseType> type = entry ? entry->PurchasableWithTyped() : std::nullopt;
    if (type == ePurchaseType::HARD_CURRENCY) return {entry->PurchasePriceHardCurrency, HardCurrency::Id};
    if (type == ePurchaseType::SOFT_CURRENCY) return {entry->PurchasePriceSoftCurrency, SoftCurrency::Id};
    Log::Error("Character is unpurchasable in configs : {}", character);
    return {};
}
