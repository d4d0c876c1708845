/*
 * Merges balances into a map with one entry per currency. A null pointer is skipped, a held
 * currency passes the change to its balance, and a new one stores the given pointer, so that
 * caller and collection then share the object. The overloads for several balances apply the single
 * one in turn.
 */
#include "game/meta/economy/currency/FundsCollection.h"

namespace TavixStudios::VirtualCurrencies {

FundsCollection::FundsCollection(const std::vector<FundsPointer>& funds) {
    SetFunds(funds);
}

void FundsCollection::SetFunds(const std::vector<FundsPointer>& funds) {
    for (const FundsPointer& each : funds) SetFunds(each);
}

void FundsCollection::SetFunds(const FundsPointer& funds) {
    if (!funds) return;
    if (IFunds* held = GetType(funds->CurrencyType())) {
        // 30 held and 20 added give 50. Two balances of one currency in a list thus end up in the
        // first object, which changes for its other owners too.
        held->SetAmount(held->GetAmount() + funds->GetAmount());
    } else {
        m_CurrencyFundsMap.emplace(funds->CurrencyType(), funds);
    }
}

void FundsCollection::GiveCurrency(std::string_view giveLocation, const FundsPointer& funds) {
    if (!funds) return;
    if (IFunds* held = GetType(funds->CurrencyType())) {
        // Unlike SetFunds this goes through the balance's own grant, so it is logged and reported.
        held->GiveCurrency(giveLocation, funds->GetAmount());
    } else {
        m_CurrencyFundsMap.emplace(funds->CurrencyType(), funds);
    }
}

void FundsCollection::GiveCurrency(std::string_view giveLocation, const FundsCollection& funds) {
    const std::vector<FundsPointer> given(funds.begin(), funds.end());  // the collection may be this one
    for (const FundsPointer& each : given) GiveCurrency(giveLocation, each);
}

void FundsCollection::SpendCurrency(std::string_view productID, const FundsPointer& funds,
                                    int quantityOfItemPurchased) {
    if (!funds) return;
    if (IFunds* held = GetType(funds->CurrencyType())) {
        // The given amount is the price of one item: with 100 held, an amount of 20 and a quantity
        // of 3 leave 40.
        held->SpendCurrency(productID, funds->GetAmount(), quantityOfItemPurchased, 0);
    } else {
        funds->SetAmount(-funds->GetAmount());
        m_CurrencyFundsMap.emplace(funds->CurrencyType(), funds);
    }
}

void FundsCollection::SpendCurrency(std::string_view productID, const FundsCollection& funds,
                                    int quantityOfItemPurchased) {
    const std::vector<FundsPointer> spent(funds.begin(), funds.end());
    for (const FundsPointer& each : spent) SpendCurrency(productID, each, quantityOfItemPurchased);
}

// The pointer is borrowed from the map's shared_ptr, so callers must not delete it or count on it
// after the collection is gone.
IFunds* FundsCollection::GetType(eCurrencies currency) const {
    const auto held = m_CurrencyFundsMap.find(currency);
    return held != m_CurrencyFundsMap.end() ? held->second.get() : nullptr;
}

}  // namespace TavixStudios::VirtualCurrencies
