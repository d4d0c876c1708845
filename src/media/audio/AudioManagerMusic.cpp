// Music, interface music and the fades.
#include "engine/base/Math.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

namespace {

void StartMusic(AudioSource& source, bool playOneShot, int timeSamples) {
    // A one-shot begins without a seek, so timeSamples has no effect on it.
    if (playOneShot) {
        source.PlayOneShot(source.Clip());
    } else {
        source.SetTimeSamples(timeSamples);
        source.Play();
    }
}

/// Unlike SetClip alone, this also ends music that was started as a one-shot.
void ReplaceClip(AudioSource& source, Ref<AudioClip> clip) {
    source.Stop();
    source.SetClip(clip);
}

}  // namespace

// Creates two music sources, so that one track can fade out while the next fades in, and a
// separate looping source for interface music. It has to run before the music methods, which use
// the sources without checking them.
void AudioManager::SetupMusicAudioSources() {
    const Ref<GameObject> musicChild = GameObject::Create("MusicSources", GetTransform());
    const auto create = [&](const char* name, float volume) {
        const SourceRef source = GameObject::Create(name, musicChild->GetTransform())->AddComponent<AudioSource>();
        source->SetVolume(volume);
        return source;
    };
    m_MusicAudioSource1 = create("Music1", m_MusicVolume);
    m_MusicAudioSource2 = create("Music2", m_MusicVolume);
    m_UIMusicAudioSource = create("UIMusic", m_UIMusicVolume);
    m_UIMusicAudioSource->SetLooping(true);
}

// Falls back to the first source when neither plays, and gives the second when both do, whichever
// of them is fading in.
AudioManager::SourceRef AudioManager::PlayingMusicAudioSource() const {
    return m_MusicAudioSource2->IsPlaying() ? m_MusicAudioSource2 : m_MusicAudioSource1;
}

float AudioManager::CurrentMusicVolume() const {
    return m_CustomMusicVolume.value_or(m_MusicVolume);
}

bool AudioManager::IsPlayingMusic() const {
    return PlayingMusicAudioSource()->IsPlaying();
}

AudioManager::ClipRef AudioManager::PlayingMusicClip() const {
    return PlayingMusicAudioSource()->Clip();
}

std::string AudioManager::PlayingMusicClipName() const {
    const ClipRef clip = PlayingMusicClip();
    return clip ? clip->Name() : std::string();
}

// Starts a track, by a cross-fade between the two sources or by a direct switch. A clip that
// already plays is left alone unless it is on its way out.
void AudioManager::PlayMusic(ClipRef clip, bool crossFade, float volume, bool playOneShot, int timeSamples) {
    if (!clip) return;
    // Read before the next line replaces it, since the outgoing track fades from its own volume
    // and not from the new one.
    const float outgoingVolume = CurrentMusicVolume();
    m_CustomMusicVolume = volume != m_MusicVolume ? std::optional(volume) : std::nullopt;

    const auto plays = [&](SourceRef source) { return source->Clip() == clip && source->IsPlaying(); };
    // A clip that is fading out may be asked for again: if A fades out while B comes in, a new
    // request for A must go through although A still plays.
    const bool isFadingOut = m_MusicFadeOut.routine.IsRunning() && m_MusicFadeOut.source->Clip() == clip;
    if ((plays(m_MusicAudioSource1) || plays(m_MusicAudioSource2)) && !isFadingOut) return;

    // A fade could not be heard while music is paused or muted, so the clip is switched directly.
    if (!crossFade || m_IsMusicPaused || m_IsMusicMuted) {
        SwitchMusic(clip, volume, playOneShot, timeSamples);
        return;
    }
    // The second source takes the new clip only when the first plays alone. If only the second
    // plays, or neither does, the first takes it. If both play, the track on the first is cut off
    // and the second fades out.
    const bool onlyFirstPlays = m_MusicAudioSource1->IsPlaying() && !m_MusicAudioSource2->IsPlaying();
    const SourceRef incoming = onlyFirstPlays ? m_MusicAudioSource2 : m_MusicAudioSource1;
    const SourceRef outgoing = onlyFirstPlays ? m_MusicAudioSource1 : m_MusicAudioSource2;
    // A fade-out still running on this source would clear the new clip when it ends.
    m_MusicFadeOut.CancelFor(incoming);
    ReplaceClip(*incoming, clip);
    if (outgoing->IsPlaying()) {
        FadeOutMusic(m_MusicFadeOut, outgoing, outgoingVolume);
    } else {
        ReplaceClip(*outgoing, nullptr);
    }
    // The clip has to be set by now, because Fade gives up on a source without one. Sharing the
    // slot also ends an earlier fade-in on the outgoing source, which would work against its
    // fade-out.
    FadeInMusic(m_MusicFadeIn, {.Source = incoming, .EndVolume = volume});
    StartMusic(*incoming, playOneShot, timeSamples);
}

void AudioManager::SwitchMusic(ClipRef clip, float volume, bool playOneShot, int timeSamples) {
    // Clears both sources and ends both fades, so no old fade can change or clear the clip set
    // below.
    StopMusic(false);
    if (!m_IsMusicMuted) m_MusicAudioSource1->SetVolume(volume);
    m_MusicAudioSource1->SetClip(clip);
    // While music is paused the clip is only put in place.
    if (!m_IsMusicPaused) StartMusic(*m_MusicAudioSource1, playOneShot, timeSamples);
}

void AudioManager::PlayMusic(std::string_view path, bool crossFade, float volume) {
    PlayMusic(FindClip(DEFAULT_MUSIC_PATH, path), crossFade, volume);
}

void AudioManager::PlayMusicAtTime(std::string_view path, float time) {
    const ClipRef clip = FindClip(DEFAULT_MUSIC_PATH, path);
    // Converts seconds to samples: at 44100 Hz, 2.5 seconds become sample 110250. The clip is
    // checked first because its frequency is needed.
    if (clip) PlayMusic(clip, false, 1.0f, false, static_cast<int>(static_cast<float>(clip->Frequency()) * time));
}

void AudioManager::PlayMusicInSync(ClipRef clip, bool crossFade) {
    const SourceRef leader = m_MusicAudioSource1->IsPlaying() ? m_MusicAudioSource1 : m_MusicAudioSource2;
    // Taken before PlayMusic, which may stop the leader or replace its clip.
    const float time = leader->IsPlaying() ? leader->Time() : 0.0f;
    PlayMusic(clip, crossFade);
    for (const SourceRef& source : {m_MusicAudioSource1, m_MusicAudioSource2}) {
        // A clip too short for that position keeps its own. With the leader at 30 seconds, a clip
        // of 40 seconds jumps to 30, and one of 20 is left where it is.
        if (source->Clip() && source->Clip()->Length() >= time) source->SetTime(time);
    }
}

// Pausing and resuming take both sources, since both play during a cross-fade.
void AudioManager::PlayMusic() {
    m_MusicAudioSource1->UnPause();
    m_MusicAudioSource2->UnPause();
    m_IsMusicPaused = false;
}

void AudioManager::PauseMusic() {
    m_MusicAudioSource1->Pause();
    m_MusicAudioSource2->Pause();
    m_IsMusicPaused = true;
}

void AudioManager::StopMusic(bool fadeOut) {
    // When muted, a fade would only delay the stop, so both sources are cleared at once.
    if (!fadeOut || m_IsMusicMuted) {
        ReplaceClip(*m_MusicAudioSource1, nullptr);
        ReplaceClip(*m_MusicAudioSource2, nullptr);
        m_MusicFadeIn.routine.Stop();
        m_MusicFadeOut.routine.Stop();
        return;
    }
    const bool onlyFirstPlays = m_MusicAudioSource1->IsPlaying() && !m_MusicAudioSource2->IsPlaying();
    // One source can fade in the slot, so if both play, the second fades and the first is cut off.
    const SourceRef fading = onlyFirstPlays ? m_MusicAudioSource1 : m_MusicAudioSource2;
    ReplaceClip(onlyFirstPlays ? *m_MusicAudioSource2 : *m_MusicAudioSource1, nullptr);
    // Starts from the source's present volume, so stopping partway through a fade causes no jump.
    if (fading->IsPlaying()) FadeOutMusic(m_MusicFadeOut, fading, fading->Volume());
}

void AudioManager::SetMusicAsLooping(bool loop) {
    m_MusicAudioSource1->SetLooping(loop);
    m_MusicAudioSource2->SetLooping(loop);
}

void AudioManager::SetMusicVolume(float volume) {
    // Reaches one source only, and a fade running on it sets the volume again at its next step.
    if (!m_IsMusicMuted) PlayingMusicAudioSource()->SetVolume(volume);
}

// Works in either direction. It uses the fade-in slot, so it replaces a fade-in under way.
void AudioManager::FadeMusicVolume(float initialVolume, float fadeVolume) {
    if (m_IsMusicMuted) return;
    FadeInMusic(m_MusicFadeIn,
                {.Source = PlayingMusicAudioSource(), .InitialVolume = initialVolume, .EndVolume = fadeVolume});
}

void AudioManager::PlayUIMusic(ClipRef clip, bool fadeIn) {
    if (!clip) return;
    const ClipRef present = m_UIMusicAudioSource->Clip();
    // Compared by name, so asking for the track already in place doesn't start it over.
    if (!present || present->Name() != clip->Name()) {
        m_UIMusicFadeIn.routine.Stop();
        // A fade-out left running would clear the new clip when it ends.
        m_UIMusicFadeOut.routine.Stop();
        m_UIMusicAudioSource->SetClip(clip);
        if (fadeIn && !m_IsMusicMuted) {
            FadeInMusic(m_UIMusicFadeIn, {.Source = m_UIMusicAudioSource, .EndVolume = m_UIMusicVolume});
        } else {
            SetUIMusicVolume(m_UIMusicVolume);
        }
    }
    PlayUIMusic();
}

void AudioManager::PlayUIMusic(std::string_view path, bool fadeIn) {
    PlayUIMusic(FindClip(DEFAULT_MUSIC_PATH, path), fadeIn);
}

void AudioManager::PlayUIMusic() {
    if (!m_UIMusicAudioSource->IsPlaying()) m_UIMusicAudioSource->Play();
}

void AudioManager::PauseUIMusic() {
    m_UIMusicAudioSource->Pause();
}

// Either way the clip ends up cleared, so a later request for the same track counts as new and
// sets its volume again.
void AudioManager::StopUIMusic(bool fadeOut) {
    if (fadeOut) {
        FadeOutMusic(m_UIMusicFadeOut, m_UIMusicAudioSource, m_UIMusicAudioSource->Volume());
    } else {
        ReplaceClip(*m_UIMusicAudioSource, nullptr);
    }
}

void AudioManager::SetUIMusicVolume(float volume) {
    if (!m_IsMusicMuted) m_UIMusicAudioSource->SetVolume(volume);
}

// Stops the slot's fade only if it works on the given source; a fade on the other source goes on.
void AudioManager::FadeSlot::CancelFor(SourceRef target) {
    if (source == target) routine.Stop();
}

// A slot holds one fade at a time: the old one is stopped first, or two routines would set volumes
// in turn.
void AudioManager::FadeInMusic(FadeSlot& slot, const AudioFadeParams& params) {
    slot.routine.Stop();
    slot = {StartRoutine(Fade(params)), params.Source};
}

void AudioManager::FadeOutMusic(FadeSlot& slot, SourceRef source, float initialVolume) {
    slot.routine.Stop();
    slot = {StartRoutine(FadeOut({.Source = source, .InitialVolume = initialVolume})), source};
}

// Moves the source's volume from InitialVolume to EndVolume over m_FadeTime, one step a frame.
// From 0 to 0.8 over 1 second, the volume at 0.25 seconds is 0.2. The parameters are held by value
// because the routine outlives its caller.
Routine AudioManager::Fade(AudioFadeParams params) {
    if (!params.Source || !params.Source->Clip()) co_return;
    // The source is tested again after each wait, since it may be destroyed in the meantime.
    for (float timer = Time::DeltaTime(); params.Source; timer += Time::DeltaTime()) {
        // Fades with a tag belong to looping effects and follow the effects' mute, the others the
        // music's. Reading it at each step lets a fade go silent and come back at the right point.
        const bool isMuted = params.Tag ? m_IsSFXMuted : m_IsMusicMuted;
        const float volume = Mathf::Lerp(params.InitialVolume, params.EndVolume, timer / m_FadeTime);
        params.Source->SetVolume(isMuted ? 0.0f : volume);
        // Tested after the volume is set, so the last step lands at the end of the fade.
        if (timer >= m_FadeTime) break;
        co_await WaitForNextFrame();
    }
}

Routine AudioManager::FadeOut(AudioFadeParams params) {
    co_await Fade(params);
    // The source may have been destroyed during the fade.
    if (params.Source) ReplaceClip(*params.Source, nullptr);
    // Comes last because it stops the routine kept under the tag, which is this one.
    if (params.Tag) RemoveLoopingSFX(*params.Tag);
}
