#include "game/meta/economy/currency/FundsCollection.h"

namespace TavixStudios::VirtualCurrencies {

FundsCollection::FundsCollection(const std::vector<Funds>& funds) {
    for (const Funds& each : funds) SetFunds(each);
}

void FundsCollection::SetFunds(const Funds& funds) {
    if (Funds* held = GetType(funds.CurrencyType())) {
        held->SetAmount(held->GetAmount() + funds.GetAmount());
    } else {
        m_Funds.push_back(funds);
    }
}

void FundsCollection::GiveCurrency(std::string_view giveLocation, const Funds& funds) {
    if (Funds* held = GetType(funds.CurrencyType())) {
        held->GiveCurrency(giveLocation, funds.GetAmount());
    } else {
        m_Funds.push_back(funds);
    }
}

void FundsCollection::GiveCurrency(std::string_view giveLocation, const FundsCollection& funds) {
    for (const Funds& each : funds) GiveCurrency(giveLocation, each);
}

void FundsCollection::SpendCurrency(std::string_view productID, const Funds& funds, int quantityOfItemPurchased) {
    if (Funds* held = GetType(funds.CurrencyType())) {
        held->SpendCurrency(productID, funds.GetAmount(), quantityOfItemPurchased);
    } else {
        m_Funds.emplace_back(funds).SetAmount(-funds.GetAmount());
    }
}

void FundsCollection::SpendCurrency(std::string_view productID, const FundsCollection& funds,
                                    int quantityOfItemPurchased) {
    for (const Funds& each : funds) SpendCurrency(productID, each, quantityOfItemPurchased);
}

Funds* FundsCollection::GetType(eCurrencies currency) {
    const auto held = std::ranges::find(m_Funds, currency, &Funds::CurrencyType);
    return held != m_Funds.end() ? &*held : nullptr;
}

float FundsCollection::GetAmount(eCurrencies currency) const {
    const auto held = std::ranges::find(m_Funds, currency, &Funds::CurrencyType);
    return held != m_Funds.end() ? held->GetAmount() : 0.0f;
}

void FundsCollection::SetAmount(eCurrencies currency, int amount) {
    if (Funds* held = GetType(currency)) held->SetAmount(static_cast<float>(amount));
}

}  // namespace TavixStudios::VirtualCurrencies
