/*
 * Start-up reads the player's switch from the user preferences and hands it to the scheduler,
 * whose existence is then what counts as initialized.
 */
#include "media/voiceover/VoiceOverInitializer.h"

#include "media/voiceover/VoiceoverManager.h"
#include "persistence/preferences/UserPreferences.h"

using namespace Engine;
using namespace Tavix::Initialization;
using TavixStudios::Voiceovers::VoiceoverManager;

ENGINE_CLASS(VoiceOverSettings, ModuleSettings);
ENGINE_CLASS(VoiceOverInitializer, ModuleInitializer<VoiceOverSettings>);

void VoiceOverSettings::Describe(Fields<VoiceOverSettings>& fields) {
    fields.Optional("m_AssetBundleSettings", &VoiceOverSettings::m_AssetBundleSettings);
}

bool VoiceOverSettings::IsVoiceoverAudioEnabled() {
    return TavixStudios::Settings::Configurations::UserPreferences::VoiceoversEnabled();
}

void VoiceOverInitializer::InitializeModule() {
    // Applied before OnSuccess, so the scheduler already knows the switch when the module is
    // reported ready.
    VoiceoverManager::Instance()->SetIsEnabled(VoiceOverSettings::IsVoiceoverAudioEnabled());
    OnSuccess();
}

bool VoiceOverInitializer::IsModuleInitialized() const {
    return !VoiceoverManager::IsInstanceNull();
}
