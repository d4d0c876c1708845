/*
 * Holds three amounts in an array indexed by currency. Giving and spending both go through
 * SetAmount, so each of them notifies the subscribers, even when the amount stays the same.
 */
#include "game/meta/economy/counters/ManualCurrencyUpdater.h"

using namespace Engine;
using TavixStudios::VirtualCurrencies::IFunds;

ENGINE_CLASS(CurrencyUpdater, Component);
ENGINE_CLASS(ManualCurrencyUpdater, CurrencyUpdater);

int ManualCurrencyUpdater::GetAmount(eCurrencies currency) const {
    // A currency whose value is outside 0 to 2 makes at() throw std::out_of_range.
    return m_Currencies.at(static_cast<size_t>(currency));
}

void ManualCurrencyUpdater::SetAmount(eCurrencies currency, int newValue) {
    m_Currencies.at(static_cast<size_t>(currency)) = newValue;
    TriggerValueChanged();
}

void ManualCurrencyUpdater::AddValueChanged(eCurrencies currency, const IFunds::ChangedCallback& changedCallback) {
    m_ValueChanged.Add(changedCallback);
}

void ManualCurrencyUpdater::RemoveValueChanged(eCurrencies currency, const IFunds::ChangedCallback& changedCallback) {
    m_ValueChanged.Remove(changedCallback);
}

void ManualCurrencyUpdater::GiveCurrency(eCurrencies currency, std::string_view location, int amount) {
    SetAmount(currency, GetAmount(currency) + amount);
}

void ManualCurrencyUpdater::SpendCurrency(eCurrencies currency, std::string_view productID, int amount, int quantity) {
    // Spending stops at zero: 50 taken from 30 leaves 0. The product and the quantity play no
    // part.
    SetAmount(currency, std::max(0, GetAmount(currency) - amount));
}
