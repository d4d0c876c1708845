/*
 * Reads string tables from XML files whose folders are named by the legacy locale scheme.
 * GetStrings derives the folder name, and ReadAll then passes each file's text to Read.
 */
#include "platform/localization/sources/XmlContentProvider.h"

#include "engine/base/formats/Xml.h"

namespace Tavix::Localization::IO {

using namespace Locales;
namespace Strings = Engine::Strings;

StringTable XmlContentProvider::GetStrings(const Locale& locale, std::string_view fileName) const {
    return ReadAll(fmt::format("XML/LocalizedStrings/{}/", GetTavixLocaleID(locale)), fileName, &Read);
}

StringTable XmlContentProvider::Read(std::string_view content) {
    const Engine::XmlNode document{.children = {Engine::XmlNode::Parse(content)}};  // the root may be a string too
    StringTable table;
    for (const Engine::XmlNode* entry : document.Descendants(Tags::LOCALIZED_STRING)) {
        const Engine::XmlNode* key = entry->Element(Tags::KEY);
        const Engine::XmlNode* value = entry->Element(Tags::VALUE);
        // An entry needs both elements and a non-empty key. An empty value is kept as an empty
        // text.
        if (!key || !value || key->InnerText().empty()) continue;
        // Turns a written backslash and "n" into a real line break.
        table.Set(key->InnerText(), Strings::Replace(value->InnerText(), "\\n", "\n"));
    }
    return table;
}

// The two special names must be tested before the general rule: "es-419" gives "ES_LA", where the
// rule would give "ES_419". "es-MX" takes the rule and gives "ES_MX".
std::string XmlContentProvider::GetTavixLocaleID(const Locale& locale) {
    using enum LanguageCodes::ISO6391::Alpha2;
    const auto language = locale.GetLanguage().Alpha2;
    if (language == ZH && locale.GetScript().Alpha4 == ScriptCodes::ISO15924::Alpha4::HANS) return "ZH";
    if (language == ES && locale.GetRegion().Numeric == RegionCodes::UNM49::Numeric::_419) return "ES_LA";
    return Strings::ToUpper(Strings::Replace(locale.ID(), "-", "_"));
}

}  // namespace Tavix::Localization::IO
