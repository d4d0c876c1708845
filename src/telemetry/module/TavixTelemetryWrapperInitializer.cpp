// The module's records, which only content names.
#include "core/initialization/ModuleInitializer.h"
#include "core/initialization/ScriptableAction.h"
#include "core/project/ProjectMetadata.h"
#include "engine/base/Format.h"
#include "telemetry/front/TavixTelemetry.h"
#include "telemetry/module/TavixTelemetryWrapperConfiguration.h"

using namespace Tavix::Initialization;

class TavixTelemetryWrapperSettings final : public ModuleSettings {
public:
    static void Describe(Engine::Fields<TavixTelemetryWrapperSettings>& fields) {
        fields.Optional("m_TelemetryConsolePath", &TavixTelemetryWrapperSettings::m_TelemetryConsolePath);
    }

    /// The console is not part of this game.
    bool IsTelemetryConsoleEnabled() const { return false; }
    static bool IsFlurryBuild() { return false; }

private:
    std::string m_TelemetryConsolePath = "Prefabs/Telemetry/TelemetryConsole";
};

// Starts the telemetry front as a module. Initialization is one synchronous call, so success is
// reported as soon as it returns.
class TavixTelemetryWrapperInitializer final : public ModuleInitializer<TavixTelemetryWrapperSettings> {
    void InitializeModule() override {
        TavixTelemetry::Initialize();
        OnSuccess();
    }
    // True even before InitializeModule has run; events reported that early wait in the front's
    // buffer.
    bool IsModuleInitialized() const override { return true; }
};

/// Reports the modules' versions as user properties.
class TavixTelemetryWrapperPostInitializationAction final : public ScriptableAction {
    static constexpr const char* MODULE_KEY = "MODULE";

    void Invoke() override {
        const auto project = Tavix::Core::Metadata::ProjectMetadata::Instance();
        // The copy keeps the names alive after the temporary reference to the configuration is
        // gone, and unaffected if the list is replaced during the loop.
        for (const std::string& name : std::vector(TavixTelemetry::Configuration()->ModulesUserProperties())) {
            // Without project metadata, or for an empty name, there is nothing to look up and the
            // entry is skipped.
            const auto module = project && !name.empty() ? project->GetModuleMetadata(name) : std::nullopt;
            if (!module) continue;
            const std::string sdk = module->SdkVersion ? module->SdkVersion->Value() : "";
            // SDK version "4.2" with module version "1.0" gives "4.2_1.0"; without an SDK version
            // it is just "1.0".
            const std::string value = (sdk.empty() ? "" : sdk + "_") + module->Version.Value();
            // The key is built from the metadata's own name, not the configured one: a module
            // named "Amplitude" is reported as "MODULE_Amplitude".
            if (!value.empty() && !module->Name.empty())
                TavixTelemetry::SetUserProperty(Engine::Format("{0}_{1}", MODULE_KEY, module->Name), value);
        }
    }
};

ENGINE_CLASS(TavixTelemetryWrapperSettings, ModuleSettings);
ENGINE_CLASS(TavixTelemetryWrapperInitializer, ModuleInitializer<TavixTelemetryWrapperSettings>);
ENGINE_CLASS(TavixTelemetryWrapperPostInitializationAction, ScriptableAction);
