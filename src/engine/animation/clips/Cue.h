#pragma once

#include <string>

#include "engine/animation/clips/TrackTarget.h"
#include "engine/assets/Node.h"
#include "engine/base/Callback.h"

namespace Engine {

class AudioClip;
class ParticleSystem;

/// Something that happens once, when a clip passes its time going forwards.
class Cue {
public:
    enum class Kind { Event, Sound, Particles };

    /// Takes the sounds of targets that have no AudioSource, so that the game can put them through its own mixing.
    static void SetSoundPlayer(Action<Ref<AudioClip>> player);

    Cue(Kind kind, TrackTarget target, float time, Node value);

    float Time() const { return m_Time; }
    void Raise(Ref<Transform> root) const;
    /// Logs an error for whatever it names that is not there.
    void Validate(Ref<Transform> root) const;

private:
    const std::string& Name() const;
    void RequireReceiver(const Transform& target) const;
    Ref<ParticleSystem> RequireParticles(const Transform& target) const;
    void SendEvent(const Transform& target) const;
    void PlaySound(const Transform& target) const;
    void DriveParticles(const Transform& target) const;

    Kind m_Kind;
    TrackTarget m_Target;
    float m_Time;
    Node m_Value;
};

}  // namespace Engine
