/*
 * Registers the filter under its object's instance ID, the same number that AudioSource gives its
 * channel as group.
 */
#include "engine/audio/AudioFilter.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/AppState.h"

namespace Engine {

void AudioFilter::OnEnable() {
    m_Mixer = AppState<AudioSystem>().GetMixer();
    m_Mixer->AddFilter(*this, GetGameObject()->InstanceId());
}

void AudioFilter::OnDisable() {
    m_Mixer->RemoveFilter(*this);
}

}  // namespace Engine
