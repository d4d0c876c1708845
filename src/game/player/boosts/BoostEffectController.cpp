/*
 * Plays one of two particle bursts, picked by the form the hero has at that moment, and keeps it
 * on the hero until the component is disabled. An activation starts the tracking, the updates
 * carry it on, and disabling ends it and hides both bursts.
 */
#include "game/player/boosts/BoostEffectController.h"

#include "engine/render/particles/ParticleSystem.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/car/CarContext.h"
#include "game/player/car/PlayerCar.h"

using namespace Engine;

namespace TavixStudios::Velkar::VFX {

ENGINE_CLASS(BoostEffectController, Component);

void BoostEffectController::Describe(Fields<BoostEffectController>& fields) {
    fields.Required("m_CarVFXParticleSystem", &BoostEffectController::m_CarVFXParticleSystem);
    fields.Required("m_RobotVFXParticleSystem", &BoostEffectController::m_RobotVFXParticleSystem);
    fields.Optional("m_ShouldEffectTrack", &BoostEffectController::m_ShouldEffectTrack);
}

void BoostEffectController::ActivateParticleSystem() {
    // The hero is looked up at the first activation and then kept, so the service must be there by
    // that time.
    if (!m_PlayerCar) m_PlayerCar = InGameServiceLocator::Instance()->GetService<PlayerCar>();
    const Ref<ParticleSystem> burst =
        m_PlayerCar->Context()->IsRobot() ? m_RobotVFXParticleSystem : m_CarVFXParticleSystem;
    burst->GetGameObject()->SetActive(true);
    burst->Play();
    // With the authored switch off, the burst plays where this object stands.
    m_IsEffectTracking = m_ShouldEffectTrack;
}

void BoostEffectController::Update() {
    if (m_IsEffectTracking && m_PlayerCar) GetTransform()->SetPosition(m_PlayerCar->GetTransform()->Position());
}

void BoostEffectController::OnDisable() {
    m_IsEffectTracking = false;
    m_CarVFXParticleSystem->GetGameObject()->SetActive(false);
    m_RobotVFXParticleSystem->GetGameObject()->SetActive(false);
}

}  // namespace TavixStudios::Velkar::VFX
