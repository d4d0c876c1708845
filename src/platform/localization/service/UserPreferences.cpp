#include "platform/localization/service/UserPreferences.h"

#include "persistence/save/SaveManager.h"

namespace Tavix::Localization::Configurations::UserPreferences {

std::optional<Locales::Locale> PreferredLocale() {
    if (SaveManager::IsInstanceNull()) return std::nullopt;
    return Locales::Locale::Parse(SaveManager::Instance()->Load(PREFERRED_LOCALE, ""));
}

void SetPreferredLocale(const std::optional<Locales::Locale>& locale) {
    if (!SaveManager::IsInstanceNull()) SaveManager::Instance()->Save(PREFERRED_LOCALE, locale ? locale->ID() : "");
}

}  // namespace Tavix::Localization::Configurations::UserPreferences
