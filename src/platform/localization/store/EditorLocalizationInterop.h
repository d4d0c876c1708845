/*
 * Offers the store queries and events with constant answers, so code that listens for an account
 * can run without a store. Nothing is announced until Initialize is called.
 */
#pragma once

#include "engine/base/Event.h"
#include "platform/localization/store/StoreLocale.h"

/// A fixed store account, for tools that run without a device.
class EditorLocalizationInterop {
public:
    static constexpr std::string_view COUNTRY_CODE = "CA";
    static constexpr std::string_view CURRENCY_CODE = "CAD";

    static std::string GetCountryCode() { return std::string(COUNTRY_CODE); }
    static std::string GetCurrencyCode() { return std::string(CURRENCY_CODE); }
    static std::string FormatCurrencyString(double value) { return StoreLocale::DefaultCurrencyStringFormatter(value); }

    // Handlers must be added before this call, as the codes are raised only here. Each further
    // call raises them again.
    static void Initialize() {
        CountryCodeChanged.Raise(GetCountryCode());
        CurrencyCodeChanged.Raise(GetCurrencyCode());
    }

    static inline Engine::Event<const std::string&> CountryCodeChanged;
    static inline Engine::Event<const std::string&> CurrencyCodeChanged;
};
