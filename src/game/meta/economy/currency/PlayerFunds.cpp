#include "game/meta/economy/currency/PlayerFunds.h"

#include "game/meta/economy/currency/Funds.h"

using TavixStudios::VirtualCurrencies::Funds;

namespace PlayerFunds {
namespace {

constexpr std::string_view SOFT_CURRENCY_KEY = "SOFT_CURRENCY_COUNT";
constexpr std::string_view HARD_CURRENCY_KEY = "HARD_CURRENCY_COUNT";
constexpr std::string_view FUEL_KEY = "FUEL_CURRENCY_COUNT";

struct Balances {
    std::array<Funds, 3> byCurrency{Funds(SoftCurrency::Id, SOFT_CURRENCY_KEY),
                                    Funds(HardCurrency::Id, HARD_CURRENCY_KEY), Funds(Fuel::Id, FUEL_KEY)};
};

Funds& Balance(eCurrencies currency) {
    return Engine::AppState<Balances>().byCurrency.at(static_cast<size_t>(currency));
}

}  // namespace

int GetAmount(eCurrencies currency) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(Balance(currency).GetAmount(), Limits::min(), Limits::max()));
}

void SetAmount(eCurrencies currency, int newValue) {
    Balance(currency).SetAmount(static_cast<float>(newValue));
}

void GiveCurrency(eCurrencies currency, std::string_view location, int amount) {
    Balance(currency).GiveCurrency(location, static_cast<float>(amount));
}

void SpendCurrency(eCurrencies currency, std::string_view productID, int amount, int quantityOfItemsPurchased) {
    Balance(currency).SpendCurrency(productID, static_cast<float>(amount), quantityOfItemsPurchased);
}

void AddValueChanged(eCurrencies currency, const Engine::Action<>& changedCallback) {
    Balance(currency).AmountChanged.Add(changedCallback);
}

void RemoveValueChanged(eCurrencies currency, const Engine::Action<>& changedCallback) {
    Balance(currency).AmountChanged.Remove(changedCallback);
}

}  // namespace PlayerFunds
