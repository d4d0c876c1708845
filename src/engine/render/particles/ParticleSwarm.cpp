#include "engine/render/particles/ParticleSwarm.h"

namespace Engine {

ParticleSwarm::ParticleSwarm(const ParticleSettings& settings, std::uint32_t seed)
    : m_Settings(settings), m_State(seed * 2654435761u | 1u) {}

void ParticleSwarm::Spawn(const Matrix4& emitterToSpace, float age) {
    if (std::ssize(m_Particles) >= m_Settings.maxParticles) return;

    const float angle = m_Settings.direction + Draw({-0.5f, 0.5f}) * m_Settings.spread;
    const Vector3 heading(Vectors::Rotate(Vector2(0.0f, 1.0f), angle), 0.0f);
    Vector3 start = heading * Draw(m_Settings.radius);
    start.x += Draw({-0.5f, 0.5f}) * m_Settings.box.x;
    start.y += Draw({-0.5f, 0.5f}) * m_Settings.box.y;

    Particle particle;
    particle.randomSeed = Next();
    particle.position = Matrices::MultiplyPoint(emitterToSpace, start);
    particle.velocity = Matrices::MultiplyVector(emitterToSpace, heading * Draw(m_Settings.speed));
    particle.remainingLifetime = particle.startLifetime = Draw(m_Settings.lifetime);
    particle.size = Draw(m_Settings.size) * glm::length(Vector3(emitterToSpace[0]));
    particle.rotation = Draw(m_Settings.rotation);
    particle.spin = Draw(m_Settings.spin);
    particle.color = m_Settings.color;
    if (!m_Settings.colors.empty()) particle.color *= m_Settings.colors[Next() % m_Settings.colors.size()];

    Advance(particle, age);
    if (particle.remainingLifetime > 0.0f) m_Particles.push_back(particle);
}

void ParticleSwarm::Advance(float seconds) {
    for (Particle& particle : m_Particles) Advance(particle, seconds);
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
}

void ParticleSwarm::Advance(Particle& particle, float seconds) const {
    particle.remainingLifetime -= seconds;
    particle.velocity += Vector3(m_Settings.gravity * seconds, 0.0f);
    particle.velocity /= 1.0f + m_Settings.drag * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

// Xorshift: it repeats no value before it has given every other one, which is what makes the seeds unique.
std::uint32_t ParticleSwarm::Next() {
    m_State ^= m_State << 13;
    m_State ^= m_State >> 17;
    m_State ^= m_State << 5;
    return m_State;
}

float ParticleSwarm::Draw(FloatRange range) {
    constexpr float STEPS = 1 << 24;
    return Mathf::LerpUnclamped(range.min, range.max, static_cast<float>(Next() >> 8) / STEPS);
}

}  // namespace Engine
