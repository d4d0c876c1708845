/*
 * Lets a counter read, change and watch amounts without knowing what holds them.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/meta/economy/currency/Funds.h"

/// Where a counter takes its amount from.
class CurrencyUpdater : public Engine::Component {
public:
    virtual int GetAmount(eCurrencies currency) const = 0;
    virtual void SetAmount(eCurrencies currency, int newValue) = 0;
    // The callback's pointer can be null, as it is from ManualCurrencyUpdater, so a subscriber
    // should read the new amount through GetAmount. Removal takes an equal callback.
    virtual void AddValueChanged(eCurrencies currency,
                                 const TavixStudios::VirtualCurrencies::IFunds::ChangedCallback& changedCallback) = 0;
    virtual void RemoveValueChanged(
        eCurrencies currency, const TavixStudios::VirtualCurrencies::IFunds::ChangedCallback& changedCallback) = 0;
    virtual void GiveCurrency(eCurrencies currency, std::string_view location, int amount) = 0;
    virtual void SpendCurrency(eCurrencies currency, std::string_view productID, int amount, int quantity) = 0;
};
