/*
 * Checks and carries out the events, sounds and particle commands written in clips. The
 * constructor rejects unknown sounds and particle commands, which need no scene to check. Validate
 * looks for receivers and particle systems below a root ahead of time, while Raise resolves the
 * target anew on each call and then acts on it. Both use the same Require methods, so a missing
 * receiver gives the same message either way.
 */
#include "engine/animation/clips/Cue.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/fields/ClassInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/AppState.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

struct SoundPlayer {
    Action<Ref<AudioClip>> play;
};

}  // namespace

void Cue::SetSoundPlayer(Action<Ref<AudioClip>> player) {
    // The player is shared by all cues through the application's state and replaces the one set
    // before.
    AppState<SoundPlayer>().play = std::move(player);
}

Cue::Cue(Kind kind, TrackTarget target, float time, Node value)
    : m_Kind(kind), m_Target(std::move(target)), m_Time(time), m_Value(std::move(value)) {
    // Name reads m_Value, which is already filled here; the parameter `value` has been moved from.
    const std::string& name = Name();
    if (m_Kind == Kind::Sound && !Resources::Exists(name)) m_Value.Fail(fmt::format("there is no sound \"{}\"", name));
    if (m_Kind == Kind::Particles && !m_Value.IsNumber() && name != "play" && name != "stop" && name != "clear") {
        m_Value.Fail("particles take play, stop, clear or a number to emit");
    }
}

const std::string& Cue::Name() const {
    // A value is either a bare name or a list that starts with one.
    return (m_Value.IsList() ? m_Value[0] : m_Value).AsText();
}

void Cue::Raise(Ref<Transform> root) const {
    const Ref<Transform> target = m_Target.Resolve(root, m_Value.Place());
    // Resolve has already logged a missing target unless its path is optional, so the cue is
    // simply skipped.
    if (!target) return;
    Guarded([&] {
        switch (m_Kind) {
            case Kind::Event: SendEvent(*target); break;
            case Kind::Sound: PlaySound(*target); break;
            case Kind::Particles: DriveParticles(*target); break;
        }
    });
}

void Cue::Validate(Ref<Transform> root) const {
    const Ref<Transform> target = m_Target.Resolve(root, m_Value.Place());
    if (!target) return;
    Guarded([&] {
        // Sounds are left out because their names were checked on construction.
        if (m_Kind == Kind::Event) RequireReceiver(*target);
        if (m_Kind == Kind::Particles) RequireParticles(*target);
    });
}

void Cue::RequireReceiver(const Transform& target) const {
    const auto receives = [&](Ref<Component> each) {
        return ClassInfo::Of(*each).AllFields().FindMethod(Name()) != nullptr;
    };
    if (std::ranges::any_of(target.GetComponents<Component>(), receives)) return;
    m_Value.Fail(fmt::format("no component of {} has a method \"{}\"", target.Path(), Name()));
}

Ref<ParticleSystem> Cue::RequireParticles(const Transform& target) const {
    const auto particles = target.GetComponent<ParticleSystem>();
    if (!particles) m_Value.Fail(fmt::format("{} has no particle system", target.Path()));
    return particles;
}

void Cue::SendEvent(const Transform& target) const {
    RequireReceiver(target);
    // The second item of a list becomes the argument: [Hit, 3] sends Hit with 3. Without one, an
    // empty Value is sent.
    target.GetGameObject()->SendMessage(Name(), m_Value.Size() > 1 ? NodeToValue(m_Value[1]) : Value());
}

void Cue::PlaySound(const Transform& target) const {
    const auto clip = Resources::Load<AudioClip>(Name());
    // A source on the target itself takes precedence over the shared player.
    if (const auto source = target.GetComponent<AudioSource>()) {
        source->PlayOneShot(clip);
    } else {
        AppState<SoundPlayer>().play(clip);
    }
}

void Cue::DriveParticles(const Transform& target) const {
    const auto particles = RequireParticles(target);
    if (Name() == "play") {
        particles->Play();
    } else if (Name() == "stop") {
        particles->Stop();
    } else if (Name() == "clear") {
        particles->Clear();
    } else {
        // The constructor lets through nothing else but a number, so this is the count to emit.
        particles->Emit(static_cast<int>(m_Value.AsInteger()));
    }
}

}  // namespace Engine
