// Ducking, and playing background music by name.
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/Time.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

namespace {

bool HoldsMusic(Ref<AudioSource> source, std::string_view name) {
    // An empty source never matches. Only the clip's name counts, so a source that holds the music
    // without playing it matches too.
    return source->Clip() && source->Clip()->Name() == name;
}

}  // namespace

void AudioManager::PlaySFXWithMusicDucking(ClipRef clip, float duckedVolume, float volumeChangePerSecond) {
    if (!clip) {
        Log::Warning("Requested to play null clip!");
        return;
    }
    // The clip's length is the whole ducking interval, both ramps included, so the music is back
    // at its old volume about when the effect ends.
    DuckMusic(duckedVolume, clip->Length(), volumeChangePerSecond);
    PlaySFX(clip);
}

void AudioManager::DuckMusic(float duckedVolume, float duckingInterval, float volumeChangePerSecond) {
    // Neither a lowered volume nor a muted one is the volume to come back to.
    CancelDucking();
    const float initialVolume = m_IsMusicMuted ? CurrentMusicVolume() : PlayingMusicAudioSource()->Volume();
    // For example, going from 0.8 to 0.2 at 0.6 per second takes 1 second. With a 5 second
    // interval, the music then stays low for 5 - 2 * 1 = 3 seconds between the two ramps.
    const float transitionTime = (initialVolume - duckedVolume) / volumeChangePerSecond;
    // Kept in shared state as well as handed to the routine, because CancelDucking needs
    // InitialVolume to undo a duck halfway. It may only be overwritten after CancelDucking has
    // read the old value.
    sDuckingParams = {initialVolume, transitionTime, duckingInterval - 2.0f * transitionTime, duckedVolume,
                      volumeChangePerSecond};
    m_DuckRoutine = StartRoutine(Duck(sDuckingParams));
}

void AudioManager::CancelDucking() {
    // Once a duck has run to its end the stored volume may be out of date, so it is not applied
    // again.
    if (!m_DuckRoutine.IsRunning()) return;
    SetMusicVolume(sDuckingParams.InitialVolume);
    m_DuckRoutine.Stop();
}

Routine AudioManager::Duck(DuckMusicParams params) {
    // Starting at one frame's time makes the first step already move the volume. A TransitionTime
    // of 0 skips the loop, so the division below is not reached.
    float elapsed = Time::DeltaTime();
    for (; elapsed < params.TransitionTime; elapsed += Time::DeltaTime()) {
        SetMusicVolume(Mathf::Lerp(params.InitialVolume, params.DuckedVolume, elapsed / params.TransitionTime));
        co_await WaitForNextFrame();
    }
    // The loop ends before the ratio reaches 1, so the exact target is set here.
    SetMusicVolume(params.DuckedVolume);
    co_await WaitForSeconds(params.DuckedTime);

    // What the ramp down overshot counts towards the ramp up.
    for (elapsed += Time::DeltaTime() - params.TransitionTime; elapsed < params.TransitionTime;
         elapsed += Time::DeltaTime()) {
        SetMusicVolume(Mathf::Lerp(params.DuckedVolume, params.InitialVolume, elapsed / params.TransitionTime));
        co_await WaitForNextFrame();
    }
    SetMusicVolume(params.InitialVolume);
}

void AudioManager::PlayBackgroundMusic(std::string_view musicName) {
    // An adjustment of 0 lies outside the accepted range, so the volume is used as it is.
    PlayBackgroundMusic(musicName, m_BackgroundMusicVolume, 0.0f);
}

void AudioManager::PlayBackgroundMusic(std::string_view musicName, std::string_view volumeAdjustmentPercentage) {
    // Text that does not parse starts no music at all, rather than falling back to the plain
    // volume.
    if (const auto percentage = TryParse<float>(volumeAdjustmentPercentage)) {
        PlayBackgroundMusic(musicName, m_BackgroundMusicVolume, *percentage);
    }
}

void AudioManager::PlayBackgroundMusic(std::string_view musicName, float volume, float volumeAdjustmentPercentage) {
    // Music already held by either source is left alone: it is not restarted, and its volume does
    // not change.
    if (HoldsMusic(m_MusicAudioSource1, musicName) || HoldsMusic(m_MusicAudioSource2, musicName)) return;
    // The adjustment is a fraction, not a number out of 100. With a volume of 0.8, 0.5 gives 0.4,
    // while 0 or 50 is ignored and leaves 0.8.
    const bool isAdjusted = volumeAdjustmentPercentage > 0.0f && volumeAdjustmentPercentage <= 1.0f;
    PlayMusic(musicName, true, isAdjusted ? volume * volumeAdjustmentPercentage : volume);
}

void AudioManager::ResetBackgroundMusic(std::string_view musicName) {
    const auto holdsOther = [&](SourceRef source) { return source->Clip() && !HoldsMusic(source, musicName); };
    // Acts only when a source holds some other clip. If both are empty, or hold just this music,
    // nothing is started.
    if (holdsOther(m_MusicAudioSource1) || holdsOther(m_MusicAudioSource2)) {
        PlayMusic(musicName, true, m_BackgroundMusicVolume);
    }
}

void AudioManager::PlayTwoBackgroundMusic(std::string_view musicPlayOnce, std::string_view musicPlayLoop) {
    StartTwoBackgroundMusic(musicPlayOnce, musicPlayLoop, m_BackgroundMusicVolume, m_BackgroundMusicVolume);
}

void AudioManager::PlayTwoBackgroundMusic(std::string_view musicPlayOnce, std::string_view musicPlayLoop,
                                          std::string_view volumeOnce, std::string_view volumeLoop) {
    StartTwoBackgroundMusic(musicPlayOnce, musicPlayLoop, TryParse<float>(volumeOnce), TryParse<float>(volumeLoop));
}

void AudioManager::PlayTwoBackgroundMusicPercentAdjust(std::string_view musicPlayOnce, std::string_view musicPlayLoop,
                                                       std::string_view percentOnce, std::string_view percentLoop) {
    const auto toVolume = [this](std::string_view percent) -> std::optional<float> {
        // A blank share means the full background volume, but one that does not parse gives no
        // volume, and StartTwoBackgroundMusic then does nothing. With a background volume of 0.6,
        // "0.5" gives 0.3.
        if (percent.empty()) return m_BackgroundMusicVolume;
        const auto share = TryParse<float>(percent);
        return share ? std::optional(m_BackgroundMusicVolume * *share) : std::nullopt;
    };
    StartTwoBackgroundMusic(musicPlayOnce, musicPlayLoop, toVolume(percentOnce), toVolume(percentLoop));
}

void AudioManager::PlayBackgroundMusicOnce(std::string_view musicPlayOnce) {
    // A sequence still waiting to start its loop would otherwise cut in on this music later.
    m_BackgroundMusicRoutine.Stop();
    const ClipRef clip = Resources::Load<AudioClip>(fmt::format("{}{}", DEFAULT_MUSIC_PATH, musicPlayOnce));
    PlayMusic(clip, true, m_BackgroundMusicVolume, true);
}

void AudioManager::StartTwoBackgroundMusic(std::string_view once, std::string_view loop,
                                           std::optional<float> onceVolume, std::optional<float> loopVolume) {
    // Checked before anything is stopped, so a bad volume leaves the current music and any waiting
    // sequence untouched.
    if (!onceVolume || !loopVolume) return;
    m_BackgroundMusicRoutine.Stop();
    if (const ClipRef clip = FindClip(DEFAULT_MUSIC_PATH, once)) {
        // The loop's name is copied into a string because the routine outlives this call, and the
        // caller's view may be gone when the wait ends.
        m_BackgroundMusicRoutine = StartRoutine(PlayOnceThenLoop(clip, std::string(loop), *onceVolume, *loopVolume));
    }
}

Routine AudioManager::PlayOnceThenLoop(ClipRef once, std::string loop, float onceVolume, float loopVolume) {
    PlayMusic(once, true, onceVolume, true);
    co_await WaitForSeconds(once->Length());

    const SourceRef source = m_MusicAudioSource1->Clip() ? m_MusicAudioSource1 : m_MusicAudioSource2;
    // Nothing is left to do if neither source holds a clip by now, or if the loop's clip is
    // already in place.
    if (!source->Clip() || HoldsMusic(source, loop)) co_return;
    source->Stop();
    PlayMusic(loop, true, loopVolume);
}
