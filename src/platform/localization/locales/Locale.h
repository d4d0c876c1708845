#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/localization/locales/Language.h"
#include "platform/localization/locales/Region.h"
#include "platform/localization/locales/Script.h"

namespace Tavix::Localization::Locales {

class ReferenceData;

/// A language, perhaps narrowed by a script and a region: "en", "zh-Hans", "es-419". A locale has no equality of
/// its own: locales are compared by their identifiers.
class Locale {
public:
    static constexpr std::string_view NUMERIC_PREFIX = "_";

    /// The code tables, one set for the whole game; the first locale built loads them.
    static Locales::ReferenceData& ReferenceData();

    /// None unless the text begins with a two-letter language code. Case does not matter, and parts that are neither
    /// a script nor a region are passed over.
    static std::optional<Locale> Parse(std::string_view value);
    static std::string FormatLanguageTag(const Language& language, const Region& region, const Script& script);

    /// Each part is completed from the reference data.
    explicit Locale(const Language& language, const Region& region = {}, const Script& script = {});

    const std::string& ID() const { return m_ID; }
    const Language& GetLanguage() const { return m_Language; }
    const Region& GetRegion() const { return m_Region; }
    const Script& GetScript() const { return m_Script; }

    std::string ToString() const;

private:
    Language m_Language;
    Region m_Region;
    Script m_Script;
    std::string m_ID;
};

}  // namespace Tavix::Localization::Locales
