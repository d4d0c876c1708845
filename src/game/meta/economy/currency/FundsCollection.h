#pragma once

#include <vector>

#include "game/meta/economy/currency/Funds.h"

namespace TavixStudios::VirtualCurrencies {

/// A value made of several currencies. A balance of a currency not yet held is taken in as it is, without any event.
class FundsCollection {
public:
    FundsCollection() = default;
    explicit FundsCollection(const std::vector<Funds>& funds);

    /// Adds to what is held.
    void SetFunds(const Funds& funds);
    void GiveCurrency(std::string_view giveLocation, const Funds& funds);
    void GiveCurrency(std::string_view giveLocation, const FundsCollection& funds);
    void SpendCurrency(std::string_view productID, const Funds& funds, int quantityOfItemPurchased);
    void SpendCurrency(std::string_view productID, const FundsCollection& funds, int quantityOfItemPurchased);

    /// Null for a currency that is not held.
    Funds* GetType(eCurrencies currency);
    float GetAmount(eCurrencies currency) const;
    /// Only for a currency that is held.
    void SetAmount(eCurrencies currency, int amount);

    auto begin() const { return m_Funds.begin(); }
    auto end() const { return m_Funds.end(); }

private:
    std::vector<Funds> m_Funds;
};

}  // namespace TavixStudios::VirtualCurrencies
