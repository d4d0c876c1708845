#pragma once

#include "core/pausing/PausableBehaviour.h"

class AudioManager;

namespace Tavix::AudioManagement {

/// Holds the pooled, looping and voice effects while the game is paused. Music and the interface play on.
class AudioManagerPauseHandler final : public PausableBehaviour {
private:
    void Awake() override;
    void OnPaused() override;
    void OnResumed() override;

    Engine::Ref<AudioManager> m_AudioManager;
};

}  // namespace Tavix::AudioManagement
