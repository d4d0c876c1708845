#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"

/// What the store's locale needs of the app-store connection, which fills it in. The desktop has no such connection.
struct StoreConnection {
    static StoreConnection& Get();

    Engine::Event<> Initialized;
    /// Of each product in order; some may be empty.
    Engine::Callback<std::vector<std::string>()> ProductCurrencyCodes;
};

/// Asks the store's native extension about the player's account.
namespace AndroidLocalizationInterop {

inline constexpr std::string_view UNKNOWN_CURRENCY_CODE = "XXX";
namespace ClassNames {
inline constexpr std::string_view KORVEL_PURCHASING_EXTENSIONS = "com.KorvelIAP.KorvelPurchasingExtensions";
}
namespace MethodNames {
inline constexpr std::string_view GET_COUNTRY_CODE = "GetCountryCode";
inline constexpr std::string_view FORMAT_CURRENCY_STRING = "FormatCurrencyString";
}  // namespace MethodNames
using ClassNames::KORVEL_PURCHASING_EXTENSIONS;

void Initialize();

/// Empty before Initialize and without the extension, whose errors are passed on.
std::string GetCountryCode();
/// That of the first product that has one, or "XXX".
std::string GetCurrencyCode();
std::string FormatCurrencyString(double value);

/// Reads both codes and raises both events, once the app-store connection is ready; then it stops listening.
void StoreInitialized();
void OnCountryCodeChanged(const std::string& code);
void OnCurrencyCodeChanged(const std::string& code);
Engine::Event<const std::string&>& CountryCodeChanged();
Engine::Event<const std::string&>& CurrencyCodeChanged();

}  // namespace AndroidLocalizationInterop
