#pragma once

#include <map>
#include <memory>
#include <ranges>
#include <vector>

#include "game/meta/economy/currency/Funds.h"

namespace TavixStudios::VirtualCurrencies {

/// A value made of several currencies, one balance each. A balance of a currency not yet held is taken in itself,
/// without any event; later ones of that currency add to it.
class FundsCollection {
public:
    using FundsPointer = std::shared_ptr<IFunds>;

    FundsCollection() = default;
    explicit FundsCollection(const std::vector<FundsPointer>& funds);

    /// Adds to what is held.
    void SetFunds(const std::vector<FundsPointer>& funds);
    void SetFunds(const FundsPointer& funds);
    void GiveCurrency(std::string_view giveLocation, const FundsPointer& funds);
    void GiveCurrency(std::string_view giveLocation, const FundsCollection& funds);
    void SpendCurrency(std::string_view productID, const FundsPointer& funds, int quantityOfItemPurchased);
    void SpendCurrency(std::string_view productID, const FundsCollection& funds, int quantityOfItemPurchased);

    /// Null for a currency that is not held.
    template <class T>
    IFunds* GetType() const {
        return GetType(T::Id);
    }
    /// 0 for a currency that is not held.
    template <class T>
    float GetAmount() const {
        IFunds* held = GetType(T::Id);
        return held ? held->GetAmount() : 0.0f;
    }
    /// Only for a currency that is held.
    template <class T>
    void SetAmount(int amount) {
        if (IFunds* held = GetType(T::Id)) held->SetAmount(static_cast<float>(amount));
    }

    /// The balances held, by currency.
    auto begin() const { return std::views::values(m_CurrencyFundsMap).begin(); }
    auto end() const { return std::views::values(m_CurrencyFundsMap).end(); }

private:
    IFunds* GetType(eCurrencies currency) const;

    std::map<eCurrencies, FundsPointer> m_CurrencyFundsMap;
};

}  // namespace TavixStudios::VirtualCurrencies
