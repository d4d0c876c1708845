/*
 * Builds the reports on installs and on trouble with the save file, and hands them to
 * PersistenceReports. Trouble reports all pass through SendEvent, which adds the event type to
 * their parameters. Install reports go out as dated events instead, and keys stored through
 * SaveManager mark what has already been reported.
 */
#include "persistence/save/SaveManagerTelemetry.h"

#include "engine/base/TypeName.h"
#include "persistence/PersistenceReports.h"
#include "persistence/clock/ValidatedTime.h"
#include "persistence/save/SaveManager.h"

namespace TavixStudios::SaveManagerModule::Telemetry {
namespace {

constexpr std::string_view kNewInstallKey = "TavixNewInstall";

void LogDatedEvent(const std::string& name, const std::string& dateParameter) {
    PersistenceReports::Get().EventLogged(name, {{dateParameter, ValidatedTime::UtcTime().ToString("dd/MM/yyyy")}});
}

}  // namespace

void SaveManagerTelemetry::SendEvent(std::string_view logType, eEventType eventType, Engine::Table parameters) {
    parameters.Set("eventType", Engine::EnumName(eventType));
    PersistenceReports::Get().DebugLogged(std::string(logType), parameters);
}

void SaveManagerTelemetry::SendException(std::string_view logType, eEventType eventType,
                                         const std::exception& exception) {
    // Type and message share one parameter, in the form "type: message".
    SendEvent(logType, eventType, {{"EXCEPTION", Engine::TypeName(typeid(exception)) + ": " + exception.what()}});
}

void SaveManagerTelemetry::SendException(std::string_view logType, const InvalidSignatureException& exception) {
    // An absent value is sent as the text "null", so the report has all three parameters in every
    // case.
    SendEvent(logType, eEventType::MISMATCHED_HASH,
              {{"expectedSignature", exception.ExpectedSignature().value_or("null")},
               {"signature", exception.Signature().value_or("null")},
               {"signedData", exception.SignedData().value_or("null")}});
}

void SaveManagerTelemetry::SendFirstLaunchEvent() {
    if (SaveManager::IsInstanceNull()) return;
    const Engine::Ref<SaveManager> saves = SaveManager::Instance();
    // Only the presence of the key counts here; the false stored under it below is not read.
    if (!saves->IsFirstLaunch() || saves->ContainsKey(SaveManager::kFirstLaunchKey)) return;
    LogDatedEvent("FirstLaunch", "FIRST_LAUNCH_DATE");
    saves->Save(SaveManager::kFirstLaunchKey, false);
}

void SaveManagerTelemetry::LogNewInstall() {
    const Engine::Ref<SaveManager> saves = SaveManager::Instance();
    if (saves->ContainsKey(kNewInstallKey)) return;
    // With true as the default, a value found nowhere counts as a new install, while a stored
    // false leads to the reinstall report.
    if (saves->Load(kNewInstallKey, true)) {
        saves->Save(kNewInstallKey, false);
        saves->SyncCloudService();
        LogDatedEvent("NewInstall", "NEW_INSTALL_DATE");
    } else {
        LogDatedEvent("ReInstall", "REINSTALL_DATE");
    }
}

}  // namespace TavixStudios::SaveManagerModule::Telemetry
