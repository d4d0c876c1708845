/*
 * Holds the rules for the rating prompt and the store addresses. The constructor fills in built-in
 * addresses, a loaded document may replace them, and Url() cuts the chosen one down to its base.
 */
#include "services/settings/rating/RateThisAppConfiguration.h"

#include "engine/assets/Fields.h"

using namespace Engine;
namespace Hashtable = TavixStudios::Extensions::HashtableExtensions;

ENGINE_CLASS(RateThisAppConfiguration, TavixStudios::Configurations::SwrveDynamicConfiguration);

namespace {

// A mark in first place is left alone, so the cut never empties the address. "p/{id}?x=1" becomes
// "p/{id}" at the "?" and then "p/" at the "{".
void CutBefore(std::string& url, char mark) {
    const std::size_t at = url.find(mark);
    if (at != std::string::npos && at > 0) url.resize(at);
}

}  // namespace

RateThisAppConfiguration::RateThisAppConfiguration() {
    m_PlatformUrl.Load(Table{
        {"DEFAULT", ""},
        {"AMAZON", "https://www.amazon.com/gp/mas/dl/android"},
        {"GOOGLEPLAY", "https://play.google.com/store/apps/details"},
        {"IOS", "itms-apps://itunes.apple.com/app/id"},
    });
}

std::string RateThisAppConfiguration::GetBaseUri(const TavixStudios::Configurations::JSON::PlatformSpecificUrl& urls) {
    std::string url = urls.GetUrl();
    CutBefore(url, '?');
    CutBefore(url, '{');
    return url;
}

void RateThisAppConfiguration::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    // A document without content leaves the present values as they are.
    if (!ContainsContent(document)) return;
    const Table& values = document.Values();
    if (const Table* urls = values.Get("Url").TryAs<Table>()) m_PlatformUrl.Load(*urls);
    // The fallbacks repeat the members' initial values, so keep both in step.
    m_MinLoopsSession = Hashtable::GetValue(values, "MinLoopsSession", 2);
    m_MinLoopsLifetime = Hashtable::GetValue(values, "MinLoopsLifetime", 6);
    m_MaxPerSession = Hashtable::GetValue(values, "MaxPerSession", 1);
    m_UseAgeGate = Hashtable::GetValue(values, "UseAgeGate", false);
}
