#pragma once

#include <limits>
#include <string>

#include "engine/base/Event.h"
#include "game/meta/economy/currency/Currencies.h"

namespace TavixStudios::VirtualCurrencies {

/// The balance of one currency. With a key it lives in the secure saves, and without one in memory.
class Funds {
public:
    explicit Funds(eCurrencies currency, std::string_view key = {}, std::string_view totalAmountSpentKeySuffix = {});

    eCurrencies CurrencyType() const { return m_CurrencyType; }
    const std::string& Key() const { return m_Key; }
    const std::string& TotalAmountSpentKey() const { return m_TotalAmountSpentKey; }
    float TotalAmountSpent() const { return m_TotalAmountSpent; }

    /// Always what the saves hold now, so a value that came from the cloud is seen at once.
    float GetAmount() const;
    void SetAmount(float amount);
    /// Raises AmountChanged even for an amount of 0.
    void GiveCurrency(std::string_view giveLocation, float amountGiven);
    /// The balance is not checked, and can go below zero.
    void SpendCurrency(std::string_view productID, float amountSpent, int quantityOfItemPurchased = 1);

    std::string ToString() const;

    float MaxAmount = std::numeric_limits<float>::max();
    float MinAmount = std::numeric_limits<float>::lowest();
    Engine::Event<> AmountChanged;

private:
    float StoredAmount() const;
    void Store(float amount);

    eCurrencies m_CurrencyType;
    float m_Amount = 0;  // the balance while there is no key
    float m_TotalAmountSpent = 0;
    std::string m_Key;
    std::string m_TotalAmountSpentKey;
};

}  // namespace TavixStudios::VirtualCurrencies
