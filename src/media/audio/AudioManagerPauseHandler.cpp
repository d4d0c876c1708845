/*
 * Passes the game's pause and resume on to the AudioManager on the same object. The manager is
 * looked up once in Awake, and without one both events are ignored.
 */
#include "media/audio/AudioManagerPauseHandler.h"

#include "engine/assets/Fields.h"
#include "media/audio/AudioManager.h"

namespace Tavix::AudioManagement {

ENGINE_CLASS(AudioManagerPauseHandler, PausableBehaviour);

void AudioManagerPauseHandler::Awake() {
    m_AudioManager = GetComponent<AudioManager>();
}

void AudioManagerPauseHandler::OnPaused() {
    if (!m_AudioManager) return;
    m_AudioManager->PauseSFX();
    m_AudioManager->PauseAllLoopingSFX();
    m_AudioManager->PauseVOSFX();
}

void AudioManagerPauseHandler::OnResumed() {
    if (!m_AudioManager) return;
    m_AudioManager->ResumeSFX();
    m_AudioManager->PlayAllLoopingSFX();
    m_AudioManager->ResumeVOSFX();
}

}  // namespace Tavix::AudioManagement
