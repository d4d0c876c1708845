#pragma once

#include <string>
#include <string_view>

#include "platform/localization/locales/Locale.h"

namespace Tavix::Localization::Configurations {

/// The player's saved locale. While there is no save manager it reads as its default and is not saved.
class UserPreferences {
public:
    struct Keys {
        /// The class's full name, "." and the name.
        static std::string Format(std::string_view name) {
            return "Tavix.Localization.Configurations.UserPreferences." + std::string(name);
        }
        static inline const std::string PREFERRED_LOCALE = Format("PreferredLocale");
    };

    std::optional<Locales::Locale> PreferredLocale() const { return Load(Keys::PREFERRED_LOCALE, std::nullopt); }
    void SetPreferredLocale(const std::optional<Locales::Locale>& value) { Save(Keys::PREFERRED_LOCALE, value); }

    /// The default for an empty or missing text; none for a text that is no locale.
    static std::optional<Locales::Locale> Load(std::string_view key,
                                               const std::optional<Locales::Locale>& defaultValue);
    /// The identifier, or the empty text for none.
    static void Save(std::string_view key, const std::optional<Locales::Locale>& value);
};

}  // namespace Tavix::Localization::Configurations
