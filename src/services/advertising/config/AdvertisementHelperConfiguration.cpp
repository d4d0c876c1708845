/*
 * Turns a reply document into the framework's policy values, filling in a default where a key is
 * absent. LoadFromJsonFile reads the plain values itself and leaves the launch-dependent spacing
 * and the service list to two helpers; the spacing has to be read before it is added to the timed
 * interval. The small readers at the top are lenient: text that is no number becomes 0, and list
 * elements that are not texts are dropped. Service names are put in upper case because the
 * registry is searched with upper-case keys.
 */
#include "services/advertising/config/AdvertisementHelperConfiguration.h"

#include <map>

#include "core/logging/Detavix.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "services/network/core/TavixNetwork.h"

using namespace Engine;
using TavixStudios::JsonUtilities::JSONFile;

namespace Tavix::Advertisements {
namespace {

constexpr std::string_view kTag = "ADVERTISEMENTS";

// Goes through text, so a number and a numeric string give the same result. The invariant culture
// keeps the device's language settings from changing how the digits are read.
int ParseOrZero(const Value& value) {
    return TryParse<int>(value.ToString(), NumberStyle::Any, Culture::Invariant()).value_or(0);
}

std::vector<std::string> UpperCased(std::vector<std::string> names) {
    for (std::string& name : names) name = Strings::ToUpper(name);
    return names;
}

}  // namespace

// A value that is null or not a list gives an empty result. For example, the list "A", 3, "B"
// gives "A", "B".
std::vector<std::string> ReadStringList(const Value& value) {
    std::vector<std::string> result;
    if (const List* list = value.TryAs<List>()) {
        for (const Value& item : *list) {
            if (const std::string* text = item.TryAs<std::string>()) result.push_back(*text);
        }
    }
    return result;
}

int LifetimeLaunchCount() {
    TavixStudios::TavixNetwork::TavixNetworkUser* user = TavixStudios::TavixNetwork::TavixNetworkService::User();
    return user ? user->UserTelemetry().TotalNbLaunch : 0;
}

AdvertisementAdConfig::ConditionalRule AdvertisementAdConfig::ConditionalRule::FromHashtable(const Table& table) {
    // A key that is absent keeps the rule's initial names, while a key that is present but holds
    // no list empties that field. For ServicesToCheck, empty means that any service counts.
    ConditionalRule rule;
    if (const Value* value = table.Find("LocationsCheckedForCondition"))
        rule.LocationsCheckedForCondition = ReadStringList(*value);
    if (const Value* value = table.Find("SkipDisplayForTheseLocations"))
        rule.SkipDisplayForTheseLocations = ReadStringList(*value);
    if (const Value* value = table.Find("ServicesToCheck")) rule.ServicesToCheck = UpperCased(ReadStringList(*value));
    return rule;
}

std::vector<std::string> AdvertisementHelperConfiguration::Defaults::ListOfDisabledLocations() {
    return {"Parent", "Generic_AllTabs", "Generic_Settings", "Generic_StoreBanner", "Generic_Store", "Generic_FAQ"};
}

AdvertisementHelperConfiguration::PriorityType AdvertisementHelperConfiguration::AdPriorityType() const {
    // A name that is none of the three is read as the default order too.
    return TryParseEnum<PriorityType>(m_PriorityType).value_or(PriorityType::WATERFALL);
}

void AdvertisementHelperConfiguration::LoadFromJsonFile(const JSONFile& document) {
    // A document without content leaves the values of the previous one in force.
    if (!ContainsContent(document)) return;
    m_Enabled = document.GetValue(Keys::ENABLED, false);
    // Set afresh from the document each time, so that the addition below does not pile up over
    // repeated loads. With a base of 60 and a step of 60 the interval becomes 120 seconds.
    m_TimedAdInterval = document.GetValue(Keys::BASE_TIMED_AD_COOLDOWN, Defaults::BASE_TIMED_AD_COOLDOWN);
    ReadCooldownIntervals(document);
    m_TimedAdInterval += m_SecondsBetweenInterstitials;

    m_AdvertisementWarningEnabled = document.GetValue(Keys::ADVERTISEMENT_WARNING_ENABLED, false);
    m_ChallengeType = document.GetValue(Keys::CHALLENGE_TYPE, ChallengeType::DEFAULT);
    m_ExitOnAdvertisementAgeGateFail = document.GetValue(Keys::EXIT_ON_ADVERTISEMENT_AGE_GATE_FAIL, false);
    m_RemoveAdvertisementOnAgeGateFail = document.GetValue(Keys::REMOVE_ADVERTISEMENT_ON_AGE_GATE_FAIL, false);
    m_AdvertisementWarningShowOnce = document.GetValue(Keys::ADVERTISEMENT_WARNING_SHOW_ONCE, false);
    m_AdvertisementWarningFrequency =
        document.GetValue(Keys::ADVERTISEMENT_WARNING_FREQUENCY, Defaults::ADVERTISEMENT_WARNING_FREQUENCY);
    ReadAdServices(document);

    const Value& disabled = document.Values().Get(Keys::LIST_OF_DISABLED_LOCATIONS);
    // Only a null or absent value brings in the defaults. A list given as empty stays empty and
    // disables no location.
    m_ListOfDisabledLocations = disabled.IsNull() ? Defaults::ListOfDisabledLocations() : ReadStringList(disabled);
    m_ListOfEnabledTelemetryLocations =
        ReadStringList(document.Values().Get(Keys::LIST_OF_ENABLED_TELEMETRY_LOCATIONS));
    const Table* filters = document.Values().Get(Keys::FILTER_ACTIONS).TryAs<Table>();
    m_FilterActions = filters ? *filters : Table();
    m_RemoveStoreAdvertisementText = document.GetValue(Keys::REMOVE_STORE_ADVERTISEMENT_TEXT, true);
    m_CheckCacheStatusEverySession = document.GetValue(Keys::CHECK_CACHE_STATUS_EVERY_SESSION, false);
    // Put in upper case so that "cycle" and "CYCLE" name the same order when AdPriorityType()
    // parses the text.
    m_PriorityType = Strings::ToUpper(document.GetValue<std::string>(Keys::PRIORITY_TYPE, Defaults::PRIORITY_TYPE));
    m_HourlyIntervalToCheckCacheStatus = document.GetValue(Keys::HOURLY_INTERVAL_TO_CHECK_CACHE_STATUS, 0.0);
    m_AdulthoodAge = document.GetValue(Keys::ADULTHOOD_AGE, Defaults::ADULTHOOD_AGE);
    m_RemoveAdsBannerOverrideKey = document.GetValue<std::string>(Keys::REMOVE_ADS_BANNER_OVERRIDE_KEY, "");
    m_IntroAdvertisementTimeOutTime =
        document.GetValue(Keys::INTRO_ADVERTISEMENT_TIME_OUT_TIME, Defaults::INTRO_ADVERTISEMENT_TIME_OUT_TIME);

    // An absent or empty list leaves the earlier rules standing. An element that is not a table
    // still takes its place, as a rule with the initial names.
    if (const List* rules = document.Values().Get(Keys::CONDITIONAL_LOCATIONS).TryAs<List>();
        rules && !rules->empty()) {
        m_ConditionalLocations.clear();
        for (const Value& rule : *rules) {
            const Table* table = rule.TryAs<Table>();
            m_ConditionalLocations.push_back(table ? ConditionalRule::FromHashtable(*table) : ConditionalRule::Empty());
        }
    }

    m_WarningViewAction = document.GetValue(Keys::WARNING_VIEW_ACTION, WarningViewAction::NONE);
    m_CanToggleAdvertisement = document.GetValue(Keys::CAN_TOGGLE_ADVERTISEMENT, false);
}

void AdvertisementHelperConfiguration::ReadCooldownIntervals(const JSONFile& document) {
    const Value& value = document.Values().Get(Keys::COOLDOWN_INTERVALS);
    const Table* table = value.TryAs<Table>();
    const Table defaults = Defaults::CooldownIntervals();
    if (!table) table = &defaults;

    // Sorting by number matters because the keys are texts, and "20" would come before "5". Two
    // keys that parse to the same number share one entry, and the one visited last wins.
    std::map<int, int> thresholds;  // launch count to seconds, ascending
    for (const auto& [key, seconds] : *table) thresholds[ParseOrZero(Value(key))] = ParseOrZero(seconds);

    const int launches = LifetimeLaunchCount();
    // Takes the highest threshold that the launch count has reached. With 1:60, 5:90 and 20:120
    // and 7 launches, the loop sets 60, then 90, and stops at 20. If no threshold is reached, the
    // earlier spacing is kept.
    for (const auto& [threshold, seconds] : thresholds) {
        if (threshold > launches) break;
        m_SecondsBetweenInterstitials = seconds;
    }
}

void AdvertisementHelperConfiguration::ReadAdServices(const JSONFile& document) {
    const Value& value = document.Values().Get(Keys::LIST_OF_AD_SERVICES);
    if (value.Is<Table>()) {
        Detavix::LogError(kTag, "ListOfAdservices changed from Hashtable to List, refer above link to fix it");
        m_AdServices = Defaults::ListOfAdServices();
        return;
    }
    m_AdServices = UpperCased(value.IsNull() ? Defaults::ListOfAdServices() : ReadStringList(value));
}

}  // namespace Tavix::Advertisements
