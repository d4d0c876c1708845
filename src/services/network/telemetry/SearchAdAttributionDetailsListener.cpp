/*
 * Fills user properties with search-ad attribution and passes the attribution token on for
 * posting. When the telemetry configuration has its server response, the listener writes "Unknown"
 * for the known keys, once per save. The native layer delivers the attribution record, the
 * tracking limit and the token through the methods named in Describe. A record with a positive
 * attribution also sets a flag kept outside the instance and raises Result.
 */
#include "services/network/telemetry/SearchAdAttributionDetailsListener.h"

#include "core/logging/Detavix.h"
#include "engine/base/AppState.h"
#include "engine/base/Strings.h"
#include "engine/scene/GameObject.h"
#include "persistence/json/TavixJson.h"
#include "persistence/save/SaveManager.h"
#include "platform/native/NativeUtilitiesInitializer.h"
#include "services/network/telemetry/TavixNetworkTelemetry.h"
#include "telemetry/front/TavixTelemetry.h"
#include "telemetry/module/TavixTelemetryWrapperConfiguration.h"

using namespace Engine;

ENGINE_CLASS(SearchAdAttributionDetailsListener, Component);

namespace {

// Kept in the application state instead of the component, so UserClickOnSearchAd can be asked
// without an instance.
struct Clicked {
    bool userClickedOnSearchAd = false;
};

// The native utilities' start makes the listener.
[[maybe_unused]] const bool kIsMadeByTheNativeUtilities = [] {
    // Runs while static objects are initialized and does no more than hand over two callbacks; the
    // listener itself is made when the second is called. The constant exists so that this
    // initializer runs.
    Tavix::NativeUtilities::NativeUtilitiesInitializer::SetAttributionListener(
        {.exists = [] { return !SearchAdAttributionDetailsListener::IsInstanceNull(); },
         .make = [] { SearchAdAttributionDetailsListener::PrewarmInstance(); }});
    return true;
}();

// Counts as disabled while there is no configuration.
bool AreAttributesEnabled() {
    const auto configuration = TavixTelemetry::Configuration();
    return configuration && configuration->IsSearchAdAttributesEnabled;
}

}  // namespace

const std::vector<std::string>& SearchAdAttributionDetailsListener::AttributionKeys() {
    static const std::vector<std::string> keys = {
        "iad-adgroup-id",     "iad-adgroup-name", "iad-attributes-version", "iad-attribution", "iad-campaign-id",
        "iad-campaign-name",  "iad-click-date",   "iad-conversion-date",    "iad-creative-id", "iad-creative-name",
        "iad-keyword",        "iad-lineitem-id",  "iad-lineitem-name",      "iad-org-name",    "iad-country-or-region",
        "iad-conversion-type"};
    return keys;
}

// The texts are the names the native layer calls, so they must stay the same even if a method is
// renamed.
void SearchAdAttributionDetailsListener::Describe(Fields<SearchAdAttributionDetailsListener>& fields) {
    fields.Method("AdAttributionDetailsJson", &SearchAdAttributionDetailsListener::AdAttributionDetailsJson);
    fields.Method("UserLimitedAdTracking", &SearchAdAttributionDetailsListener::UserLimitedAdTracking);
    fields.Method("AttributionTokenReceived", &SearchAdAttributionDetailsListener::AttributionTokenReceived);
}

bool SearchAdAttributionDetailsListener::UserClickOnSearchAd() {
    return AppState<Clicked>().userClickedOnSearchAd;
}

void SearchAdAttributionDetailsListener::Initialize() {
    SingletonComponent::Initialize();
    const auto configuration = TavixTelemetry::Configuration();
    if (!configuration) return;
    // Subscribes before looking for a response that has already come. The handler removes its own
    // subscription, so with the order reversed the subscription would remain after an early
    // response was handled.
    configuration->ServerResponseReceived.Add(this, &SearchAdAttributionDetailsListener::OnServerResponseReceived);
    if (configuration->DidReceiveServerResponse()) OnServerResponseReceived(*configuration);
}

void SearchAdAttributionDetailsListener::Clear() {
    SingletonComponent::Clear();
    if (const auto configuration = TavixTelemetry::Configuration())
        configuration->ServerResponseReceived.Remove(
            {this, &SearchAdAttributionDetailsListener::OnServerResponseReceived});
}

// Writes the placeholder values. It stops if the feature is off, the token was sent or the
// placeholders were set before; the saved flag keeps a later launch from covering real attribution
// values with "Unknown".
void SearchAdAttributionDetailsListener::OnServerResponseReceived(
    TavixStudios::Configurations::DynamicConfiguration& configuration) {
    configuration.ServerResponseReceived.Remove({this, &SearchAdAttributionDetailsListener::OnServerResponseReceived});
    const auto saves = SaveManager::Instance();
    if (!AreAttributesEnabled() || saves->Load(ATTRIBUTION_TOKEN_SENT, false) ||
        saves->Load(DEFAULT_USER_PROPERTIES_SET, false))
        return;
    Table unknown;
    for (const std::string& key : AttributionKeys()) unknown.Set(key, "Unknown");
    TavixTelemetry::SetUserProperties(unknown);
    saves->Save(DEFAULT_USER_PROPERTIES_SET, true);
}

// Expects an object with a single member whose key is the version and whose value holds the
// attributes. For {"V": {"iad-attribution": "True", "iad-keyword": ""}} it sets iad-attribution to
// "True" and the version to "V", skips the empty keyword, and reports a click. Any other shape is
// logged and changes no property.
void SearchAdAttributionDetailsListener::AdAttributionDetailsJson(std::string_view attributionJson) {
    if (attributionJson.empty() || !AreAttributesEnabled()) {
        Detavix::Log("Attribution Details were null!");
        return;
    }
    Value decoded;
    try {
        decoded = TavixStudios::JsonUtilities::TavixJson::jsonDecode(attributionJson);
    } catch (const std::exception&) {
        // An empty value fails the table test below, so malformed text ends in the same log and
        // return as a record of the wrong type.
        decoded = Value();
    }
    const Table* record = decoded.TryAs<Table>();
    if (!record) {
        Detavix::Log("Could not decode attributionJason data");
        return;
    }
    // This check also rejects an empty object, which makes the read of the first member below
    // valid.
    if (record->size() != 1) {
        Detavix::Log("Unknown Search Ad Attribution Data format: " + std::string(attributionJson));
        return;
    }
    const auto& [version, value] = *record->begin();
    const Table* attributes = value.TryAs<Table>();
    if (!attributes) {
        Detavix::Log("Attribution Data is null!");
        return;
    }
    Table kept;
    for (const auto& [key, attribute] : *attributes) {
        // Null and empty attributes are left out, so the call below does not send a blank for
        // them.
        if (attribute.IsNull() || attribute.ToString().empty()) continue;
        kept.Set(key, attribute.ToString());
    }
    TavixTelemetry::SetUserProperties(kept);
    TavixTelemetry::SetUserProperty("iad-attributes-version", version);
    TavixTelemetry::UpdateUserProperties();
    if (const Value* attribution = kept.Find("iad-attribution");
        attribution && Strings::ToLower(attribution->ToString()) == "true") {
        // The flag is set before the event is raised, so a listener that asks UserClickOnSearchAd
        // from within its handler already gets true. The comparison above ignores case.
        AppState<Clicked>().userClickedOnSearchAd = true;
        Result(kept, true);
    }
}

void SearchAdAttributionDetailsListener::UserLimitedAdTracking(std::string_view adTrackingLimited) {
    TavixTelemetry::SetUserProperty("iad-adtracking-limited", std::string(adTrackingLimited));
    TavixTelemetry::UpdateUserProperties();
    Detavix::Log("SearchAdAttributionDetailsListener: User has limited ad tracking.");
}

// May be called again for a later token: the method it calls returns early once a token has been
// accepted.
void SearchAdAttributionDetailsListener::AttributionTokenReceived(std::string_view token) {
    TavixNetworkTelemetry::PostAttributionTokenEvent(std::string(token));
}
