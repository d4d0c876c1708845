#include "services/settings/agegate/AgeGateTelemetry.h"

#include <initializer_list>
#include <map>

#include "engine/base/AppState.h"
#include "engine/base/Strings.h"
#include "services/network/core/TavixNetwork.h"
#include "telemetry/front/TavixTelemetry.h"

using namespace Engine;

namespace {
struct Tables {
    std::map<std::string, std::string, std::less<>> properties;
    Table event;
};

Tables& State() {
    return AppState<Tables>();
}

void Copy(std::string_view key) {
    const auto found = State().properties.find(key);
    State().event.Set(key, found != State().properties.end() ? found->second : std::string(AgeGateTelemetry::UNKNOWN));
}

void CopyAll(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) Copy(key);
}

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
    State().event = {};
    CopyAll({EntryPoint, EntryPointDetails, AppName, HubType, CreativeName});
    AddProperty(AppCurrentlyInstalled, IsAppInstalled(GetProperty(AppName)));
    Copy(AppCurrentlyInstalled);
    Send(OPEN_EXIT_GATE_EVENT);
}

void AgeGateTelemetry::CloseExitGate() {
    State().event = {};
    Default(PARENT_POSITION_NUMBER, "0");
    CopyAll({EntryPoint, EntryPointDetails, AppName, HubType, CreativeName});
    Default(Attempts, "0");
    CopyAll({Attempts, FirstAttemptCorrectAnswer, FirstAttemptImagesShown, SecondAttemptCorrectAnswer,
             SecondAttemptImagesShown, PARENT_POSITION_NUMBER});
    AddProperty(AppCurrentlyInstalled, IsAppInstalled(GetProperty(AppName)));
    CopyAll({AppCurrentlyInstalled, Duration, CloseReason});
    Send(CLOSE_EXIT_GATE_EVENT);
}

void AgeGateTelemetry::AttemptAgeGate() {
    State().event = {};
    Default(Attempts, "0");
    Default(EntryPointDetails, NOT_APPLICABLE);
    for (std::string_view key : {ImageAttempts, CorrectImage, HubType, CreativeName, AppName})
        Default(key, NOT_CROSS_PROMO);
    const std::string app = GetProperty(AppName);
    AddProperty(AppCurrentlyInstalled,
                app == SETTINGS_NAME || app == STORE_NAME ? std::string(NOT_APPLICABLE) : IsAppInstalled(app));
    CopyAll({EntryPoint, EntryPointDetails, GateType, AppName, Attempts, ImageAttempts, CorrectImage, HubType,
             CreativeName, AppCurrentlyInstalled, Duration, AttemptResult});
    Send(ATTEMPT_GATE_EVENT);
}

void AgeGateTelemetry::ClearAgeGateTelemetry() {
    State().properties.clear();
}
