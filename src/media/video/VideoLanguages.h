#pragma once

#include <map>
#include <string>
#include <vector>

namespace TavixStudios::Videos::Localization {

/// The languages that a video's sound tracks are matched against, as three-letter bibliographic codes (ENG, FRE).
class LocalizationUtility {
public:
    /// The current locale's fallback chain, in order; a code once per locale. Empty without a localization service.
    static std::vector<std::string> GetFallbackLanguageIdentifiers();
};

/// An older table of its own from two-letter to three-letter codes, with its own fallback. Nothing links it to the
/// localization service, so its active language is always empty.
class Languages {
public:
    /// The code lists themselves (VideoLanguageCodes.h), e.g. ISO6391::EN is "en" and ISO6392::GER is "ger".
    struct ISO6391;
    struct ISO6392;

    static std::vector<std::string> GetLangaugeFallbackIdentifiers();
    static std::string GetActiveLanguageCode();
    static std::string GetLocalizationManagerLanguageCode() { return {}; }
    /// Empty for a code outside the table. Letter case does not matter.
    static std::string GetAudioTrackLanguageCode(const std::string& iso6391);
    static std::string GetFallbackLanguageCode();

    /// Two-letter keys, compared ignoring case.
    struct CaseBlindLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    /// Two-letter code to the three-letter bibliographic one: "de" to "ger".
    static const std::map<std::string, std::string, CaseBlindLess> m_LanguageCodeMap;
};

}  // namespace TavixStudios::Videos::Localization
