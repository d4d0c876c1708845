// The effect pool, panned effects, and the interface and voice channels.
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "media/audio/AudioManager.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

namespace {

using Sources = std::vector<Ref<AudioSource>>;

/// True also for a source that is paused in the middle of its clip.
bool IsAudioSourcePlaying(Ref<AudioSource> source) {
    // A 3 second clip paused at 1.2 counts as playing, while a time of 0 or 3 counts as idle. This
    // keeps NextSFXAudioSource from treating a paused effect's source as idle.
    return source->IsPlaying() || (source->Time() != 0.0f && source->Time() != source->Clip()->Length());
}

bool Plays(Ref<AudioSource> source, Ref<AudioClip> clip) {
    return source->Clip() == clip && source->IsPlaying();
}

bool HasJustStarted(const Sources& sources, Ref<AudioClip> clip, float interval) {
    // Time is the position within the clip. With an interval of 0.1, a copy at 0.05 counts and one
    // at 0.3 does not. Copies that are not playing are ignored.
    return std::ranges::any_of(sources,
                               [&](const auto& each) { return Plays(each, clip) && each->Time() <= interval; });
}

void StopClip(const Sources& sources, Ref<AudioClip> clip) {
    for (const auto& source : sources) {
        if (Plays(source, clip)) source->Stop();
    }
}

template <class T>
const T& PickRandom(const std::vector<T>& items) {
    // The list must not be empty, as there would be no item to refer to. Both PlayRandomSFX
    // overloads check this first.
    return items[Random::Range(0, static_cast<int>(items.size()))];
}

}  // namespace

void AudioManager::PlaySFX(ClipRef clip, float delay, float volume) {
    // An effect requested during a pause is dropped, not kept for ResumeSFX.
    if (!clip || m_IsPausedSFX) return;
    if (delay > 0.0f) {
        // There is one slot for delayed effects, so a new one replaces an effect that is still
        // waiting. Effects without a delay do not touch it.
        m_DelayedSFXRoutine.Stop();
        m_DelayedSFXRoutine = StartRoutine(PlaySFXWithDelay(clip, delay, volume));
    } else {
        PlaySFXOnAudioSource(clip, volume);
    }
}

void AudioManager::PlaySFX(std::string_view path, bool localized, float delay, float volume) {
    // The pause is tested here as well, so that no clip is loaded just to be dropped.
    if (!m_IsPausedSFX) PlaySFX(LoadSFXClip(path, localized), delay, volume);
}

void AudioManager::PlayDelayedSFX(ClipRef clip, float unscaledDelay, float volume) {
    // This slot is separate from the one PlaySFX uses, so one effect of each kind can be waiting
    // at once. A second call here replaces only the first of its own kind.
    m_UnscaledDelayedSFXRoutine.Stop();
    m_UnscaledDelayedSFXRoutine = StartRoutine(PlaySFXWithUnscaledDelay(clip, unscaledDelay, volume));
}

void AudioManager::PlayDelayedSFX(std::string_view path, float unscaledDelay, float volume) {
    PlayDelayedSFX(FindSFX(path), unscaledDelay, volume);
}

void AudioManager::CancelDelayedSFX() {
    // Only effects still waiting are dropped. One whose delay has passed is already on a pooled
    // source, and StopSFX ends that.
    m_UnscaledDelayedSFXRoutine.Stop();
    m_DelayedSFXRoutine.Stop();
}

Routine AudioManager::PlaySFXWithDelay(ClipRef clip, float delay, float volume) {
    co_await WaitForSeconds(delay);
    PlaySFXOnAudioSource(clip, volume);
}

Routine AudioManager::PlaySFXWithUnscaledDelay(ClipRef clip, float delay, float volume) {
    if (delay > 0.0f) co_await WaitForRealSeconds(delay);
    PlaySFXOnAudioSource(clip, volume);
}

void AudioManager::PlayRandomSFX(const ClipList& clips) {
    if (!clips.empty()) PlaySFX(PickRandom(clips));
}

void AudioManager::PlayRandomSFX(const std::vector<std::string>& paths, bool localized, float delay) {
    if (!paths.empty()) PlaySFX(PickRandom(paths), localized, delay, 1.0f);
}

void AudioManager::PlaySFXClamped(ClipRef clip, float intervalTime) {
    if (!HasJustStarted(m_SFXAudioSourceList, clip, intervalTime)) PlaySFX(clip);
}

void AudioManager::PlayRandomSFXClamped(const ClipList& clips, float intervalTime) {
    const auto hasJustStarted = [&](ClipRef clip) { return HasJustStarted(m_SFXAudioSourceList, clip, intervalTime); };
    // One recent clip from the list blocks the whole pick, not just that clip. An empty list
    // passes this test but is turned away by PlayRandomSFX.
    if (std::ranges::none_of(clips, hasJustStarted)) PlayRandomSFX(clips);
}

void AudioManager::PlaySFXFromRatio(ClipRef clip, float volume, float ratio) {
    if (!clip || m_IsSFXMuted) return;
    const SourceRef source = NextSFXAudioSource();
    if (source->Clip()) source->Stop();
    source->SetClip(clip);
    // Set after the clip, since the position belongs to it. A ratio of 0.25 on an 8 second clip
    // starts at 2 seconds.
    source->SetTime(clip->Length() * ratio);
    source->SetVolume(volume);
    source->Play();
}

void AudioManager::PlaySFXOnAudioSource(ClipRef clip, float volume) {
    if (!clip) return;
    const SourceRef source = NextSFXAudioSource();
    if (source->Clip()) source->Stop();
    source->SetClip(clip);
    // Pooled sources are reused, and GetAudioSourceForClip hands them out, so a pitch set for an
    // earlier effect must not carry over.
    source->SetPitch(1.0f);
    // A muted effect still runs, at volume 0, so IsSFXPlaying and the clamped variants keep seeing
    // it. PlaySFXFromRatio instead starts nothing when muted.
    source->SetVolume(m_IsSFXMuted ? 0.0f : volume);
    source->Play();
}

AudioManager::SourceRef AudioManager::NextSFXAudioSource() {
    const SourceRef current = GetCurrentSFXAudioSource();
    // An idle current source is used again, so the pool grows only when effects overlap.
    if (current && !IsAudioSourcePlaying(current)) return current;

    // The next source is taken in turn without asking whether it is busy, which is why callers
    // stop it first. With a maximum of 3 the index goes 0, 1, 2 and back to 0, and a starting
    // index of -1 becomes 0.
    m_CurrentSFXAudioSource = (m_CurrentSFXAudioSource + 1) % m_MaxSFXAudioSource;
    // The index moves one step at a time, so it is at most equal to the list's size. Adding one
    // source then makes it valid.
    if (m_CurrentSFXAudioSource == std::ssize(m_SFXAudioSourceList)) m_SFXAudioSourceList.push_back(AddSource(1.0f));
    return GetCurrentSFXAudioSource();
}

AudioManager::SourceRef AudioManager::GetCurrentSFXAudioSource() const {
    return m_CurrentSFXAudioSource < 0 ? nullptr : m_SFXAudioSourceList[m_CurrentSFXAudioSource];
}

AudioManager::SourceRef AudioManager::GetAudioSourceForClip(ClipRef clip) const {
    // Finds the first source that holds the clip, whether or not it is still playing.
    const auto found = std::ranges::find_if(m_SFXAudioSourceList, [&](SourceRef each) { return each->Clip() == clip; });
    return found == m_SFXAudioSourceList.end() ? nullptr : *found;
}

bool AudioManager::IsSFXPlaying(ClipRef clip) const {
    return std::ranges::any_of(m_SFXAudioSourceList, [&](SourceRef source) { return Plays(source, clip); });
}

void AudioManager::StopSFX() {
    for (const SourceRef& source : m_SFXAudioSourceList) source->Stop();
}

void AudioManager::StopSFX(ClipRef clip) {
    StopClip(m_SFXAudioSourceList, clip);
}

void AudioManager::PauseSFX() {
    // The exchange sets the flag and returns its old value, so a repeated pause does nothing.
    // ResumeSFX likewise acts only after a pause.
    if (std::exchange(m_IsPausedSFX, true)) return;
    for (const SourceRef& source : m_SFXAudioSourceList) source->Pause();
}

void AudioManager::ResumeSFX() {
    if (!std::exchange(m_IsPausedSFX, false)) return;
    for (const SourceRef& source : m_SFXAudioSourceList) source->UnPause();
}

void AudioManager::PauseAllSFX(bool isPaused) {
    if (isPaused) {
        PauseSFX();
        PauseUISFX();
        PauseVOSFX();
    } else {
        ResumeSFX();
        ResumeVOSFX();
        ResumeUISFX();
    }
}

AudioManager::SourceRef AudioManager::PlayPaningSFX(ClipRef clip, float xPosition, float clampIntervalTime) {
    // Null means nothing was started: no clip, effects muted, or the same clip began within the
    // interval. Otherwise the caller can keep the source and move the sound with ChangePaning.
    if (!clip || m_IsSFXMuted || HasJustStarted(m_PanningAudioSources, clip, clampIntervalTime)) return nullptr;
    const SourceRef source = GetAvailablePaningSource();
    source->SetClip(clip);
    source->Play();
    ChangePaning(source, xPosition);
    return source;
}

AudioManager::SourceRef AudioManager::GetAvailablePaningSource() {
    // Searches from the newest source back, and adds one only when all are playing.
    const auto idle = std::ranges::find_if(m_PanningAudioSources.rbegin(), m_PanningAudioSources.rend(),
                                           [](const SourceRef& each) { return !each->IsPlaying(); });
    const SourceRef source =
        idle != m_PanningAudioSources.rend() ? *idle : m_PanningAudioSources.emplace_back(AddSource(m_SFXVolume));
    // A reused source may carry an older volume and position, so both are set again.
    source->SetVolume(m_SFXVolume);
    source->SetTime(0.0f);
    return source;
}

void AudioManager::ChangePaning(SourceRef source, float xPosition) {
    if (source) source->SetPanStereo(GetPanFromPosition(xPosition));
}

float AudioManager::GetPanFromPosition(float xPosition) {
    const Ref<Camera> camera = CameraManager::Instance()->MainCamera();
    // Position is measured from x = 0, not from the camera. With a size of 5 and an aspect of 2
    // the divisor is 10, so x = 5 gives half of MIN_PAN_RATIO. Without a camera the pan is 0.
    return camera ? xPosition / (camera->OrthographicSize() * camera->Aspect()) * MIN_PAN_RATIO : 0.0f;
}

void AudioManager::StopPanningSFX(ClipRef clip) {
    StopClip(m_PanningAudioSources, clip);
}

void AudioManager::PlayUISFX(ClipRef clip, bool playOneShot) {
    if (!clip) return;
    m_UISFXAudioSource->SetClip(clip);
    if (playOneShot) {
        m_UISFXAudioSource->PlayOneShot(clip);
    } else {
        m_UISFXAudioSource->Play();
    }
}

void AudioManager::StopUISFX() {
    m_UISFXAudioSource->Stop();
    m_UISFXAudioSource->SetClip(nullptr);
}

void AudioManager::PauseUISFX() {
    if (!std::exchange(m_IsPausedUISFX, true)) m_UISFXAudioSource->Pause();
}

void AudioManager::ResumeUISFX() {
    if (std::exchange(m_IsPausedUISFX, false)) m_UISFXAudioSource->UnPause();
}

void AudioManager::PlayVOSFX(ClipRef clip, float percentVolumeAdjustment) {
    if (!clip || m_IsPausedVOSFX || !m_IsVOEnabled) return;
    // Ends the previous voice clip first, so voSFXCompleteDelegate is called before each new one
    // starts, even if the channel was empty.
    StopVOSFX();
    m_VOSFXAudioSource->SetClip(clip);
    // The adjustment is a factor: 0.5 on a voice volume of 0.8 plays at 0.4.
    m_VOSFXAudioSource->SetVolume(m_VOSFXVolume * percentVolumeAdjustment);
    m_VOSFXAudioSource->Play();
}

void AudioManager::StopVOSFX(bool /*fadeOut*/) {
    m_VOSFXAudioSource->Stop();
    m_VOSFXAudioSource->SetClip(nullptr);
    // Called after the clip is cleared, so listeners find the channel already empty.
    voSFXCompleteDelegate();
}

void AudioManager::PauseVOSFX() {
    if (!std::exchange(m_IsPausedVOSFX, true)) m_VOSFXAudioSource->Pause();
}

void AudioManager::ResumeVOSFX() {
    if (std::exchange(m_IsPausedVOSFX, false)) m_VOSFXAudioSource->UnPause();
}

void AudioManager::EnableVO(bool enable) {
    if (std::exchange(m_IsVOEnabled, enable) == enable) return;
    // Turning voice off in the middle of a clip goes through StopVOSFX, so listeners still hear
    // that it ended.
    if (!enable && IsVOSFXPlaying()) StopVOSFX();
    m_VOSFXAudioSource->SetVolume(enable ? m_VOSFXVolume : 0.0f);
}

void AudioManager::SetVOSFXVolume(float volume) {
    // Only stores the value, limited to 0 to 1. The source takes it up at the next PlayVOSFX, or
    // when EnableVO turns voice back on.
    m_VOSFXVolume = Mathf::Clamp01(volume);
}
