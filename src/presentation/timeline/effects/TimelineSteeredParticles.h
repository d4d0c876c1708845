#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "presentation/effects/particles/SteeredParticles.h"

namespace TavixStudios::Velkar::Timeline {

/// Bursts particles at one place and, once they are all out, sends them to another.
class TimelineSteeredParticles final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TimelineSteeredParticles>& fields);

    // Both are in the world, and only their x and y count.
    Engine::Vector3 Source() const { return m_Source; }
    void SetSource(Engine::Vector3 source) { m_Source = source; }
    Engine::Vector3 Target() const { return m_Target; }
    void SetTarget(Engine::Vector3 target) { m_Target = target; }
    Engine::Ref<SteeredParticles> GetSteeredParticles() const { return m_ParticleSystem; }

    void Play(bool steerParticles);

private:
    void Update() override;

    bool m_PlayOnNextUpdate = false;
    Engine::Ref<SteeredParticles> m_ParticleSystem;
    VelkarTimer m_Timer{0.0f, false};
    Engine::Vector3 m_Source{0.0f};
    Engine::Vector3 m_Target{0.0f};
};

}  // namespace TavixStudios::Velkar::Timeline
