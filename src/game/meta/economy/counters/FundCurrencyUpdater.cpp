/*
 * Forwards every call with its arguments unchanged to the static functions of PlayerFunds. It
 * keeps no state, so several of these updaters work on the same balances.
 */
#include "game/meta/economy/counters/FundCurrencyUpdater.h"

#include "game/meta/economy/currency/PlayerFunds.h"

using namespace Engine;
using TavixStudios::VirtualCurrencies::IFunds;

ENGINE_CLASS(FundCurrencyUpdater, CurrencyUpdater);

int FundCurrencyUpdater::GetAmount(eCurrencies currency) const {
    return PlayerFunds::GetAmount(currency);
}

void FundCurrencyUpdater::SetAmount(eCurrencies currency, int newValue) {
    PlayerFunds::SetAmount(currency, newValue);
}

// The subscription is handed to PlayerFunds and no record of it is kept here, so the subscriber
// has to remove it with the same currency and callback, as CurrencyCounter does in OnDestroy.
void FundCurrencyUpdater::AddValueChanged(eCurrencies currency, const IFunds::ChangedCallback& changedCallback) {
    PlayerFunds::AddValueChanged(currency, changedCallback);
}

void FundCurrencyUpdater::RemoveValueChanged(eCurrencies currency, const IFunds::ChangedCallback& changedCallback) {
    PlayerFunds::RemoveValueChanged(currency, changedCallback);
}

void FundCurrencyUpdater::GiveCurrency(eCurrencies currency, std::string_view location, int amount) {
    PlayerFunds::GiveCurrency(currency, location, amount);
}

void FundCurrencyUpdater::SpendCurrency(eCurrencies currency, std::string_view productID, int amount, int quantity) {
    PlayerFunds::SpendCurrency(currency, productID, amount, quantity);
}
