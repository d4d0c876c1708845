#pragma once

#include "platform/localization/locales/Locale.h"

/// The player's saved locale. While there is no save manager it reads as none and is not saved.
namespace Tavix::Localization::Configurations::UserPreferences {

inline constexpr std::string_view PREFERRED_LOCALE =
    "Tavix.Localization.Configurations.UserPreferences.PreferredLocale";

std::optional<Locales::Locale> PreferredLocale();
void SetPreferredLocale(const std::optional<Locales::Locale>& locale);

}  // namespace Tavix::Localization::Configurations::UserPreferences
