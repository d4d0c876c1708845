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

StoreLocale Locale();
Engine::Event<const StoreLocale&>& LocaleChanged();

std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);

}  // namespace StoreLocalization
