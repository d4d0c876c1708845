/*
 * Keeps the balance of one currency and announces its changes. With a key, each read goes back to
 * the saves and each change is written there; without one, m_Amount alone holds the value. A grant
 * or a spend reloads, clamps, saves and reports, and only then raises AmountChanged, so that
 * subscribers read the new balance.
 */
#include "game/meta/economy/currency/Funds.h"

#include "core/logging/Detavix.h"
#include "persistence/save/SaveManager.h"
#include "telemetry/front/TavixTelemetry.h"

using namespace Engine;

namespace TavixStudios::VirtualCurrencies {
namespace {

constexpr std::string_view kLogTag = "VirtualCurrencyFunds";
constexpr float kMaxTotalAmountSpent = 2147483648.0f;

}  // namespace

template <class T>
float Funds<T>::Load(const std::string& key, float defaultValue) {
    AddEncryptedKey(key);
    return SaveManager::Instance()->Load(key, defaultValue);
}

template <class T>
void Funds<T>::Save(const std::string& key, float value) {
    AddEncryptedKey(key);
    SaveManager::Instance()->Save(key, value);
}

template <class T>
void Funds<T>::AddEncryptedKey(const std::string& key) {
    SaveManager::Instance()->AddEncryptedKey(key);
}

template <class T>
Funds<T>::Funds(std::string_view key, std::string_view totalAmountSpentKeySuffix) {
    if (key.empty()) return;
    m_Key = fmt::format("{0}.{1}", key, CurrencyName(T::Id));
    m_Amount = Load(m_Key, 0);

    if (totalAmountSpentKeySuffix.empty()) return;
    // Unlike m_Key this carries no currency name, so key and suffix together must differ between
    // balances.
    m_TotalAmountSpentKey = fmt::format("{0}.{1}", key, totalAmountSpentKeySuffix);
    m_TotalAmountSpent = Load(m_TotalAmountSpentKey, 0);
}

// The limits apply to the returned value and nothing is written back: a saved 150 with a maximum
// of 100 reads as 100 and stays 150 in the saves until the next change.
template <class T>
float Funds<T>::GetAmount() {
    if (!m_Key.empty()) m_Amount = Load(m_Key, 0);
    return Clamped(m_Amount);
}

// Replaces the balance without counting it as given or spent: no log, no telemetry, no change to
// the total. The event is raised even when the value stays the same.
template <class T>
void Funds<T>::SetAmount(float amount) {
    m_Amount = Clamped(amount);
    if (!m_Key.empty()) Save(m_Key, m_Amount);
    m_AmountChanged(this);
}

// A grant or a spend builds on what the saves hold now rather than on the amount last read, so that a balance the
// cloud brought back is not overwritten.
template <class T>
void Funds<T>::GiveCurrency(std::string_view giveLocation, float amountGiven) {
    const char* name = CurrencyName(T::Id);
    if (amountGiven <= 0) {
        Detavix::LogWarningFormat(
            kLogTag, "Cannot give a negative (or zero) amount of currency. Currency in reference: {0}", name);
    }
    // With 100 held and a maximum of 120, a grant of 50 gives 120, while the log and telemetry
    // still report 50.
    m_Amount = Clamped(GetAmount() + amountGiven);
    if (!m_Key.empty()) Save(m_Key, m_Amount);

    Detavix::LogFormat(kLogTag,
                       "<color=orange> Message Sent, CURRENCY GIVEN. Fund Type: </color> {0}.{1}<color=orange> | "
                       "Amount Given: </color>{2}",
                       name, giveLocation, amountGiven);
    SWRVEGiveCurrency(giveLocation, amountGiven);
    TavixTelemetry::LogEvent(fmt::format("{0}{1}.{2}", name, GIVEN_CURRENCY_NAMED_EVENT, giveLocation),
                             {{"Amount", ToText(amountGiven)}});
    m_AmountChanged(this);
}

template <class T>
void Funds<T>::SpendCurrency(std::string_view productID, float amountSpent, int quantityOfItemPurchased,
                             int numberOfDecimalsInCurrency) {
    const char* name = CurrencyName(T::Id);
    // amountSpent is the price of one item: 3 items at 50 take 150, so 100 held becomes -50 unless
    // the minimum is higher. The total spent grows by the full 150 even where the balance is
    // clamped.
    const float spent = static_cast<float>(quantityOfItemPurchased) * amountSpent;
    if (spent <= 0) {
        Detavix::LogWarningFormat(
            kLogTag, "Cannot spend a negative (or zero) amount of currency. Currency in reference: {0}", name);
    }
    m_Amount = Clamped(GetAmount() - spent);
    m_TotalAmountSpent = std::clamp(m_TotalAmountSpent + spent, 0.0f, kMaxTotalAmountSpent);
    if (!m_Key.empty()) Save(m_Key, m_Amount);
    if (!m_TotalAmountSpentKey.empty()) Save(m_TotalAmountSpentKey, m_TotalAmountSpent);

    // Without a product the spend still changes the balance and the total; only the log and the
    // report are left out.
    if (!productID.empty()) {
        Detavix::LogFormat(
            kLogTag,
            "<color=green> Message Sent, CURRENCY SPENT. ProductID: </color>{0}<color=green> | Funds Type: </color>{1}"
            "<color=green> | Amount Spent: </color>{2}",
            productID, name, spent);
        SWRVESpendCurrency(productID, amountSpent, quantityOfItemPurchased, numberOfDecimalsInCurrency);
    }
    m_AmountChanged(this);
}

template <class T>
std::string Funds<T>::ToString() {
    return Format("Funds (Amount={0}, CurrencyType={1}, Key={2}, MaxAmount={3}, MinAmount={4})", GetAmount(),
                  CurrencyName(T::Id), m_Key, m_MaxAmount, m_MinAmount);
}

// The member bodies are in this source file and the header declares these instances extern, so
// another currency needs a line in both places, or its users will not link.
template class Funds<SoftCurrency>;
template class Funds<HardCurrency>;
template class Funds<Fuel>;

}  // namespace TavixStudios::VirtualCurrencies
