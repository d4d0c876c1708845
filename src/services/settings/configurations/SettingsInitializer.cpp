/*
 * At launch, takes the authored settings record or creates a default one, loads it, and applies
 * the player's saved switches once the managers they act on exist. Per-frame callbacks do the
 * waiting, first for audio and then for voiceovers, and each removes itself when its manager is
 * up. Later updates of the record are relayed through ConfigurationUpdated.
 */
#include "services/settings/configurations/SettingsInitializer.h"

#include "core/time/UpdateRunner.h"
#include "engine/assets/Resources.h"
#include "media/audio/AudioManager.h"
#include "media/voiceover/VoiceoverManager.h"
#include "persistence/cloud/CloudRead.h"
#include "persistence/preferences/UserPreferences.h"
#include "services/settings/configurations/SettingsConfiguration.h"

namespace TavixStudios::Settings::Initialization {

using namespace Engine;
using Configurations::SettingsConfiguration;
using Configurations::UserPreferences;

namespace {

// The configuration may point to an authored record or to the created one; only the latter is
// owned here.
struct State {
    Ref<SettingsConfiguration> configuration;
    Owned<SettingsConfiguration> created;
    Event<SettingsConfiguration&> configurationUpdated;
};

State& GetState() {
    return AppState<State>();
}

Ref<SettingsConfiguration> LoadRecord() {
    const std::string_view path = SettingsInitializer::OVERRIDE_CONFIG_PATH;
    // A path that exists but loads nothing also falls through to the created record.
    if (const auto authored = Resources::Exists(path) ? Resources::Load<SettingsConfiguration>(path) : nullptr) {
        authored->SetName("Settings");
        return authored;
    }
    GetState().created = Create<SettingsConfiguration>();
    GetState().created->SetName("SettingsConfiguration");
    return GetState().created;
}

}  // namespace

void SettingsInitializer::OnApplicationLaunch() {
    const Ref<SettingsConfiguration> record = LoadRecord();
    // Loading comes before the subscription, so this first load is not relayed as an update.
    record->Load();
    GetState().configuration = record;
    record->Updated.Add(&SettingsInitializer::OnConfigurationUpdated);

    // The switches reach the audio manager, which its own module makes: made here, it would skip that module's
    // set-up. So they are applied in the first frame in which it is up.
    UpdateRunner::UpdateCallback().Add(&SettingsInitializer::ApplyPreferencesOnceAudioIsUp);
    CloudRead::WhenReadComplete(Action<>([] {
        // If audio is not up yet, nothing is lost: the per-frame callback loads the preferences
        // later.
        if (!AudioManager::IsInstanceNull()) UserPreferences::Load();
    }));
}

void SettingsInitializer::ApplyPreferencesOnceAudioIsUp() {
    if (AudioManager::IsInstanceNull()) return;
    UpdateRunner::UpdateCallback().Remove(&SettingsInitializer::ApplyPreferencesOnceAudioIsUp);
    UserPreferences::Load();
    // Waiting for voiceovers starts only now, so the switch is read after the preferences are
    // loaded.
    UpdateRunner::UpdateCallback().Add(&SettingsInitializer::ApplyVoiceoversOnceTheyAreUp);
}

void SettingsInitializer::ApplyVoiceoversOnceTheyAreUp() {
    if (Voiceovers::VoiceoverManager::IsInstanceNull()) return;
    UpdateRunner::UpdateCallback().Remove(&SettingsInitializer::ApplyVoiceoversOnceTheyAreUp);
    Voiceovers::VoiceoverManager::Instance()->SetIsEnabled(UserPreferences::VoiceoversEnabled());
}

Ref<SettingsConfiguration> SettingsInitializer::Configuration() {
    return GetState().configuration;
}

Event<SettingsConfiguration&>& SettingsInitializer::ConfigurationUpdated() {
    return GetState().configurationUpdated;
}

void SettingsInitializer::OnConfigurationUpdated(TavixStudios::Configurations::DynamicConfiguration& record) {
    // Updates that the settings record passes on for its sub-records fail this cast and end here.
    auto* settings = dynamic_cast<SettingsConfiguration*>(&record);
    if (!settings || !ConfigurationUpdated().HasHandlers()) return;
    GetState().configuration = settings;
    ConfigurationUpdated()(*settings);
}

}  // namespace TavixStudios::Settings::Initialization
