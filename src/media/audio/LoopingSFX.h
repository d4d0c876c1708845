#pragma once

#include <string>

#include "engine/audio/AudioSource.h"

/// A continuous sound, with an optional intro that leads into it and an optional outro that follows when it stops.
struct LoopingSFX {
    void Play() const;
    /// Ends the intro and the loop, and plays the outro.
    void Stop() const;
    void Kill() const;
    void Pause() const;
    void Resume() const;
    void Mute() const;
    void RestoreVolume() const;
    void DestroySources() const;
    /// Playing, or paused part of the way through.
    bool IsBusy() const;

    std::string Tag;
    Engine::Ref<Engine::AudioSource> BeginAudioSource;
    Engine::Ref<Engine::AudioSource> LoopAudioSource;
    Engine::Ref<Engine::AudioSource> EndAudioSource;
    float Volume = 1.0f;
};
