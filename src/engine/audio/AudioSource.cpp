/*
 * Turns a source's fields and calls into the state of a MixerChannel, which the mixer reads as it
 * renders. Settings go through ApplySettings, while starts go through Begin or PlayOneShot, which
 * fetch and prepare the clip's data before they take the mixer's lock. That lock is not recursive,
 * so a method must not call another one that locks while it holds it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Mixer.h"
#include "engine/base/AppState.h"

namespace Engine {
namespace {

constexpr float kMaxPitch = 3.0f;

/// Not-a-number gives 0: in the mix it would silence every other sound too.
float Bounded(float value, float low, float high) {
    return std::isnan(value) ? 0.0f : std::clamp(value, low, high);
}

std::int64_t ToMixerFrames(double seconds) {
    // The comparison is false for not-a-number too, which gives 0, and the cap keeps the product
    // within 64 bits. Half a second gives 22050 frames.
    return seconds > 0.0 ? std::llround(std::min(seconds, 1e9) * Mixer::kRate) : 0;
}

void ChangeState(MixerChannel& channel, Voice::State from, Voice::State to) {
    channel.ForEachVoice([&](Voice& voice) {
        if (voice.state == from) voice.state = to;
    });
}

}  // namespace

ENGINE_CLASS(AudioSource, Component);

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Optional("clip", &AudioSource::m_Clip);
    fields.Optional("volume", &AudioSource::m_Volume);
    fields.Optional("pitch", &AudioSource::m_Pitch);
    fields.Optional("panStereo", &AudioSource::m_PanStereo);
    fields.Optional("mute", &AudioSource::m_IsMuted);
    fields.Optional("loop", &AudioSource::m_IsLooping);
    fields.Optional("playOnAwake", &AudioSource::m_PlayOnAwake);
}

AudioSource::AudioSource()
    : Component(Passive()), m_Mixer(AppState<AudioSystem>().GetMixer()), m_Channel(std::make_unique<MixerChannel>()) {}

AudioSource::~AudioSource() {
    // The mixer holds a bare pointer to the channel, which must be gone from there before
    // m_Channel is freed.
    m_Mixer->Remove(*m_Channel);
}

void AudioSource::OnEnable() {
    m_Channel->group = GetGameObject()->InstanceId();
    ApplySettings();
    m_Mixer->Add(*m_Channel);
    // This happens at every enabling, not just the first.
    if (m_PlayOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    m_Mixer->Remove(*m_Channel);
}

void AudioSource::ApplySettings() {
    // The clamped values go back into the fields, so a volume of 1.5 reads back as 1.
    m_Volume = Bounded(m_Volume, 0.0f, 1.0f);
    m_Pitch = Bounded(m_Pitch, 0.0f, kMaxPitch);
    m_PanStereo = Bounded(m_PanStereo, -1.0f, 1.0f);

    const auto lock = m_Mixer->Lock();
    m_Channel->volume = m_Volume;
    m_Channel->pitch = m_Pitch;
    m_Channel->pan = m_PanStereo;
    m_Channel->isMuted = m_IsMuted;
    m_Channel->main.loops = m_IsLooping;
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    m_Clip = clip;
    const auto lock = m_Mixer->Lock();
    m_Channel->main.Stop();
}

void AudioSource::SetVolume(float volume) {
    m_Volume = volume;
    ApplySettings();
}

void AudioSource::SetMuted(bool isMuted) {
    m_IsMuted = isMuted;
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch;
    ApplySettings();
}

void AudioSource::SetPanStereo(float pan) {
    m_PanStereo = pan;
    ApplySettings();
}

void AudioSource::SetLooping(bool isLooping) {
    m_IsLooping = isLooping;
    ApplySettings();
}

float AudioSource::Time() const {
    return m_Clip ? static_cast<float>(TimeSamples()) / static_cast<float>(m_Clip->Frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!m_Clip) return;
    SetTimeSamples(static_cast<int>(Bounded(seconds, 0.0f, m_Clip->Length()) * m_Clip->Frequency()));
}

int AudioSource::TimeSamples() const {
    const auto lock = m_Mixer->Lock();
    return static_cast<int>(m_Channel->main.position);
}

void AudioSource::SetTimeSamples(int samples) {
    if (!m_Clip) return;
    const auto lock = m_Mixer->Lock();
    m_Channel->main.position = std::clamp(samples, 0, m_Clip->Samples());
}

bool AudioSource::IsPlaying() const {
    const auto lock = m_Mixer->Lock();
    return m_Channel->IsPlaying();
}

void AudioSource::Play() {
    bool isPaused = false;
    {
        const auto lock = m_Mixer->Lock();
        m_Channel->ForEachVoice([&](const Voice& voice) { isPaused |= voice.state == Voice::State::Paused; });
    }
    // One paused voice, even a one-shot, is enough to make this resume instead of restart.
    if (isPaused) {
        UnPause();
    } else {
        PlayDelayed(0.0f);
    }
}

void AudioSource::PlayDelayed(float seconds) {
    Begin(seconds, false);
}

void AudioSource::PlayScheduled(double dspTime) {
    Begin(dspTime, true);
}

void AudioSource::Begin(double seconds, bool isOnTheClock) {
    if (!m_Clip || !IsActiveAndEnabled()) return;
    auto& system = AppState<AudioSystem>();
    std::shared_ptr<SoundData> sound = m_Clip->Data();
    // Decoding a sound here can take a while, so it comes before the lock, which would hold up the
    // audio thread.
    system.Prepare(*sound);
    {
        const auto lock = m_Mixer->Lock();
        if (!m_Channel->IsPlaying()) m_Channel->gains.reset();
        Voice& voice = m_Channel->main;
        // Only a playing voice is rewound. A stopped one keeps its position, so that a time set
        // beforehand is where it begins.
        if (voice.state == Voice::State::Playing) voice.Stop();
        // The old data ends up in the local, which outlives the lock, so it is not freed while the
        // audio thread waits.
        voice.sound.swap(sound);
        voice.state = Voice::State::Playing;
        // The delay counts from now: for a start at 2 s with the clock at 66150, it is 88200 -
        // 66150 = 22050 frames. A time already past gives 0.
        voice.delay = std::max<std::int64_t>(0, ToMixerFrames(seconds) - (isOnTheClock ? m_Mixer->Clock() : 0));
    }
    // Raised once the lock is released, since a listener may call a method that takes it.
    system.ClipStarted(m_Clip);
}

void AudioSource::SetScheduledEndTime(double dspTime) {
    const auto lock = m_Mixer->Lock();
    // Unlike the delay, the end is a point on the mixer's clock, so the clock is not subtracted.
    if (m_Channel->main.state != Voice::State::Stopped) m_Channel->main.end = ToMixerFrames(dspTime);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    auto& system = AppState<AudioSystem>();
    Voice voice{.sound = clip->Data(), .state = Voice::State::Playing, .gain = Bounded(volumeScale, 0.0f, 1.0f)};
    system.Prepare(*voice.sound);
    {
        const auto lock = m_Mixer->Lock();
        // Earlier one-shots play on beside it. Mixer::ReleaseEndedVoices erases it once it has
        // stopped.
        m_Channel->oneShots.push_back(std::move(voice));
    }
    system.ClipStarted(clip);
}

void AudioSource::Pause() {
    const auto lock = m_Mixer->Lock();
    ChangeState(*m_Channel, Voice::State::Playing, Voice::State::Paused);
}

void AudioSource::UnPause() {
    const auto lock = m_Mixer->Lock();
    ChangeState(*m_Channel, Voice::State::Paused, Voice::State::Playing);
}

void AudioSource::Stop() {
    const auto lock = m_Mixer->Lock();
    m_Channel->ForEachVoice([](Voice& voice) { voice.Stop(); });
}

}  // namespace Engine
