#pragma once

#include <optional>
#include <span>

#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticlePainter.h"
#include "engine/render/particles/ParticleSwarm.h"

namespace Engine {

/// Whether a call also reaches the particle systems below the object.
enum class Children { Include, Exclude };

/// Emits, moves and draws particles. It is simulated after LateUpdate whether or not anything is drawn, so play may
/// wait for it. Disabling it stops and clears it.
class ParticleSystem final : public Renderer, private ParticleSettings {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    ParticleSettings& Settings() { return *this; }
    const ParticleSettings& Settings() const { return *this; }

    /// Resumes a paused system, leaves one that is still emitting alone, and starts any other from its beginning.
    /// The first particles appear in the next simulation, so the object can be placed after the call. Does nothing
    /// on an inactive object.
    void Play(Children children = Children::Include);
    /// Ends the emission; the particles live out their lives.
    void Stop(Children children = Children::Include);
    void Pause(Children children = Children::Include);
    void Clear(Children children = Children::Include);
    /// Adds particles at once, playing or not.
    void Emit(int count);

    /// From Play until Stop or Pause, or until the emission is over and its last particle has died.
    bool IsPlaying() const { return m_State == State::Playing; }
    bool IsPaused() const { return m_State == State::Paused; }
    bool IsStopped() const { return m_State == State::Stopped; }
    /// Not stopped, or with particles left.
    bool IsAlive(Children children = Children::Include) const;

    int ParticleCount() const { return static_cast<int>(m_Swarm.Particles().size()); }
    /// The live particles, oldest first, to read or to change in place. Valid until the next call or frame.
    std::span<Particle> Particles() { return m_Swarm.Particles(); }

    void OnValidate() override { m_Painter.FindPictures(); }

private:
    friend class Fields<ParticleSystem>;

    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    Bounds ComputeBounds() const override;
    void Draw(Batch& batch) override;
    Ref<Material> DefaultMaterial() const override { return EffectMaterial(additive); }

    std::vector<Ref<ParticleSystem>> SystemsBelow(Children children) const;
    void Simulate();
    void Advance(float seconds);
    void EmitDue(float seconds, Vector3 travel);
    bool HasEmissionLeft() const;
    Matrix4 EmitterToSpace() const;
    Matrix4 SpaceToWorld() const;
    static std::uint32_t NextSeed();

    ParticleSwarm m_Swarm{Settings(), NextSeed()};
    ParticlePainter m_Painter{Settings()};
    State m_State = State::Stopped;
    bool m_IsEmitting = false;
    double m_Clock = 0.0;  // seconds since Play, the delay included
    int m_BurstsDone = 0;
    float m_ParticlesOwed = 0.0f;
    std::optional<Vector3> m_LastPosition;
};

}  // namespace Engine
