/*
 * Gives whole-number access to the player's saved balances, one per currency. Each function finds
 * its balance through Balance and converts between int and the float that Funds works with; Funds
 * does the saving, clamping and notifying.
 */
#include "game/meta/economy/currency/PlayerFunds.h"

#include <map>
#include <memory>

#include "engine/base/AppState.h"

using namespace TavixStudios::VirtualCurrencies;

namespace PlayerFunds {
namespace {

/// Built on first use, each balance loading its saved amount.
struct Balances {
    // A currency must be added here before it is asked for, or Balance throws std::out_of_range.
    // No suffix for the total spent is passed, so that total is not saved.
    Balances() {
        m_currencies.emplace(HardCurrency::Id, std::make_unique<Funds<HardCurrency>>(HARD_CURRENCY_KEY));
        m_currencies.emplace(SoftCurrency::Id, std::make_unique<Funds<SoftCurrency>>(SOFT_CURRENCY_KEY));
        m_currencies.emplace(Fuel::Id, std::make_unique<Funds<Fuel>>(FUEL_KEY));
    }
    std::map<eCurrencies, std::unique_ptr<IFunds>> m_currencies;
};

IFunds& Balance(eCurrencies currencyType) {
    return *Engine::AppState<Balances>().m_currencies.at(currencyType);
}

}  // namespace

int GetAmount(eCurrencies currencyType) {
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, which holds both int limits exactly, because converting a float outside
    // the range of int is undefined. 3000000000 becomes 2147483647, and 12.7 becomes 12.
    return static_cast<int>(std::clamp<double>(Balance(currencyType).GetAmount(), Limits::min(), Limits::max()));
}

void SetAmount(eCurrencies currencyType, int newValue) {
    Balance(currencyType).SetAmount(static_cast<float>(newValue));
}

void GiveCurrency(eCurrencies currencyType, std::string_view location, int amount) {
    Balance(currencyType).GiveCurrency(location, static_cast<float>(amount));
}

void SpendCurrency(eCurrencies currencyType, std::string_view productID, int amount, int quantityOfItemsPurchased) {
    Balance(currencyType).SpendCurrency(productID, static_cast<float>(amount), quantityOfItemsPurchased, 0);
}

// The callback runs after each set, grant or spend, once the new balance is saved.
void AddValueChanged(eCurrencies currencyType, const IFunds::ChangedCallback& changedCallback) {
    Balance(currencyType).AmountChanged().Add(changedCallback);
}

void RemoveValueChanged(eCurrencies currencyType, const IFunds::ChangedCallback& changedCallback) {
    Balance(currencyType).AmountChanged().Remove(changedCallback);
}

}  // namespace PlayerFunds
