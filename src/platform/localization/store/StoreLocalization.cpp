#include "platform/localization/store/StoreLocalization.h"

#include "engine/base/AppState.h"
#include "engine/base/Strings.h"
#include "platform/localization/Localization.h"
#include "platform/localization/store/AndroidLocalizationInterop.h"

namespace StoreLocalization {
namespace {

namespace Interop = AndroidLocalizationInterop;

struct State {
    StoreLocale locale{std::string(UNKNOWN_COUNTRY_CODE), std::string(UNKNOWN_CURRENCY_CODE)};
    Engine::Event<const StoreLocale&> localeChanged;
};

void UpdateLocalizationInformation(const std::string& countryCode, const std::string& currencyCode) {
    if (countryCode == Locale().CountryCode() && currencyCode == Locale().CurrencyCode()) return;
    Engine::AppState<State>().locale = StoreLocale(countryCode, currencyCode, &Interop::FormatCurrencyString);
    LocaleChanged().Raise(Locale());
}

void RefreshCountryCode(const std::string& code) {
    if (!code.empty()) UpdateLocalizationInformation(code, Locale().CurrencyCode());
}

void RefreshCurrencyCode(const std::string& code) {
    if (!code.empty()) UpdateLocalizationInformation(Locale().CountryCode(), code);
}

std::string UpperCaseOr(const std::string& code, std::string_view unknown) {
    return Engine::Strings::ToUpper(code.empty() ? unknown : code);
}

}  // namespace

void Initialize() {
    Interop::CountryCodeChanged().Remove(&RefreshCountryCode);
    Interop::CountryCodeChanged().Add(&RefreshCountryCode);
    Interop::CurrencyCodeChanged().Remove(&RefreshCurrencyCode);
    Interop::CurrencyCodeChanged().Add(&RefreshCurrencyCode);
    Interop::Initialize();
}

void Refresh() {
    UpdateLocalizationInformation(UpperCaseOr(Interop::GetCountryCode(), UNKNOWN_COUNTRY_CODE),
                                  UpperCaseOr(Interop::GetCurrencyCode(), UNKNOWN_CURRENCY_CODE));
}

StoreLocale Locale() {
    return Engine::AppState<State>().locale;
}

Engine::Event<const StoreLocale&>& LocaleChanged() {
    return Engine::AppState<State>().localeChanged;
}

std::string GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    return Tavix::Localization::GetText(key, defaultValue);
}

}  // namespace StoreLocalization
