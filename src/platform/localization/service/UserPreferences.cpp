/*
 * Stores a locale in the save manager as its identifier text, so a loaded value is parsed anew
 * each time.
 */
#include "platform/localization/service/UserPreferences.h"

#include "persistence/save/SaveManager.h"

namespace Tavix::Localization::Configurations {

std::optional<Locales::Locale> UserPreferences::Load(std::string_view key,
                                                     const std::optional<Locales::Locale>& defaultValue) {
    if (SaveManager::IsInstanceNull()) return defaultValue;
    // The empty fallback makes a missing key look like a saved "none", and both then give the
    // caller's default.
    const std::string saved = SaveManager::Instance()->Load(key, "");
    if (saved.empty()) return defaultValue;
    return Locales::Locale::Parse(saved);
}

void UserPreferences::Save(std::string_view key, const std::optional<Locales::Locale>& value) {
    if (!SaveManager::IsInstanceNull()) SaveManager::Instance()->Save(key, value ? value->ID() : "");
}

}  // namespace Tavix::Localization::Configurations
