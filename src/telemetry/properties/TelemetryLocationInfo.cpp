/*
 * Tells where the device and the store are, and remembers the store's currency across launches.
 * Initialize must run for the saved currency to follow the store; StoreLocation works without it,
 * from the last save or the store's present locale.
 */
#include "telemetry/properties/TelemetryLocationInfo.h"

#include "persistence/save/SaveManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "platform/localization/store/StoreLocalization.h"

namespace TelemetryLocationInfo {
namespace {

constexpr std::string_view kStoreLocationKey = "TelemetryLocationInfo_StoreLocation_PrePurchase";

struct Listeners {
    InfoChangedEvent m_InfoChanged;
};

void RememberStoreLocation() {
    const std::string currency = StoreLocalization::Locale().CurrencyCode();
    // A missing or "XXX" code must not replace a good one saved earlier.
    if (currency.empty() || currency == UNKNOWN_CURRENCY_CODE) return;
    SaveManager::Instance()->Save(kStoreLocationKey, std::string_view(currency));
    SaveManager::Instance()->Save();
    // Raised after the save, so a handler that calls StoreLocation gets the new code.
    InfoChanged().Raise();
}

}  // namespace

void Initialize() {
    StoreLocalization::LocaleChanged().Add([](const auto&) { RememberStoreLocation(); });
    // Covers a locale that was already known before the subscription.
    RememberStoreLocation();
}

std::string DeviceLocation() {
    const auto service = Tavix::Localization::Services::ILocalizationService::Find();
    const auto locale = service ? service->SystemLocale() : std::nullopt;
    return locale ? locale->GetRegion().GetTag() : "Unknown";
}

std::string StoreLocation() {
    const std::string saved = SaveManager::Instance()->Load(kStoreLocationKey, "");
    return saved.empty() ? StoreLocalization::Locale().CurrencyCode() : saved;
}

InfoChangedEvent& InfoChanged() {
    return Engine::AppState<Listeners>().m_InfoChanged;
}

}  // namespace TelemetryLocationInfo
