/*
 * Supplies the language codes used to choose a video's sound track, in two independent ways.
 * LocalizationUtility asks the localization service for the current locale's fallback chain, and
 * the video player uses that. Languages instead translates two-letter codes through a fixed table
 * and puts English last.
 */
#include "media/video/VideoLanguages.h"

#include <algorithm>
#include <cctype>

#include "engine/base/EnumNames.h"
#include "platform/localization/service/ILocalizationService.h"

namespace TavixStudios::Videos::Localization {

// Lowers both sides before comparing, so "EN" and "en" are neither less than the other and count
// as the same key in the map.
bool Languages::CaseBlindLess::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return std::tolower(x) < std::tolower(y); });
}

const std::map<std::string, std::string, Languages::CaseBlindLess> Languages::m_LanguageCodeMap = {
    {"ar", "ara"}, {"de", "ger"}, {"en", "eng"}, {"es", "spa"}, {"fr", "fre"}, {"id", "ind"},
    {"it", "ita"}, {"ja", "jpn"}, {"ko", "kor"}, {"ms", "may"}, {"nl", "dut"}, {"pt", "por"},
    {"ru", "rus"}, {"sv", "swe"}, {"th", "tha"}, {"tr", "tur"}, {"zh", "chi"},
};

std::vector<std::string> LocalizationUtility::GetFallbackLanguageIdentifiers() {
    std::vector<std::string> identifiers;
    const auto service = Tavix::Localization::Services::ILocalizationService::Find();
    // Checked before the locale is dereferenced below. An empty list makes the video player use
    // its default track.
    if (!service || !service->GetLocale()) return identifiers;
    for (const auto& locale : service->GetFallbacks(*service->GetLocale())) {
        // The code is the enumerator's name, so its letter case follows the enum and not the
        // lower-case table above.
        identifiers.push_back(Engine::EnumName(locale.GetLanguage().Alpha3B));
    }
    return identifiers;
}

std::vector<std::string> Languages::GetLangaugeFallbackIdentifiers() {
    std::vector<std::string> identifiers;
    // An empty active code is left out, while "eng" is added regardless, so the list has at least
    // one entry.
    if (std::string active = GetActiveLanguageCode(); !active.empty()) identifiers.push_back(std::move(active));
    identifiers.emplace_back("eng");
    return identifiers;
}

std::string Languages::GetActiveLanguageCode() {
    const std::string code = GetLocalizationManagerLanguageCode();
    if (!code.empty()) return GetAudioTrackLanguageCode(code);
    const std::string fallback = GetFallbackLanguageCode();
    return fallback.empty() ? std::string() : GetAudioTrackLanguageCode(fallback);
}

std::string Languages::GetAudioTrackLanguageCode(const std::string& iso6391) {
    const auto found = m_LanguageCodeMap.find(iso6391);
    return found == m_LanguageCodeMap.end() ? std::string() : found->second;
}

std::string Languages::GetFallbackLanguageCode() {
    const std::string code = GetLocalizationManagerLanguageCode();
    const size_t underscore = code.find('_');
    // Cuts off the region: "pt_BR" becomes "pt", which the table can look up. A code without an
    // underscore is returned whole.
    return underscore == std::string::npos ? code : code.substr(0, underscore);
}

}  // namespace TavixStudios::Videos::Localization
