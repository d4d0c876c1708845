#pragma once

#include <span>
#include <vector>

#include "engine/render/particles/Particle.h"
#include "engine/render/particles/ParticleSettings.h"

namespace Engine {

/// The live particles of one system, oldest first. It has a generator of its own, so that effects never change what
/// the game draws from the shared one.
class ParticleSwarm {
public:
    explicit ParticleSwarm(const ParticleSettings& settings, std::uint32_t seed);

    std::span<Particle> Particles() { return m_Particles; }
    std::span<const Particle> Particles() const { return m_Particles; }
    void Clear() { m_Particles.clear(); }

    /// Adds a particle that was let go `age` seconds ago, unless the system is full.
    void Spawn(const Matrix4& emitterToSpace, float age);
    void Advance(float seconds);

private:
    void Advance(Particle& particle, float seconds) const;
    std::uint32_t Next();
    float Draw(FloatRange range);

    const ParticleSettings& m_Settings;
    std::vector<Particle> m_Particles;
    std::uint32_t m_State;
};

}  // namespace Engine
