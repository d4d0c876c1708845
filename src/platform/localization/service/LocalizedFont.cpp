/*
 * Stores its locales and replaced fonts as authored and interprets them on each call. GetLocales
 * parses the identifiers and fails on a bad one, whereas Name prints them unparsed, so a label can
 * still be built for an entry whose locales don't parse.
 */
#include "platform/localization/service/LocalizedFont.h"

#include "engine/base/Exceptions.h"

namespace Tavix::Localization::Assets {

using Locales::Locale;

void LocalizedFont::Describe(Engine::Fields<LocalizedFont>& fields) {
    fields.Required("m_Font", &LocalizedFont::m_Font);
    fields.Optional("m_Offset", &LocalizedFont::m_Offset);
    fields.Optional("m_Scale", &LocalizedFont::m_Scale);
    fields.Required("m_Locales", &LocalizedFont::m_Locales);
    fields.Optional("m_ReplacedFonts", &LocalizedFont::m_ReplacedFonts);
}

// Leaves the list of replaced fonts empty, so a font built this way replaces every other.
LocalizedFont::LocalizedFont(Engine::Ref<Engine::Font> font, const std::vector<Locale>& locales) : m_Font(font) {
    if (!font) throw Engine::ArgumentNull("font");
    for (const Locale& locale : locales) m_Locales.push_back(locale.ID());
}

std::vector<Locale> LocalizedFont::GetLocales() const {
    std::vector<Locale> locales;
    for (const std::string& id : m_Locales) {
        if (id.empty()) continue;  // an unset one serves nothing
        const std::optional<Locale> locale = Locale::Parse(id);
        if (!locale) throw Engine::FormatException(fmt::format("\"{}\" is no locale.", id));
        locales.push_back(*locale);
    }
    return locales;
}

// With an empty list even a null font matches. Once the list has entries a null font never does,
// even if one of those entries is unset.
bool LocalizedFont::Replaces(Engine::Ref<Engine::Font> font) const {
    return m_ReplacedFonts.empty() || (font && std::count(m_ReplacedFonts.begin(), m_ReplacedFonts.end(), font) > 0);
}

// Unset fonts and empty identifiers are skipped. With no locales and no replaced fonts, a font
// named Gothic gives "* → Gothic".
std::string LocalizedFont::Name() const {
    std::vector<std::string> replaced;
    for (const Engine::Ref<Engine::Font>& font : m_ReplacedFonts) {
        if (font) replaced.push_back(font->Name());
    }
    std::vector<std::string> ids;
    for (const std::string& id : m_Locales) {
        if (!id.empty()) ids.push_back(id);
    }
    const std::string locales = ids.empty() ? "" : Engine::Strings::Join(ids, ", ") + ": ";
    return fmt::format("{}{} {}", locales, replaced.empty() ? "*" : Engine::Strings::Join(replaced, ", "),
                       m_Font ? "→ " + m_Font->Name() : "");
}

}  // namespace Tavix::Localization::Assets
