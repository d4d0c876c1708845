#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

class Mixer;
struct MixerChannel;

/// Plays one clip, and any number of one-shots over it. It ignores the time scale and where its object is.
/// Disabling it stops it, and it plays nothing while disabled.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    AudioSource();
    ~AudioSource() override;

    Ref<AudioClip> Clip() const { return m_Clip; }
    /// Stops the clip that was there, though not the one-shots.
    void SetClip(Ref<AudioClip> clip);

    float Volume() const { return m_Volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    bool IsMuted() const { return m_IsMuted; }
    void SetMuted(bool isMuted);
    float Pitch() const { return m_Pitch; }
    /// The playback speed, clamped to 0..3.
    void SetPitch(float pitch);
    float PanStereo() const { return m_PanStereo; }
    /// Clamped to -1 (left)..1 (right).
    void SetPanStereo(float pan);
    bool IsLooping() const { return m_IsLooping; }
    void SetLooping(bool isLooping);

    /// Seconds into the clip. A paused source keeps its time, and a stopped or finished one reads 0.
    /// A time set on a stopped source is where the next Play begins.
    float Time() const;
    void SetTime(float seconds);
    int TimeSamples() const;
    void SetTimeSamples(int samples);

    /// True also while a one-shot sounds or a delayed start is awaited. False while paused.
    bool IsPlaying() const;

    /// Starts a stopped source, restarts a playing one and resumes a paused one.
    void Play();
    /// A pause also holds the wait.
    void PlayDelayed(float seconds);
    /// These two are exact to the sample, on the clock of Audio::DspTime. Set the end after playing; it can be moved.
    void PlayScheduled(double dspTime);
    void SetScheduledEndTime(double dspTime);
    /// Plays over whatever else sounds, following the source's volume, pitch and pan.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1.0f);

    /// These three act on the one-shots too. UnPause does nothing to a stopped source.
    void Pause();
    void UnPause();
    void Stop();

    void OnFieldsChanged() override { ApplySettings(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void ApplySettings();
    void Begin(double seconds, bool isOnTheClock);

    Ref<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    float m_PanStereo = 0.0f;
    bool m_IsMuted = false;
    bool m_IsLooping = false;
    bool m_PlayOnAwake = false;

    std::shared_ptr<Mixer> m_Mixer;  // shared, since a source may outlast the audio system when the application ends
    std::unique_ptr<MixerChannel> m_Channel;
};

}  // namespace Engine
