/*
 * Shows a crater with its mine, sets the mine off on contact and gives the crater back through a
 * callback. Activate stores the callback and shows everything; contact hides only the mine, and
 * the crater stays until it becomes invisible or is deactivated.
 */
#include "game/enemies/mortar/MortarCrater.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/cameras/CamerasController.h"
#include "media/audio/AudioManager.h"
#include "presentation/cameras/VisibilityUpdater.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(MortarCrater, GameEntityCollidable);

void MortarCrater::Describe(Fields<MortarCrater>& fields) {
    fields.Optional("m_VisibilityUpdater", &MortarCrater::m_VisibilityUpdater);
    fields.Required("m_CraterSprite", &MortarCrater::m_CraterSprite);
    fields.Required("m_ExplosionParticles", &MortarCrater::m_ExplosionParticles);
    fields.Required("m_MineVisuals", &MortarCrater::m_MineVisuals);
    fields.Required("m_MineExplosionParticles", &MortarCrater::m_MineExplosionParticles);
    fields.Optional("m_OnMineEmergeSFX", &MortarCrater::m_OnMineEmergeSFX);
}

void MortarCrater::Awake() {
    GameEntityCollidable::Awake();
    Deactivate();
    // The field is optional, so a component on the same object stands in for it.
    if (!m_VisibilityUpdater) m_VisibilityUpdater = GetComponent<VisibilityUpdater>();
    m_VisibilityUpdater->AddBecameInvisible({this, &MortarCrater::Deactivate});
}

bool MortarCrater::WillSpawnOnPlayer() {
    // Measured in the road plane, with z ignored: an offset of (3, 4) is a distance of 5, and
    // counts if Radius is 5 or more.
    return glm::length(Vectors::XY(GetPlayerCar()->GetTransform()->Position() - GetTransform()->Position())) <=
           Radius();
}

void MortarCrater::Activate(Despawn onDespawn) {
    m_Despawn = std::move(onDespawn);
    // Cleared because a crater can be activated again after an earlier mine went off.
    m_HasTriggered = false;
    Show(true);
    AudioManager::Instance()->PlaySFX(m_OnMineEmergeSFX);
    PlayExplosion();
}

void MortarCrater::Deactivate() {
    // Taken out before anything else and called last, so a callback that activates this crater
    // again does not have its new callback wiped.
    const Despawn despawn = std::exchange(m_Despawn, nullptr);
    Show(false);
    despawn(this);
}

void MortarCrater::Show(bool isShown) {
    m_CraterSprite->GetGameObject()->SetActive(isShown);
    m_MineVisuals->SetActive(isShown);
    m_Collider->SetEnabled(isShown);
}

void MortarCrater::PlayExplosion() {
    // Stopped first so that the burst starts over if an earlier one is still running.
    m_ExplosionParticles->Stop();
    m_ExplosionParticles->Play();
}

void MortarCrater::DoTriggerEnter(ICollisionHandler& other) {
    GameEntityCollidable::DoTriggerEnter(other);
    // The crater sprite and the collider stay on; Deactivate turns those off.
    m_MineVisuals->SetActive(false);
    m_MineExplosionParticles->Play();
    GetPlayerCar()->CameraController()->Shake(2.0f, 0.25f);
}
