#pragma once

#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// While enabled, filters what each source on the same object plays, before the source's volume and pan.
/// OnAudioFilterRead runs on the audio thread: it must touch no scene object, and only atomics of its own.
class AudioFilter : public Component, public ISampleFilter {
protected:
    AudioFilter() : Component(Passive()) {}

private:
    void OnEnable() final;
    void OnDisable() final;

    std::shared_ptr<Mixer> m_Mixer;
};

}  // namespace Engine
