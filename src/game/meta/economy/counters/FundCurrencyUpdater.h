/*
 * Connects counters to the balances that outlive any one screen, and has no fields of its own.
 */
#pragma once

#include "game/meta/economy/counters/CurrencyUpdater.h"

/// The player's balances.
class FundCurrencyUpdater final : public CurrencyUpdater {
public:
    int GetAmount(eCurrencies currency) const override;
    void SetAmount(eCurrencies currency, int newValue) override;
    // The currency is passed on together with the callback, whereas ManualCurrencyUpdater ignores
    // it and notifies its subscribers of any change.
    void AddValueChanged(eCurrencies currency,
                         const TavixStudios::VirtualCurrencies::IFunds::ChangedCallback& changedCallback) override;
    void RemoveValueChanged(eCurrencies currency,
                            const TavixStudios::VirtualCurrencies::IFunds::ChangedCallback& changedCallback) override;
    void GiveCurrency(eCurrencies currency, std::string_view location, int amount) override;
    void SpendCurrency(eCurrencies currency, std::string_view productID, int amount, int quantity) override;
};
