/*
 * Turns flags keyed on a timeline into sound effects. Each update checks two flags for a rise: one
 * plays a fixed clip, the other a clip picked from a list by index. Both go through Play, which
 * hands the clip to the AudioManager.
 */
#include "media/audio/TimelineAudio.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

namespace TavixStudios::Velkar::Timeline {

ENGINE_CLASS(TimelineAudio, Component);

void TimelineAudio::Describe(Fields<TimelineAudio>& fields) {
    fields.Optional("m_PlayOnNextUpdate", &TimelineAudio::m_PlayOnNextUpdate);
    fields.Optional("m_Audio", &TimelineAudio::m_Audio);
    fields.Optional("m_PlaySpecificOnNextUpdate", &TimelineAudio::m_PlaySpecificOnNextUpdate);
    fields.Optional("m_SpecificIndex", &TimelineAudio::m_SpecificIndex);
    fields.Optional("m_AudioList", &TimelineAudio::m_AudioList);
    fields.Optional("m_Clamped", &TimelineAudio::m_Clamped);
}

void TimelineAudio::Update() {
    if (m_PlayEdge.HasRisen(m_PlayOnNextUpdate)) Play(m_Audio);
    if (!m_PlaySpecificEdge.HasRisen(m_PlaySpecificOnNextUpdate)) return;
    // The keyed index is a float and is rounded down: 2.7 picks entry 2, and -0.5 becomes -1,
    // which plays nothing.
    const int index = Mathf::FloorToInt(m_SpecificIndex);
    if (index >= 0 && index < std::ssize(m_AudioList)) Play(m_AudioList[index]);
}

void TimelineAudio::Play(Ref<AudioClip> clip) const {
    constexpr float CLAMP_SECONDS = 0.1f;
    // An unset clip or an empty list entry is skipped silently.
    if (!clip) return;
    if (m_Clamped) {
        AudioManager::Instance()->PlaySFXClamped(clip, CLAMP_SECONDS);
    } else {
        AudioManager::Instance()->PlaySFX(clip);
    }
}

}  // namespace TavixStudios::Velkar::Timeline
