#include "game/meta/economy/currency/Funds.h"

#include "core/logging/Detavix.h"
#include "persistence/save/SaveManager.h"
#include "telemetry/front/TavixTelemetry.h"

using namespace Engine;

namespace TavixStudios::VirtualCurrencies {
namespace {

constexpr std::string_view kLogTag = "VirtualCurrencyFunds";
constexpr float kMaxTotalAmountSpent = 2147483648.0f;

// A key is registered at every use, since resetting the saves can unregister it.
float LoadSecure(const std::string& key) {
    SaveManager::Instance()->AddEncryptedKey(key);
    return SaveManager::Instance()->Load(key, 0.0f);
}

void SaveSecure(const std::string& key, float value) {
    SaveManager::Instance()->AddEncryptedKey(key);
    SaveManager::Instance()->Save(key, value);
}

}  // namespace

Funds::Funds(eCurrencies currency, std::string_view key, std::string_view totalAmountSpentKeySuffix)
    : m_CurrencyType(currency) {
    if (key.empty()) return;
    m_Key = fmt::format("{}.{}", key, CurrencyName(currency));
    SaveManager::Instance()->AddEncryptedKey(m_Key);

    if (totalAmountSpentKeySuffix.empty()) return;
    m_TotalAmountSpentKey = fmt::format("{}.{}", key, totalAmountSpentKeySuffix);
    m_TotalAmountSpent = LoadSecure(m_TotalAmountSpentKey);
}

float Funds::StoredAmount() const {
    return m_Key.empty() ? m_Amount : LoadSecure(m_Key);
}

void Funds::Store(float amount) {
    m_Amount = std::clamp(amount, MinAmount, MaxAmount);
    if (!m_Key.empty()) SaveSecure(m_Key, m_Amount);
}

float Funds::GetAmount() const {
    return std::clamp(StoredAmount(), MinAmount, MaxAmount);
}

void Funds::SetAmount(float amount) {
    Store(amount);
    AmountChanged();
}

void Funds::GiveCurrency(std::string_view giveLocation, float amountGiven) {
    const char* name = CurrencyName(m_CurrencyType);
    if (amountGiven <= 0) {
        Detavix::LogWarningFormat(
            kLogTag, "Cannot give a negative (or zero) amount of currency. Currency in reference: {0}", name);
    }
    Store(StoredAmount() + amountGiven);

    Detavix::LogFormat(kLogTag,
                       "<color=orange> Message Sent, CURRENCY GIVEN. Fund Type: </color> {0}.{1}<color=orange> | "
                       "Amount Given: </color>{2}",
                       name, giveLocation, amountGiven);
    TavixTelemetry::LogEvent(fmt::format("{}Delivered.{}", name, giveLocation), {{"Amount", ToText(amountGiven)}});
    AmountChanged();
}

void Funds::SpendCurrency(std::string_view productID, float amountSpent, int quantityOfItemPurchased) {
    const char* name = CurrencyName(m_CurrencyType);
    const float spent = static_cast<float>(quantityOfItemPurchased) * amountSpent;
    if (spent <= 0) {
        Detavix::LogWarningFormat(
            kLogTag, "Cannot spend a negative (or zero) amount of currency. Currency in reference: {0}", name);
    }
    Store(StoredAmount() - spent);
    m_TotalAmountSpent = std::clamp(m_TotalAmountSpent + spent, 0.0f, kMaxTotalAmountSpent);
    if (!m_TotalAmountSpentKey.empty()) SaveSecure(m_TotalAmountSpentKey, m_TotalAmountSpent);

    if (!productID.empty()) {
        Detavix::LogFormat(
            kLogTag,
            "<color=green> Message Sent, CURRENCY SPENT. ProductID: </color>{0}<color=green> | Funds Type: </color>{1}"
            "<color=green> | Amount Spent: </color>{2}",
            productID, name, spent);
    }
    AmountChanged();
}

std::string Funds::ToString() const {
    return Format("Funds (Amount={0}, CurrencyType={1}, Key={2}, MaxAmount={3}, MinAmount={4})", GetAmount(),
                  CurrencyName(m_CurrencyType), m_Key, MaxAmount, MinAmount);
}

}  // namespace TavixStudios::VirtualCurrencies
