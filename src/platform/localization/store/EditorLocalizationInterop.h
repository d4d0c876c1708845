#pragma once

#include "engine/base/Event.h"
#include "platform/localization/store/StoreLocale.h"

/// A fixed store account, for tools that run without a device.
class EditorLocalizationInterop {
public:
    static std::string GetCountryCode() { return "CA"; }
    static std::string GetCurrencyCode() { return "CAD"; }
    static std::string FormatCurrencyString(double value) { return StoreLocale::DefaultCurrencyStringFormatter(value); }

    void Initialize() const {
        CountryCodeChanged.Raise(GetCountryCode());
        CurrencyCodeChanged.Raise(GetCurrencyCode());
    }

    Engine::Event<const std::string&> CountryCodeChanged;
    Engine::Event<const std::string&> CurrencyCodeChanged;
};
