/*
 * Gathers named properties about an age gate in one application-wide table and composes telemetry
 * events from them. Callers store values with AddProperty, then an open, attempt or close method
 * empties the shared event, fills gaps with defaults, copies the keys it reports and sends the
 * result. Properties outlive a single event, so a value stored at opening is still there at
 * closing, until ClearAgeGateTelemetry. The older TelemetryEvents path does not use that table: it
 * builds its parameters from its arguments. A small component at the end sets the initial focus on
 * a gate.
 */
#include "services/settings/agegate/AgeGateTelemetry.h"

#include <initializer_list>
#include <map>

#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Strings.h"
#include "engine/scene/GameObject.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/network/core/TavixNetwork.h"
#include "telemetry/front/TavixTelemetry.h"

using namespace Engine;

namespace {
// The transparent comparator std::less<> lets find and contains take a string_view without
// building a std::string for each lookup.
struct Tables {
    std::map<std::string, std::string, std::less<>> properties;
    Table event;
    TavixStudios::TavixNetwork::DurationTracker gateDuration;
};

Tables& State() {
    return AppState<Tables>();
}

// A key that was never set goes out as "Unknown" instead of being left out. That placeholder is
// written to the event only, so a later Default for the same key still applies.
void Copy(std::string_view key) {
    const auto found = State().properties.find(key);
    State().event.Set(key, found != State().properties.end() ? found->second : std::string(AgeGateTelemetry::UNKNOWN));
}

void CopyAll(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) Copy(key);
}

// Unlike the placeholder in Copy, a default is stored in the properties and shows up in later
// events too, until it is overwritten or cleared. A property stored as an empty string counts as
// set and is kept.
void Default(std::string_view key, std::string_view value) {
    if (!State().properties.contains(key)) AgeGateTelemetry::AddProperty(key, std::string(value));
}

void Send(std::string_view name) {
    TavixTelemetry::LogEvent(std::string(name), State().event);
}
}  // namespace

void AgeGateTelemetry::AddProperty(std::string_view key, std::string value) {
    State().properties[std::string(key)] = std::move(value);
}

std::string AgeGateTelemetry::GetProperty(std::string_view key) {
    const auto found = State().properties.find(key);
    return found != State().properties.end() ? found->second : std::string();
}

// Entries are compared whole: "chess" is not found in "chesspro,cards". No user, an empty list and
// an empty name also give "false", so that answer can mean "not known".
std::string AgeGateTelemetry::IsAppInstalled(const std::string& app) {
    auto* user = TavixStudios::TavixNetwork::TavixNetworkService::User();
    const std::string installed = user ? user->UserTelemetry().ListOfInstalledApps : std::string();
    if (app.empty() || installed.empty()) return "false";
    for (const std::string& entry : Strings::Split(installed, ",")) {
        if (entry == app) return "true";
    }
    return "false";
}

void AgeGateTelemetry::OpenExitGate() {
    // The event table is shared by all five gate events. Without this reset, keys of the previous
    // one, such as a close reason, would go out again here.
    State().event = {};
    CopyAll({EntryPoint, EntryPointDetails, AppName, HubType, CreativeName});
    // Has to be stored before the Copy below reads it. With no app name set, the lookup gets an
    // empty string and yields "false", while app_name itself is reported as "Unknown".
    AddProperty(AppCurrentlyInstalled, IsAppInstalled(GetProperty(AppName)));
    Copy(AppCurrentlyInstalled);
    Send(OPEN_EXIT_GATE_EVENT);
}

void AgeGateTelemetry::CloseExitGate() {
    State().event = {};
    // Defaults must precede the copy of their key, otherwise Copy would already have written
    // "Unknown" into the event.
    Default(PARENT_POSITION_NUMBER, "0");
    CopyAll({EntryPoint, EntryPointDetails, AppName, HubType, CreativeName});
    Default(Attempts, "0");
    CopyAll({Attempts, FirstAttemptCorrectAnswer, FirstAttemptImagesShown, SecondAttemptCorrectAnswer,
             SecondAttemptImagesShown, PARENT_POSITION_NUMBER});
    AddProperty(AppCurrentlyInstalled, IsAppInstalled(GetProperty(AppName)));
    // Duration and CloseReason are sent as stored; gateDuration is not read here, so they must
    // have been added beforehand.
    CopyAll({AppCurrentlyInstalled, Duration, CloseReason});
    Send(CLOSE_EXIT_GATE_EVENT);
}

void AgeGateTelemetry::AttemptAgeGate() {
    State().event = {};
    Default(Attempts, "0");
    Default(EntryPointDetails, NOT_APPLICABLE);
    // Outside a cross promotion these keys have no value, so they read "NotCrossPromo" and not
    // "Unknown".
    for (std::string_view key : {ImageAttempts, CorrectImage, HubType, CreativeName, AppName})
        Default(key, NOT_CROSS_PROMO);
    // Read after the defaults, so it is never missing. "Settings" and "Store" skip the lookup and
    // report "N/A"; other names get "true" or "false".
    const std::string app = GetProperty(AppName);
    AddProperty(AppCurrentlyInstalled,
                app == SETTINGS_NAME || app == STORE_NAME ? std::string(NOT_APPLICABLE) : IsAppInstalled(app));
    CopyAll({EntryPoint, EntryPointDetails, GateType, AppName, Attempts, ImageAttempts, CorrectImage, HubType,
             CreativeName, AppCurrentlyInstalled, Duration, AttemptResult});
    Send(ATTEMPT_GATE_EVENT);
}

void AgeGateTelemetry::OpenGate() {
    State().event = {};
    // Starts the measurement that CloseGate ends, so the two calls belong in pairs.
    State().gateDuration.Begin();
    CopyAll({EntryPoint, EntryPointDetails, REWARD_GATE_LAYOUT, REWARD_GATE_TYPE, IS_REWARDED});
    Send(OPEN_GATE_EVENT);
}

void AgeGateTelemetry::CloseGate() {
    State().event = {};
    // The cast drops any fraction, so 4.7 would become "4". It is stored before CopyAll, which
    // would otherwise send an older duration or "Unknown".
    AddProperty(Duration, std::to_string(static_cast<long long>(State().gateDuration.End())));
    Default(Attempts, "0");
    CopyAll({EntryPoint, EntryPointDetails, REWARD_GATE_LAYOUT, REWARD_GATE_TYPE, IS_REWARDED, Attempts, Duration,
             CloseReason});
    Send(CLOSE_GATE_EVENT);
}

// Leaves the event and a running gateDuration alone; the event is emptied by the next gate event
// anyway.
void AgeGateTelemetry::ClearAgeGateTelemetry() {
    State().properties.clear();
}

// ---- result events of the older form

ENGINE_CLASS(AgeGateEventSystemInitializer, Component);

void TelemetryEvents::LogResult(const std::string& contextName, const std::string& location,
                                AgeGate::eChallengeType challengeType, AgeGate::eResult result, int failedAttempts,
                                const std::string& telemetryLocation) {
    const auto name = [](AgeGate::eResult value) -> std::string_view {
        switch (value) {
            case AgeGate::eResult::SUCCESS: return ResultNames::SUCCESS;
            case AgeGate::eResult::FAILED: return ResultNames::FAILED;
            case AgeGate::eResult::CANCELLED: return ResultNames::CANCELED;
        }
        // A value outside the three results yields an empty name. The result event is then
        // skipped, but the mixed-gate check below still runs.
        return {};
    }(result);
    if (!name.empty()) LogResultEvent(contextName, location, challengeType, name, failedAttempts, telemetryLocation);
    if (challengeType != AgeGate::eChallengeType::AGE ||
        SaveManager::Instance()->ContainsKey(MIXED_GATE_TELEMETRY_SENT))
        return;
    // The saved flag is what limits the mixed-gate events to one time. It is set on the first AGE
    // result, whatever that result was.
    SaveManager::Instance()->Save(MIXED_GATE_TELEMETRY_SENT, true);
    LogMixedGateEvents();
}

void TelemetryEvents::LogResultEvent(const std::string& contextName, const std::string& location,
                                     AgeGate::eChallengeType challengeType, std::string_view result, int failedAttempts,
                                     const std::string& telemetryLocation) {
    // A context that contains "AgeGate" anywhere is recorded under that bare name: "Menu.AgeGate"
    // becomes "AgeGate", while "Menu" stays "Menu".
    const std::string recordName =
        contextName.find(CONTEXT_NAME) != std::string::npos ? std::string(CONTEXT_NAME) : contextName;
    Table parameters;
    if (!location.empty()) parameters.Set(EventParameterKeys::LOCATION, location);
    if (!result.empty()) parameters.Set(EventParameterKeys::RESULT, std::string(result));
    parameters.Set(EventParameterKeys::FAILED_ATTEMPTS, std::to_string(failedAttempts));
    parameters.Set(EventParameterKeys::CHALLENGE, EnumName(challengeType));
    // With telemetryLocation "SHOP" and a success, the name is "SHOP.AgeGate.", the challenge's
    // name, then ".Success". An empty location drops the prefix together with its dot.
    TavixTelemetry::LogEvent(fmt::format("{}AgeGate.{}.{}", telemetryLocation.empty() ? "" : telemetryLocation + ".",
                                         EnumName(challengeType), result),
                             parameters);
    TavixTelemetry::LogEvent(recordName, parameters);
}

// Has no guard of its own: LogResult keeps it to one time, and a direct call logs both events
// again.
void TelemetryEvents::LogMixedGateEvents() {
    const bool isUnderage = Tavix::Advertisements::AdvertisementHelper::IsUnderage();
    Table parameters;
    parameters.Set(EventParameterKeys::IS_UNDERAGE, isUnderage ? "True" : "False");
    TavixTelemetry::LogEvent(fmt::format("{}.{}", EventParameterKeys::MIXED_GATE,
                                         isUnderage ? ResultNames::UNDERAGE : ResultNames::OVERAGE));
    TavixTelemetry::LogEvent(std::string(EventParameterKeys::MIXED_GATE), parameters);
}

void AgeGateEventSystemInitializer::Describe(Fields<AgeGateEventSystemInitializer>& fields) {
    fields.Optional("m_EventSystem", &AgeGateEventSystemInitializer::m_EventSystem);
    fields.Optional("m_DefaultFirstSelected", &AgeGateEventSystemInitializer::m_DefaultFirstSelected);
    fields.Optional("m_ShapeGateFirstSelected", &AgeGateEventSystemInitializer::m_ShapeGateFirstSelected);
}

void AgeGateEventSystemInitializer::Initialize(AgeGate::eChallengeType challengeType) {
    const Ref<GameObject> target =
        challengeType == AgeGate::eChallengeType::SHAPE ? m_ShapeGateFirstSelected : m_DefaultFirstSelected;
    if (!m_EventSystem) return;
    // A missing target is still passed on as the first selected object, but the current selection
    // changes only when there is a real one.
    m_EventSystem->SetFirstSelectedGameObject(target);
    if (target) m_EventSystem->SetSelectedGameObject(target);
}
