/*
 * Sets up the audio manager as a module: it passes the voice-over setting to the shared instance,
 * attaches the pause handler to that instance's game object, and then reports success.
 */
#include "media/audio/AudioManagerInitializer.h"

#include "media/audio/AudioManager.h"
#include "media/audio/AudioManagerPauseHandler.h"

using namespace Engine;
using namespace Tavix::Initialization;

ENGINE_CLASS(AudioManagerSettings, ModuleSettings);
ENGINE_CLASS(AudioManagerInitializer, ModuleInitializer<AudioManagerSettings>);

void AudioManagerSettings::Describe(Fields<AudioManagerSettings>& fields) {
    fields.Optional("m_IsVoiceoverLocalized", &AudioManagerSettings::m_IsVoiceoverLocalized);
}

void AudioManagerInitializer::InitializeModule() {
    const Ref<AudioManager> manager = AudioManager::Instance();
    manager->SetUseLocalizedVO(m_Settings->IsVoiceoverLocalized());
    manager->GetGameObject()->AddComponent<Tavix::AudioManagement::AudioManagerPauseHandler>();
    OnSuccess();
}

bool AudioManagerInitializer::IsModuleInitialized() const {
    // Readiness follows from the instance itself, with no flag kept here.
    return !AudioManager::IsInstanceNull();
}
