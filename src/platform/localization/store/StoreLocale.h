/*
 * Bundles an account's two codes with the function that formats its prices. The members have no
 * setters, so a change of account is expressed by a new object.
 */
#pragma once

#include <string>

#include "engine/base/Format.h"

/// The country and currency of the player's app-store account.
class StoreLocale {
public:
    using CurrencyStringFormatter = std::string (*)(double value);

    // A null formatter is replaced by the default, so FormatCurrencyString can call the pointer
    // without a check.
    StoreLocale(std::string countryCode, std::string currencyCode, CurrencyStringFormatter formatter = nullptr)
        : m_CountryCode(std::move(countryCode)),
          m_CurrencyCode(std::move(currencyCode)),
          m_CurrencyStringFormatter(formatter ? formatter : &DefaultCurrencyStringFormatter) {}

    // The currency format follows the current culture; the stored currency code plays no part.
    static std::string DefaultCurrencyStringFormatter(double value) {
        return Engine::Format(Engine::Culture::Current(), "{0:C}", value);
    }

    const std::string& CountryCode() const { return m_CountryCode; }
    const std::string& CurrencyCode() const { return m_CurrencyCode; }
    std::string FormatCurrencyString(double value) const { return m_CurrencyStringFormatter(value); }

private:
    std::string m_CountryCode;
    std::string m_CurrencyCode;
    CurrencyStringFormatter m_CurrencyStringFormatter;
};
