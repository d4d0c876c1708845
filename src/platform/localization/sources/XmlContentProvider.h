#pragma once

#include "platform/localization/sources/IContentProvider.h"

namespace Tavix::Localization::IO {

/// Reads the older layout: "XML/LocalizedStrings/<legacy name>/".
class XmlContentProvider final : public IContentProvider {
public:
    static constexpr std::string_view DEBUG_TAG = "Localization";
    struct Tags {
        static constexpr std::string_view LOCALIZED_STRING = "LocalizedString";
        static constexpr std::string_view KEY = "Key";
        static constexpr std::string_view VALUE = "Value";
    };

    StringTable GetStrings(const Locales::Locale& locale, std::string_view fileName) const override;

    static StringTable Read(std::string_view content);
    /// The legacy name of a locale: "EN", "ES_LA", "ZH", "ZH_HANT".
    static std::string GetTavixLocaleID(const Locales::Locale& locale);
};

}  // namespace Tavix::Localization::IO
