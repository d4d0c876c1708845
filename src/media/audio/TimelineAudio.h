/*
 * Declares a component whose fields are set from outside and read in Update, where each flag has
 * its own edge detector.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "presentation/timeline/effects/RisingEdge.h"

namespace Engine {
class AudioClip;
}

namespace TavixStudios::Velkar::Timeline {

/// Plays a sound effect as a keyed flag turns on.
class TimelineAudio final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TimelineAudio>& fields);

private:
    void Update() override;

    void Play(Engine::Ref<Engine::AudioClip> clip) const;

    bool m_PlayOnNextUpdate = false;
    Engine::Ref<Engine::AudioClip> m_Audio;
    bool m_PlaySpecificOnNextUpdate = false;
    // A float whose value is rounded down to an entry of m_AudioList; outside the list nothing
    // plays.
    float m_SpecificIndex = 0.0f;
    std::vector<Engine::Ref<Engine::AudioClip>> m_AudioList;
    // Applies to both flags' clips.
    bool m_Clamped = false;
    RisingEdge m_PlayEdge;
    RisingEdge m_PlaySpecificEdge;
};

}  // namespace TavixStudios::Velkar::Timeline
