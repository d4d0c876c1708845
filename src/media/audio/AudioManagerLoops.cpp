// Looping effects.
#include "engine/base/Log.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

// Registers an effect under the tag and starts it. When the tag is already registered, its
// existing sources are started again with the new volume and fade, and the clips passed here are
// not used.
void AudioManager::PlayLoopingSFX(const std::string& tag, ClipRef beginClip, ClipRef loopClip, ClipRef endClip,
                                  float volume, bool fadeIn) {
    if (!loopClip) return;
    if (IsLoopingSFXPlaying(tag)) {
        StartLoopingSFX(m_LoopingSFXs.at(tag), volume, fadeIn);
        Log::Warning("Can't play the looping SFX, \"{}\" already exists in the AudioManager.", tag);
        return;
    }
    const auto createSource = [&](ClipRef clip) -> SourceRef {
        if (!clip) return nullptr;
        // A muted source starts silent, while the requested volume still goes into the effect's
        // Volume, from which RestoreVolume can bring it back.
        const SourceRef source = AddSource(m_IsSFXMuted ? 0.0f : volume);
        source->SetClip(clip);
        return source;
    };
    LoopingSFX& effect = m_LoopingSFXs[tag];
    // With a fade-in, the intro and the outro get no source: the loop fades in by itself, and a
    // later stop has nothing to play after it.
    effect = {.Tag = tag,
              .BeginAudioSource = createSource(fadeIn ? nullptr : beginClip),
              .LoopAudioSource = createSource(loopClip),
              .EndAudioSource = createSource(fadeIn ? nullptr : endClip),
              .Volume = volume};
    effect.LoopAudioSource->SetLooping(true);
    StartLoopingSFX(effect, volume, fadeIn);
}

void AudioManager::PlayLoopingSFX(const std::string& tag, ClipRef loopClip, float volume, bool fadeIn) {
    PlayLoopingSFX(tag, ClipRef(), loopClip, ClipRef(), volume, fadeIn);
}

void AudioManager::PlayLoopingSFX(const std::string& tag, std::string_view path, float volume, bool fadeIn) {
    PlayLoopingSFX(tag, FindSFX(path), volume, fadeIn);
}

void AudioManager::PlayLoopingSFX(const std::string& tag, std::string_view beginPath, std::string_view loopPath,
                                  std::string_view endPath, float volume, bool fadeIn) {
    PlayLoopingSFX(tag, FindSFX(beginPath), FindSFX(loopPath), FindSFX(endPath), volume, fadeIn);
}

void AudioManager::StartLoopingSFX(const LoopingSFX& effect, float volume, bool fadeIn) {
    // The effect is already registered by now, but nothing is started while looping effects are
    // paused as a whole.
    if (m_IsPausedLoopingSFX) return;
    // LoopingSFX::Play does nothing for an effect with an intro while its intro or loop is
    // playing, so a restart has to silence the sources first.
    effect.Kill();
    // A fade-out or removal left over from an earlier stop would otherwise delete the effect just
    // after it was started again.
    StopLoopingSFXRoutine(effect.Tag);
    if (fadeIn && !m_IsSFXMuted) {
        effect.LoopAudioSource->SetVolume(0.0f);
        effect.LoopAudioSource->Play();
        StartLoopingSFXRoutine(effect.Tag,
                               Fade({.Tag = effect.Tag, .Source = effect.LoopAudioSource, .EndVolume = volume}));
    } else {
        if (!m_IsSFXMuted) effect.RestoreVolume();  // a fade may have been cut short
        effect.Play();
    }
}

void AudioManager::StopLoopingSFX(const std::string& tag, bool fadeOut) {
    // During a fade-out a second stop is ignored, so the fade doesn't start over from the full
    // volume.
    if (!IsLoopingSFXPlaying(tag) || m_FadingSFXs.contains(tag)) return;
    // A copy, since the routines started below end by erasing the map's entry.
    const LoopingSFX effect = m_LoopingSFXs.at(tag);
    StopLoopingSFXRoutine(tag);
    if (fadeOut && !m_IsSFXMuted) {
        // Set after StopLoopingSFXRoutine, which erases this mark.
        m_FadingSFXs.insert(tag);
        StartLoopingSFXRoutine(effect.Tag,
                               FadeOut({.Tag = tag, .Source = effect.LoopAudioSource, .InitialVolume = effect.Volume}));
    } else {
        // Stop may start the outro, so the sources are destroyed only when the routine below finds
        // them idle.
        effect.Stop();
        StartLoopingSFXRoutine(effect.Tag, RemoveLoopingSFXObject(effect));
    }
}

// Takes the effect by value because the routine outlives its caller. A source paused part of the
// way through counts as busy, so a pause doesn't cut the outro off.
Routine AudioManager::RemoveLoopingSFXObject(LoopingSFX effect) {
    while (effect.IsBusy()) co_await WaitForNextFrame();
    RemoveLoopingSFX(effect.Tag);
}

void AudioManager::RemoveLoopingSFX(const std::string& tag) {
    // The tag may refer to the map's own key or to a routine that is stopped below. The extracted
    // node keeps a key that stays valid through both.
    const auto entry = m_LoopingSFXs.extract(tag);
    if (!entry) return;
    StopLoopingSFXRoutine(entry.key());
    entry.mapped().Kill();
    entry.mapped().DestroySources();
}

void AudioManager::RemoveAllLoopingSFX() {
    while (!m_LoopingSFXs.empty()) RemoveLoopingSFX(m_LoopingSFXs.begin()->first);
}

void AudioManager::StartLoopingSFXRoutine(const std::string& tag, Routine routine) {
    const StoppableCoroutine handle(this, std::move(routine));
    // A routine that finished at once leaves no handle behind.
    if (handle.IsRunning()) m_LoopingSFXCoroutines[tag] = handle;
}

void AudioManager::StopLoopingSFXRoutine(const std::string& tag) {
    m_FadingSFXs.erase(tag);
    if (const auto entry = m_LoopingSFXCoroutines.extract(tag)) entry.mapped().Stop();
}

void AudioManager::PauseLoopingSFX(const std::string& tag) {
    if (IsLoopingSFXPlaying(tag)) m_LoopingSFXs.at(tag).Pause();
}

void AudioManager::ResumeLoopingSFX(const std::string& tag) {
    if (IsLoopingSFXPlaying(tag)) m_LoopingSFXs.at(tag).Resume();
}

void AudioManager::PauseAllLoopingSFX() {
    // Repeated pauses do nothing. A resume without a pause before it does nothing either.
    if (std::exchange(m_IsPausedLoopingSFX, true)) return;
    for (const auto& [tag, effect] : m_LoopingSFXs) effect.Pause();
}

void AudioManager::ResumeAllLoopingSFX() {
    if (!std::exchange(m_IsPausedLoopingSFX, false)) return;
    // This also resumes effects that were paused one by one through PauseLoopingSFX.
    for (const auto& [tag, effect] : m_LoopingSFXs) {
        if (!m_IsSFXMuted) effect.RestoreVolume();
        effect.Resume();
    }
}

bool AudioManager::IsLoopingSFXActivelyPlaying(const std::string& tag) const {
    const auto routine = m_LoopingSFXCoroutines.find(tag);
    // An effect with a running routine is fading or waiting for its outro to end, and doesn't
    // count as active.
    return IsLoopingSFXPlaying(tag) && (routine == m_LoopingSFXCoroutines.end() || !routine->second.IsRunning());
}

AudioManager::SourceRef AudioManager::GetLoopingSFXSource(const std::string& tag) const {
    return IsLoopingSFXPlaying(tag) ? m_LoopingSFXs.at(tag).LoopAudioSource : nullptr;
}
