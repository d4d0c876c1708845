/*
 * Declares a price together with its currency, and the singleton that owns the purchasing list and
 * derives such prices from it.
 */
#pragma once

#include "core/patterns/Singleton.h"
#include "game/meta/economy/currency/Currencies.h"
#include "game/meta/economy/heroes/CharacterPurchasingConfig.h"

// Test Currency before using Amount: an Amount of 0 does not by itself mean that there is no
// currency.
struct CharacterPrice {
    int Amount = 0;
    std::optional<eCurrencies> Currency;  // none: the hero is unlocked without payment
};

class CharacterPurchasingDataManager final : public Singleton<CharacterPurchasingDataManager> {
public:
    Engine::Ref<CharacterPurchasingConfig> Config() const;

    CharacterPrice GetPurchasingPriceForCharacter(eCars character) const;

private:
    void Initialize() override;

    Engine::Owned<CharacterPurchasingConfig> m_Config;
};
