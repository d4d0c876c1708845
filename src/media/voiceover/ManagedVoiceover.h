#pragma once

#include "engine/base/Event.h"
#include "media/voiceover/VoiceoverResource.h"

namespace Engine {
class AudioSource;
}

namespace TavixStudios::Voiceovers {

/// One scheduled line: its own copy of the requested resource, the source it plays on, the caller's callbacks and the
/// three times that the scheduler advances. Its audio is started and ended on the audio output clock.
class ManagedVoiceover {
public:
    using VoiceoverResource = VoiceoverResources::VoiceoverResource;
    using Callback = Engine::Event<Engine::Ref<VoiceoverResource>>;

    static constexpr int ARBITRARY_PRIME_1 = 17;
    static constexpr int ARBITRARY_PRIME_2 = 23;

    ManagedVoiceover(Engine::Ref<VoiceoverResource> resource, std::string localeOverride);
    ~ManagedVoiceover() { ClearCallbacks(); }

    /// The line's own copy.
    Engine::Ref<VoiceoverResource> Resource() const { return m_Resource; }
    Engine::Ref<Engine::AudioSource> AudioSource() const { return m_AudioSource; }
    void SetAudioSource(Engine::Ref<Engine::AudioSource> source) { m_AudioSource = source; }
    bool IsPlaying() const;
    bool IsForced() const { return m_Resource && m_Resource->IsForced(); }
    float DelayDuration() const { return m_Resource ? m_Resource->DelayDuration() : 0.0f; }
    float DisableDuration() const { return m_Resource ? m_Resource->DisableDuration() : 0.0f; }
    float PlaybackDuration() const { return m_Resource ? m_Resource->PlaybackDuration() : 0.0f; }
    float PostPlaybackDelayDuration() const { return m_Resource ? m_Resource->PostPlaybackDelayDuration() : 0.0f; }

    float DelayTime = 0.0f;
    float DisableTime = 0.0f;
    float PlaybackTime = 0.0f;

    Callback OnStart;
    Callback OnEnd;
    Callback OnPause;
    Callback OnResume;
    Callback OnInterrupt;
    Callback OnIgnore;

    void Reset() { DelayTime = DisableTime = PlaybackTime = 0.0f; }
    /// All but the ignore callback.
    void ClearCallbacks();
    void Destroy();

    void OnStarted();
    void OnEnded();
    void OnInterrupted() { Raise(OnInterrupt); }
    void OnIgnored() { Raise(OnIgnore); }

    void Play();
    void Stop();
    void Pause();
    void Resume();

    /// By their resources.
    bool operator==(const ManagedVoiceover& other) const;
    int HashCode() const;

private:
    void Raise(const Callback& callback) const;
    void ScheduleStart();
    void ScheduleEnd(double endTime);

    Engine::Owned<VoiceoverResource> m_Resource;
    Engine::Ref<Engine::AudioSource> m_AudioSource;
};

}  // namespace TavixStudios::Voiceovers
