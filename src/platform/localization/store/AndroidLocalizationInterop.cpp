/*
 * Waits for the app-store connection, then reads the account's country and currency codes and
 * announces each through its own event. The country comes from the native extension, the currency
 * from the connection's products. Flag and events live in one application state, and Initialize
 * must run first because it sets the flag that the native calls depend on.
 */
#include "platform/localization/store/AndroidLocalizationInterop.h"

#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/device/NativeBridge.h"
#include "platform/localization/store/StoreLocalization.h"

StoreConnection& StoreConnection::Get() {
    return Engine::AppState<StoreConnection>();
}

namespace AndroidLocalizationInterop {
namespace {

struct State {
    bool hasExtensions = false;
    Engine::Event<const std::string&> countryCodeChanged;
    Engine::Event<const std::string&> currencyCodeChanged;
};

}  // namespace

// Both codes are read before either is announced, so an error from the extension leaves no event
// raised and the subscription in place.
void StoreInitialized() {
    const std::string countryCode = GetCountryCode();
    const std::string currencyCode = GetCurrencyCode();
    OnCountryCodeChanged(countryCode);
    OnCurrencyCodeChanged(currencyCode);
    StoreConnection::Get().Initialized.Remove(&StoreInitialized);
}

void OnCountryCodeChanged(const std::string& code) {
    CountryCodeChanged().Raise(code);
}

void OnCurrencyCodeChanged(const std::string& code) {
    CurrencyCodeChanged().Raise(code);
}

void Initialize() {
    Engine::AppState<State>().hasExtensions = Engine::NativeBridge::HasClass(KORVEL_PURCHASING_EXTENSIONS);
    // Removing before adding keeps a single subscription when Initialize runs again.
    StoreConnection::Get().Initialized.Remove(&StoreInitialized);
    StoreConnection::Get().Initialized.Add(&StoreInitialized);
}

std::string GetCountryCode() {
    if (!Engine::AppState<State>().hasExtensions) return {};
    return Engine::NativeBridge::Call(KORVEL_PURCHASING_EXTENSIONS, MethodNames::GET_COUNTRY_CODE).ToString();
}

// Errors while reading the products are logged, not passed on, and give the unknown code. Product
// codes "", "CAD", "USD" give "CAD".
std::string GetCurrencyCode() {
    try {
        for (const std::string& code : StoreConnection::Get().ProductCurrencyCodes()) {
            if (!code.empty()) return code;
        }
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
    }
    return std::string(UNKNOWN_CURRENCY_CODE);
}

std::string FormatCurrencyString(double value) {
    // Without the extension the value is written as a plain number in the current culture, with no
    // currency format.
    if (!Engine::AppState<State>().hasExtensions) return Engine::ToText(value, {}, Engine::Culture::Current());
    return Engine::NativeBridge::Call(KORVEL_PURCHASING_EXTENSIONS, MethodNames::FORMAT_CURRENCY_STRING, {value})
        .ToString();
}

Engine::Event<const std::string&>& CountryCodeChanged() {
    return Engine::AppState<State>().countryCodeChanged;
}

Engine::Event<const std::string&>& CurrencyCodeChanged() {
    return Engine::AppState<State>().currencyCodeChanged;
}

}  // namespace AndroidLocalizationInterop
