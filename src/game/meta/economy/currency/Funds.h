#pragma once

#include <algorithm>
#include <limits>
#include <string>

#include "engine/base/Event.h"
#include "game/meta/economy/currency/Currencies.h"

namespace TavixStudios::VirtualCurrencies {

/// The balance of one currency, whatever the currency.
class IFunds {
public:
    /// Told which balance changed, or nothing when the amounts are not balances (a hand-set updater).
    using ChangedCallback = Engine::Action<IFunds*>;

    virtual ~IFunds() = default;

    /// Subscribers are called in the order they came.
    virtual Engine::Event<IFunds*>& AmountChanged() = 0;
    virtual eCurrencies CurrencyType() const = 0;
    virtual float MaxAmount() const = 0;
    virtual void SetMaxAmount(float amount) = 0;
    virtual float MinAmount() const = 0;
    virtual void SetMinAmount(float amount) = 0;
    virtual float TotalAmountSpent() const = 0;
    /// The balance is not checked, and can go below zero.
    virtual void SpendCurrency(std::string_view productID, float amountSpent, int quantityOfItemPurchased,
                               int numberOfDecimalsInCurrency) = 0;
    /// Raises AmountChanged even for an amount of 0.
    virtual void GiveCurrency(std::string_view giveLocation, float amountGiven) = 0;
    virtual void SetAmount(float amount) = 0;
    virtual float GetAmount() = 0;
};

/// The balance of the currency T. With a key it lives in the secure saves, and without one in memory.
template <class T>
class Funds final : public IFunds {
public:
    static constexpr const char* GIVEN_CURRENCY_NAMED_EVENT = "Delivered";

    explicit Funds(std::string_view key = {}, std::string_view totalAmountSpentKeySuffix = {});

    const std::string& Key() const { return m_Key; }
    const std::string& TotalAmountSpentKey() const { return m_TotalAmountSpentKey; }

    Engine::Event<IFunds*>& AmountChanged() override { return m_AmountChanged; }
    eCurrencies CurrencyType() const override { return m_CurrencyType; }
    float MaxAmount() const override { return m_MaxAmount; }
    void SetMaxAmount(float amount) override { m_MaxAmount = amount; }
    float MinAmount() const override { return m_MinAmount; }
    void SetMinAmount(float amount) override { m_MinAmount = amount; }
    float TotalAmountSpent() const override { return m_TotalAmountSpent; }
    void SpendCurrency(std::string_view productID, float amountSpent, int quantityOfItemPurchased = 1,
                       int numberOfDecimalsInCurrency = 0) override;
    void GiveCurrency(std::string_view giveLocation, float amountGiven) override;
    void SetAmount(float amount) override;
    /// Always what the saves hold now, so a value that came from the cloud is seen at once.
    float GetAmount() override;

    std::string ToString();

    // Where the flow of currency would be reported to an engagement service. None is used.
    void SWRVEGiveCurrency(std::string_view giveLocation, float amountGiven) {}
    void SWRVESpendCurrency(std::string_view productID, float amountSpent, int quantityOfItemPurchased,
                            int numberOfDecimalsInCurrency) {}

private:
    // The secure saves. A key is registered at every use, since resetting the saves can unregister it.
    static float Load(const std::string& key, float defaultValue);
    static void Save(const std::string& key, float value);
    static void AddEncryptedKey(const std::string& key);

    float Clamped(float amount) const { return std::clamp(amount, m_MinAmount, m_MaxAmount); }

    Engine::Event<IFunds*> m_AmountChanged;
    eCurrencies m_CurrencyType = T::Id;
    float m_Amount = 0;
    float m_MaxAmount = std::numeric_limits<float>::max();
    float m_MinAmount = std::numeric_limits<float>::lowest();
    float m_TotalAmountSpent = 0;
    std::string m_Key;
    std::string m_TotalAmountSpentKey;
};

extern template class Funds<SoftCurrency>;
extern template class Funds<HardCurrency>;
extern template class Funds<Fuel>;

}  // namespace TavixStudios::VirtualCurrencies
