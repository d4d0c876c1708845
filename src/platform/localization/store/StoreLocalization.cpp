/*
 * Keeps the current store locale and tells listeners when it changes. Codes arrive through the
 * interop's events or are fetched by Refresh; either way they go into the last known codes, from
 * which UpdateLocalizationInformation builds and announces a new locale. Initialize must run
 * before the events can reach this code.
 */
#include "platform/localization/store/StoreLocalization.h"

#include "engine/base/AppState.h"
#include "engine/base/Strings.h"
#include "platform/localization/Localization.h"
#include "platform/localization/store/AndroidLocalizationInterop.h"

namespace StoreLocalization {
namespace {

namespace Interop = AndroidLocalizationInterop;

// The last codes are the input for the next locale, while `locale` is what was last announced.
// Until the first update it has the default formatter.
struct State {
    StoreLocale locale{std::string(UNKNOWN_COUNTRY_CODE), std::string(UNKNOWN_CURRENCY_CODE)};
    std::string lastCountryCode{UNKNOWN_COUNTRY_CODE};
    std::string lastCurrencyCode{UNKNOWN_CURRENCY_CODE};
    Engine::Event<const StoreLocale&> localeChanged;
};

State& Current() {
    return Engine::AppState<State>();
}

std::string UpperCaseOr(const std::string& code, std::string_view unknown) {
    return Engine::Strings::ToUpper(code.empty() ? unknown : code);
}

}  // namespace

void Initialize() {
    // The handlers are attached before the interop starts, so they are in place when it reports
    // the codes. Removing first prevents double handling on a repeated call.
    Interop::CountryCodeChanged().Remove(&RefreshCountryCode);
    Interop::CountryCodeChanged().Add(&RefreshCountryCode);
    Interop::CurrencyCodeChanged().Remove(&RefreshCurrencyCode);
    Interop::CurrencyCodeChanged().Add(&RefreshCurrencyCode);
    Interop::Initialize();
}

void Refresh() {
    State& state = Current();
    // Both codes are stored before the comparison, so a change of both raises one event.
    state.lastCountryCode = GetCurrentCountryCode();
    state.lastCurrencyCode = GetCurrentCurrencyCode();
    if (state.locale.CountryCode() != state.lastCountryCode || state.locale.CurrencyCode() != state.lastCurrencyCode) {
        UpdateLocalizationInformation();
    }
}

std::string GetCurrentCountryCode() {
    return UpperCaseOr(Interop::GetCountryCode(), UNKNOWN_COUNTRY_CODE);
}

std::string GetCurrentCurrencyCode() {
    return UpperCaseOr(Interop::GetCurrencyCode(), UNKNOWN_CURRENCY_CODE);
}

// Codes from the ready notification are kept as the extension reports them.
void RefreshCountryCode(const std::string& countryCode) {
    State& state = Current();
    // An empty code keeps the previous one. Since country and currency arrive separately, a first
    // report of "CA" and "CAD" announces two locales: "CA" with the old currency, then "CA" with
    // "CAD".
    if (countryCode.empty() || state.locale.CountryCode() == countryCode) return;
    state.lastCountryCode = countryCode;
    UpdateLocalizationInformation();
}

void RefreshCurrencyCode(const std::string& currencyCode) {
    State& state = Current();
    if (currencyCode.empty() || state.locale.CurrencyCode() == currencyCode) return;
    state.lastCurrencyCode = currencyCode;
    UpdateLocalizationInformation();
}

void UpdateLocalizationInformation() {
    State& state = Current();
    // The locale is replaced before the event, so a handler that calls Locale() gets the new one.
    state.locale = StoreLocale(state.lastCountryCode, state.lastCurrencyCode, GetCurrencyStringFormatter());
    state.localeChanged.Raise(state.locale);
}

StoreLocale::CurrencyStringFormatter GetCurrencyStringFormatter() {
    return &Interop::FormatCurrencyString;
}

// Returns a copy, which later updates don't change.
StoreLocale Locale() {
    return Current().locale;
}

Engine::Event<const StoreLocale&>& LocaleChanged() {
    return Current().localeChanged;
}

std::string GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    return Tavix::Localization::GetText(key, defaultValue);
}

}  // namespace StoreLocalization
