/*
 * Turns old underscore identifiers into hyphenated language tags, and recognizes the old
 * upper-case form by its language part.
 */
#include "platform/localization/locales/LegacyLocaleUtility.h"

#include "platform/localization/locales/LanguageCodes.h"

namespace Tavix::Localization::Locales::LegacyLocaleUtility {

namespace Strings = Engine::Strings;

std::optional<std::string> GetProperLanguageString(std::string_view oldLanguageId) {
    if (Strings::IsBlank(oldLanguageId)) return std::nullopt;

    const std::string id = Strings::ToLower(oldLanguageId);
    const auto has = [&](std::string_view part) { return Strings::Contains(id, part); };
    // Must come before the general rule, which would make "es_la" into "es-LA", the Spanish of
    // Laos.
    if (has("es") && has("la")) return "es-419";
    if (has("zh")) return has("hans") ? "zh-Hans" : has("hant") ? "zh-Hant" : "zh";

    const std::vector<std::string> parts = Strings::Split(id, '_');
    // A lone "en" stays as it is; parts after the second are dropped.
    return parts.size() == 1 ? id : parts[0] + "-" + Strings::ToUpper(parts[1]);
}

bool IsLegacyLanguageCode(std::string_view language) {
    const auto* member =
        Engine::EnumTableOf<LanguageCodes::ISO6391::Alpha2>().Find(language.substr(0, language.find('_')));
    // Value 0 is None, which is a member of the table but no language.
    return member && member->value != 0;
}

}  // namespace Tavix::Localization::Locales::LegacyLocaleUtility
