/*
 * Plays one voice-over line on an audio source and reports its progress through callbacks. The
 * line works on its own clone of the resource. Play schedules a start and an end on the audio
 * clock, and Pause and Resume move that end so that the pause does not eat into the line. Without
 * an audio source or a resource the scheduling steps do nothing.
 */
#include "media/voiceover/ManagedVoiceover.h"

#include <limits>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "persistence/preferences/UserPreferences.h"

using namespace Engine;

namespace TavixStudios::Voiceovers {

ManagedVoiceover::ManagedVoiceover(Ref<VoiceoverResource> resource, std::string localeOverride) {
    if (!resource) return;
    // The locale override is set on the clone, so the resource passed in and other lines made from
    // it keep their language.
    m_Resource = Clone(resource);
    m_Resource->SetLocaleOverride(std::move(localeOverride));
    m_Resource->SetName(resource->Name());
    m_Resource->SetResourceName(resource->ResourceName());
}

bool ManagedVoiceover::IsPlaying() const {
    return m_AudioSource && m_AudioSource->IsPlaying();
}

void ManagedVoiceover::ClearCallbacks() {
    for (Callback* callback : {&OnStart, &OnEnd, &OnInterrupt, &OnPause, &OnResume}) callback->Clear();
}

void ManagedVoiceover::Destroy() {
    m_Resource.Reset();
    ClearCallbacks();
}

void ManagedVoiceover::Raise(const Callback& callback) const {
    if (m_Resource) callback.Raise(m_Resource);
}

void ManagedVoiceover::OnStarted() {
    if (!m_Resource) return;
    Raise(OnStart);
    m_Resource->OnStarted();
}

void ManagedVoiceover::OnEnded() {
    if (!m_Resource) return;
    Raise(OnEnd);
    // Listeners run first, while the resource still has its sound data; this call may release it.
    m_Resource->OnEnded();
}

void ManagedVoiceover::Play() {
    // The start comes first because it puts the clip on the source, whose position the end is
    // reckoned from.
    ScheduleStart();
    ScheduleEnd(-1.0);
}

void ManagedVoiceover::Stop() {
    if (m_AudioSource) m_AudioSource->Stop();
}

void ManagedVoiceover::Pause() {
    if (m_AudioSource) m_AudioSource->Pause();
    // The audio clock runs on during a pause, so the old end would pass and cut the line off. The
    // largest double puts it out of reach.
    ScheduleEnd(std::numeric_limits<double>::max());
    Raise(OnPause);
}

void ManagedVoiceover::Resume() {
    if (m_AudioSource) m_AudioSource->UnPause();
    ScheduleEnd(-1.0);
    Raise(OnResume);
}

void ManagedVoiceover::ScheduleStart() {
    if (!m_AudioSource || !m_Resource) return;
    const Ref<AudioClip> clip = m_Resource->AudioClip();
    if (!clip) return;
    m_AudioSource->SetClip(clip);
    const double sampleRate = Audio::OutputSampleRate();
    const double clock = Audio::DspTime();
    // Scheduled while the player's switch is off, a line keeps its timing but is not heard.
    m_AudioSource->SetVolume(TavixStudios::Settings::Configurations::UserPreferences::VoiceoversEnabled() ? 1.0f
                                                                                                          : 0.0f);
    // One output sample ahead of the clock, which at 48000 Hz is about 0.00002 seconds.
    m_AudioSource->PlayScheduled(clock + 1.0 / sampleRate);
}

void ManagedVoiceover::ScheduleEnd(double endTime) {
    if (!m_AudioSource || !m_Resource) return;
    // Zero or less asks for the clip's natural end. 96000 samples at 48000 Hz last 2 seconds; at
    // position 0.5 with the clock at 10, the end is 11.5.
    if (endTime <= 0.0) {
        if (const Ref<AudioClip> clip = m_Resource->AudioClip()) {
            const double left = static_cast<double>(clip->Samples()) / clip->Frequency() - m_AudioSource->Time();
            endTime = Audio::DspTime() + left;
        }
    }
    m_AudioSource->SetScheduledEndTime(endTime);
}

bool ManagedVoiceover::operator==(const ManagedVoiceover& other) const {
    // Only the resources count, not the audio source or the callbacks; HashCode draws on the same
    // resource, so the two must change together.
    return VoiceoverResources::AreEqual(m_Resource.Get(), other.m_Resource.Get());
}

int ManagedVoiceover::HashCode() const {
    const int resourceHash = m_Resource ? m_Resource->HashCode() : 0;
    // Multiplied as unsigned, where overflow wraps; in signed arithmetic it would be undefined. No
    // resource gives 391.
    return static_cast<int>(static_cast<unsigned>(resourceHash) * ARBITRARY_PRIME_1 + 391u);
}

}  // namespace TavixStudios::Voiceovers
