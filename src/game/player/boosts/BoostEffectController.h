/*
 * Declares a component that shows a burst and can move along with the hero, with the authored
 * settings apart from the state it gathers while running.
 */
#pragma once

namespace Engine {
class ParticleSystem;
}
class PlayerCar;

namespace TavixStudios::Velkar::VFX {

/// The burst on the hero when a power-up is collected.
class BoostEffectController : public Engine::Component {
public:
    static void Describe(Engine::Fields<BoostEffectController>& fields);

    void ActivateParticleSystem();

protected:
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<Engine::ParticleSystem> m_CarVFXParticleSystem;
    Engine::Ref<Engine::ParticleSystem> m_RobotVFXParticleSystem;
    bool m_ShouldEffectTrack = true;

    // True from a tracked activation until the next disable.
    bool m_IsEffectTracking = false;
    Engine::Ref<PlayerCar> m_PlayerCar;
};

}  // namespace TavixStudios::Velkar::VFX
