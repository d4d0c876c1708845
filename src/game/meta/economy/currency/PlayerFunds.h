#pragma once

#include <string_view>

#include "engine/base/Callback.h"
#include "game/meta/economy/currency/Currencies.h"

/// The player's three balances, in whole numbers. Spending checks nothing: ask GetAmount first.
namespace PlayerFunds {

int GetAmount(eCurrencies currency);
void SetAmount(eCurrencies currency, int newValue);
/// The location names the source, and becomes part of a telemetry event's name.
void GiveCurrency(eCurrencies currency, std::string_view location, int amount);
void SpendCurrency(eCurrencies currency, std::string_view productID, int amount, int quantityOfItemsPurchased = 1);
void AddValueChanged(eCurrencies currency, const Engine::Action<>& changedCallback);
void RemoveValueChanged(eCurrencies currency, const Engine::Action<>& changedCallback);

template <class T>
int GetAmount() {
    return GetAmount(T::Id);
}
template <class T>
void SetAmount(int newValue) {
    SetAmount(T::Id, newValue);
}
template <class T>
void GiveCurrency(std::string_view location, int amount) {
    GiveCurrency(T::Id, location, amount);
}
template <class T>
void SpendCurrency(std::string_view productID, int amount, int quantityOfItemsPurchased = 1) {
    SpendCurrency(T::Id, productID, amount, quantityOfItemsPurchased);
}
template <class T>
void AddValueChanged(const Engine::Action<>& changedCallback) {
    AddValueChanged(T::Id, changedCallback);
}
template <class T>
void RemoveValueChanged(const Engine::Action<>& changedCallback) {
    RemoveValueChanged(T::Id, changedCallback);
}

}  // namespace PlayerFunds
