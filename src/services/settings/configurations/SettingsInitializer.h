#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace TavixStudios::Configurations {
class DynamicConfiguration;
}

namespace TavixStudios::Settings::Configurations {
class SettingsConfiguration;
}

namespace TavixStudios::Settings::Initialization {

/// Loads the settings record when the application loads, and applies the player's switches.
class SettingsInitializer {
public:
    static constexpr std::string_view OVERRIDE_CONFIG_PATH = "DynamicConfigs/Settings";

    /// A load hook: before any scene runs.
    static void OnApplicationLaunch();

    /// None before the load hook.
    static Engine::Ref<Configurations::SettingsConfiguration> Configuration();
    static Engine::Event<Configurations::SettingsConfiguration&>& ConfigurationUpdated();

private:
    static void OnConfigurationUpdated(TavixStudios::Configurations::DynamicConfiguration& record);
    static void ApplyPreferencesOnceAudioIsUp();
    static void ApplyVoiceoversOnceTheyAreUp();
};

}  // namespace TavixStudios::Settings::Initialization
