/*
 * Parses tags into a language, script and region, completes each from the shared code tables, and
 * builds the identifier from the completed parts. Parse only finds codes; the constructor does the
 * lookups and so triggers the loading of the tables.
 */
#include "platform/localization/locales/Locale.h"

#include <cctype>

#include "engine/base/AppState.h"
#include "platform/localization/locales/ReferenceData.h"

namespace Tavix::Localization::Locales {
namespace {

const ReferenceData& LoadedReferenceData() {
    ReferenceData& data = Locale::ReferenceData();
    // Checked for each part of a locale; loading is repeated as long as one of the three tables is
    // empty.
    if (!data.IsLoaded()) data.Load();
    return data;
}

}  // namespace

ReferenceData& Locale::ReferenceData() {
    return Engine::AppState<Locales::ReferenceData>();
}

std::optional<Locale> Locale::Parse(std::string_view value) {
    const std::vector<std::string> parts = Engine::Strings::Split(value, '-');
    const auto language = FindCode<LanguageCodes::ISO6391::Alpha2>(parts.front());
    if (!IsSet(language)) return std::nullopt;

    Script script;
    Region region;
    for (const std::string& text : std::span(parts).subspan(1)) {
        // "en--US" has an empty part, and front() below needs a character.
        if (text.empty()) continue;
        // Number codes are named "_419".
        const std::string part =
            std::isdigit(static_cast<unsigned char>(text.front())) ? std::string(NUMERIC_PREFIX) + text : text;
        // A part is tried as a script until one is found, and one that is no script goes on to the
        // region test. In "zh-Hans-CN", "Hans" is the script and "CN" the region.
        if (script.IsEmpty()) {
            script.Alpha4 = FindCode<ScriptCodes::ISO15924::Alpha4>(part);
            if (!script.IsEmpty()) continue;
        }
        // The first region found is kept.
        if (!region.IsEmpty()) continue;
        region.Alpha2 = FindCode<RegionCodes::ISO31662::Alpha2>(part);
        // For "es-419" the part is "_419", which is no country code but is found among the area
        // numbers.
        if (!IsSet(region.Alpha2)) region.Numeric = FindCode<RegionCodes::UNM49::Numeric>(part);
    }
    return Locale(Language(language), region, script);
}

std::string Locale::FormatLanguageTag(const Language& language, const Region& region, const Script& script) {
    std::string tag = language.GetTag();
    if (!script.IsEmpty()) tag += "-" + script.GetTag();
    if (!region.IsEmpty()) tag += "-" + region.GetTag();
    return tag;
}

// Members are built in the order they are declared, so m_ID must stay last: it is made from the
// three completed parts.
Locale::Locale(const Language& language, const Region& region, const Script& script)
    : m_Language(LoadedReferenceData().GetLanguage(language)),
      m_Region(LoadedReferenceData().GetRegion(region)),
      m_Script(LoadedReferenceData().GetScript(script)),
      m_ID(FormatLanguageTag(m_Language, m_Region, m_Script)) {}

std::string Locale::ToString() const {
    return fmt::format("Locale (ID=\"{}\", Language={}, Region={}, Script={})", m_ID, m_Language.ToString(),
                       m_Region.ToString(), m_Script.ToString());
}

}  // namespace Tavix::Localization::Locales
