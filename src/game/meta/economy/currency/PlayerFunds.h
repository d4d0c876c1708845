#pragma once

#include <map>
#include <string_view>

#include "game/meta/economy/currency/Funds.h"

/// The player's three balances, in whole numbers. Spending checks nothing: ask GetAmount first.
namespace PlayerFunds {

using TavixStudios::VirtualCurrencies::IFunds;

inline constexpr const char* HARD_CURRENCY_KEY = "HARD_CURRENCY_COUNT";
inline constexpr const char* SOFT_CURRENCY_KEY = "SOFT_CURRENCY_COUNT";
inline constexpr const char* FUEL_KEY = "FUEL_CURRENCY_COUNT";

/// Turns a configured currency into the type the front takes. A marker type is known by its Id, so each
/// currency maps onto its own type's Id.
inline const std::map<eCurrencies, eCurrencies> CurrencyTypesLookup = {
    {eCurrencies::SOFT_CURRENCY, SoftCurrency::Id},
    {eCurrencies::HARD_CURRENCY, HardCurrency::Id},
    {eCurrencies::FUEL, Fuel::Id},
};

/// Truncated toward zero, and held to the range of int.
int GetAmount(eCurrencies currencyType);
void SetAmount(eCurrencies currencyType, int newValue);
/// The location names the source, and becomes part of a telemetry event's name.
void GiveCurrency(eCurrencies currencyType, std::string_view location, int amount);
void SpendCurrency(eCurrencies currencyType, std::string_view productID, int amount, int quantityOfItemsPurchased = 1);
void AddValueChanged(eCurrencies currencyType, const IFunds::ChangedCallback& changedCallback);
void RemoveValueChanged(eCurrencies currencyType, const IFunds::ChangedCallback& changedCallback);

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
void AddValueChanged(const IFunds::ChangedCallback& changedCallback) {
    AddValueChanged(T::Id, changedCallback);
}
template <class T>
void RemoveValueChanged(const IFunds::ChangedCallback& changedCallback) {
    RemoveValueChanged(T::Id, changedCallback);
}

}  // namespace PlayerFunds
