/*
 * Drives up to three sources as one sound: an intro, a loop and an outro. Play schedules the loop
 * behind the intro, and Stop ends both and lets the outro follow. The other operations go to each
 * source that exists, so a missing intro or outro needs no special care.
 */
#include "media/audio/LoopingSFX.h"

using namespace Engine;

namespace {

template <class Function>
void ForEachSource(const LoopingSFX& effect, Function function) {
    for (const auto& source : {effect.BeginAudioSource, effect.LoopAudioSource, effect.EndAudioSource}) {
        if (source) function(*source);
    }
}

}  // namespace

void LoopingSFX::Play() const {
    if (!LoopAudioSource) return;
    if (!BeginAudioSource) {
        LoopAudioSource->Play();
    } else if (!BeginAudioSource->IsPlaying() && !LoopAudioSource->IsPlaying()) {
        BeginAudioSource->Play();
        // The loop is scheduled now to begin as the intro ends: after an intro of 1.5 seconds it
        // starts 1.5 seconds later.
        LoopAudioSource->PlayDelayed(BeginAudioSource->Clip()->Length());
    }
}

void LoopingSFX::Stop() const {
    // Paused sources too, or the loop would come back with the next resume and never end.
    if (BeginAudioSource) BeginAudioSource->Stop();
    if (LoopAudioSource) LoopAudioSource->Stop();
    // A repeated stop doesn't start the outro over.
    if (EndAudioSource && !EndAudioSource->IsPlaying()) EndAudioSource->Play();
}

void LoopingSFX::Kill() const {
    ForEachSource(*this, [](AudioSource& source) { source.Stop(); });
}

void LoopingSFX::Pause() const {
    ForEachSource(*this, [](AudioSource& source) { source.Pause(); });
}

// A pause also holds the loop's wait for the intro, so the two still meet.
void LoopingSFX::Resume() const {
    ForEachSource(*this, [](AudioSource& source) { source.UnPause(); });
}

void LoopingSFX::Mute() const {
    ForEachSource(*this, [](AudioSource& source) { source.SetVolume(0.0f); });
}

void LoopingSFX::RestoreVolume() const {
    ForEachSource(*this, [this](AudioSource& source) { source.SetVolume(Volume); });
}

void LoopingSFX::DestroySources() const {
    ForEachSource(*this, [](AudioSource& source) { Destroy(&source); });
}

bool LoopingSFX::IsBusy() const {
    bool isBusy = false;
    // A paused source isn't playing but keeps its position, which marks it as unfinished.
    ForEachSource(*this, [&](const AudioSource& source) { isBusy |= source.IsPlaying() || source.TimeSamples() > 0; });
    return isBusy;
}
