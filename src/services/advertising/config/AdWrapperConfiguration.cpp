/*
 * Fills an ad wrapper's settings from a JSON document and keeps the list of locations for its ads.
 * Plain settings missing from the document fall back to defaults, whereas missing lists keep what
 * they held. The exit gate setting and the static-only countries are read before ReadLocations,
 * which applies them to each entry. AddLocation can extend the list afterwards.
 */
#include "services/advertising/config/AdWrapperConfiguration.h"

#include <algorithm>

#include "core/logging/Detavix.h"
#include "core/patterns/ServiceLocator.h"
#include "engine/base/Strings.h"
#include "persistence/config/IConfigurationSource.h"
#include "services/advertising/config/AdvertisementHelperConfiguration.h"

using namespace Engine;
using TavixStudios::JsonUtilities::JSONFile;

namespace Tavix::Advertisements {
namespace {

constexpr std::string_view kTag = "ADVERTISEMENTS";

// Falls back to the unknown code when no source is registered, so the caller has a string to
// compare in any case.
std::string ClientCountryCode() {
    const auto source = Core::CoreServices::Get<TavixStudios::Configurations::IConfigurationSource>();
    return source ? source->ClientCountryCode()
                  : std::string(TavixStudios::Configurations::IConfigurationSource::kUnknownCode);
}

}  // namespace

void AdWrapperConfiguration::LoadFromJsonFile(const JSONFile& document) {
    // A document without content leaves the earlier settings untouched instead of resetting them
    // to defaults.
    if (!ContainsContent(document)) return;
    m_Enabled = document.GetValue(Keys::ENABLED, false);
    m_SDKPrimaryID = document.GetValue<std::string>(Keys::SDK_PRIMARY_ID, "");
    m_SDKSecondaryID = document.GetValue<std::string>(Keys::SDK_SECONDARY_ID, "");
    m_TestModeEnabled = document.GetValue(Keys::TEST_MODE_ENABLED, false);
    m_PreloadRequired = document.GetValue(Keys::PRELOAD_REQUIRED, true);
    m_PreloadOnInitialize = document.GetValue(Keys::PRELOAD_ON_INITIALIZE, false);
    m_MinutesBeforeFirstAd = document.GetValue(Keys::MINUTES_BEFORE_FIRST_AD, 0);
    m_SecondsBeforeFirstAdForSession = document.GetValue(Keys::SECONDS_BEFORE_FIRST_AD_FOR_SESSION, 0);
    m_UseAdvertisementButton = document.GetValue(Keys::USE_ADVERTISEMENT_BUTTON, false);
    m_ShowExitGate = document.GetValue(Keys::SHOW_EXIT_GATE, true);

    // The correct spelling wins when both keys are present; the old one is read only in its
    // absence.
    if (document.ContainsKey(Keys::INTERSTITIALS_FIRST_RUN)) {
        m_InterstitialsFirstRun = document.GetValue(Keys::INTERSTITIALS_FIRST_RUN, false);
    } else {
        m_InterstitialsFirstRun = document.GetValue(INTERSITIALS_FIRST_RUN, false);
        Detavix::LogWarning(
            kTag,
            "One of your AdWrapper configs (AppLovin, Chartboost, MoPub, Vungle) is using the old, "
            "incorrect spelling of 'IntersitialsFirstRun'. Please correct it to 'InterstitialsFirstRun'.");
    }

    m_AdHandlerWaitTime = document.GetValue(Keys::AD_HANDLER_WAIT_TIME, Defaults::AD_HANDLER_WAIT_TIME);
    m_AdHandlerCleanupTimer = document.GetValue(Keys::AD_HANDLER_CLEANUP_TIMER, Defaults::AD_HANDLER_CLEANUP_TIMER);

    std::vector<std::string> staticOnly = ReadStringList(document.Values().Get(Keys::SHOW_STATIC_INTERSTITIALS_ONLY));
    // Upper case lets a listed "us" match a client code of "US", since the comparison is exact.
    for (std::string& country : staticOnly) country = Strings::ToUpper(country);
    ReadLocations(document, staticOnly);

    const auto readList = [&](const char* key, std::vector<std::string>& list) {
        if (document.ContainsKey(key)) list = ReadStringList(document.Values().Get(key));
    };
    readList(Keys::ALWAYS_SHOW_LOCATIONS, m_AlwaysShowLocations);
    if (document.ContainsKey(Keys::IGNORE_TIME_LOCATIONS)) {
        const Value& ignored = document.Values().Get(Keys::IGNORE_TIME_LOCATIONS);
        // Records whether the key held something other than null, which the list alone might not
        // show: an empty list sets the flag, null clears it.
        m_HasIgnoreTimeLocations = !ignored.IsNull();
        m_IgnoreTimeLocations = ReadStringList(ignored);
    }
    readList(Keys::IGNORE_FREQUENCIES, m_IgnoreFrequencies);
    readList(Keys::PARAMETERS, m_Parameters);
}

void AdWrapperConfiguration::ReadLocations(const JSONFile& document,
                                           const std::vector<std::string>& staticOnlyCountries) {
    if (!document.ContainsKey(Keys::LOCATIONS)) return;
    const Value& value = document.Values().Get(Keys::LOCATIONS);
    // Null and an empty list differ: null leaves one Empty entry, an empty list leaves none. A
    // value of another type changes nothing.
    if (value.IsNull()) {
        m_Locations = {AdConfig::AdEntry::Empty()};
        return;
    }
    const List* list = value.TryAs<List>();
    if (!list) return;

    const bool isStaticOnly = std::ranges::find(staticOnlyCountries, ClientCountryCode()) != staticOnlyCountries.end();
    m_Locations.clear();
    for (const Value& item : *list) {
        AdConfig::AdEntry entry = AdConfig::AdEntry::FromHashtable(item.TryAs<Table>());
        // The document-wide setting overrides whatever the entry was parsed with.
        entry.ShowExitGate = m_ShowExitGate;
        entry.EntryPoint = "Interstitial";
        // In a static-only country the entry's own type is replaced.
        if (isStaticOnly) entry.Type = "Interstitial";
        m_Locations.push_back(std::move(entry));
    }
}

void AdWrapperConfiguration::AddLocation(const AdConfig::AdEntry& entry) {
    // Entries count as duplicates by Location alone, so the one already placed stays even if its
    // other fields differ.
    const bool exists = std::ranges::any_of(
        m_Locations, [&](const AdConfig::AdEntry& placed) { return placed.Location == entry.Location; });
    if (!exists) m_Locations.push_back(entry);
}

}  // namespace Tavix::Advertisements
