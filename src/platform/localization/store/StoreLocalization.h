#pragma once

#include "engine/base/Event.h"
#include "platform/localization/store/StoreLocale.h"

/// Holds the store's locale. It is unknown at each launch, until the app-store connection is ready.
namespace StoreLocalization {

inline constexpr std::string_view UNKNOWN_COUNTRY_CODE = "XX";
inline constexpr std::string_view UNKNOWN_CURRENCY_CODE = "XXX";

/// A load hook.
void Initialize();
/// Asks for both codes again, since the player may have changed accounts while away.
void Refresh();

/// The extension's codes in upper case, or the unknown ones.
std::string GetCurrentCountryCode();
std::string GetCurrentCurrencyCode();
/// Handlers of the extension's changes: an empty code or the current one changes nothing.
void RefreshCountryCode(const std::string& countryCode);
void RefreshCurrencyCode(const std::string& currencyCode);
/// Makes a new record of the latest codes, and announces it.
void UpdateLocalizationInformation();
/// Prices in the account's currency, through the store's extension.
StoreLocale::CurrencyStringFormatter GetCurrencyStringFormatter();
StoreLocale Locale();
Engine::Event<const StoreLocale&>& LocaleChanged();

std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);

}  // namespace StoreLocalization
