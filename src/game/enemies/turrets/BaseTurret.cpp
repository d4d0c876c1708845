/*
 * Runs the guns of a destructible entity from two kinds of signal. The entity's initialization
 * readies the turret in a stopped state, loads its look and registers it for physics steps; the
 * entity's removal unloads the look and ends the steps. In between, a visibility relay switches
 * the component and its guns on and off together. A loaded look brings its own relay, so the
 * subscriptions have to move whenever m_VisibilityUpdater changes.
 */
#include "game/enemies/turrets/BaseTurret.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"
#include "game/enemies/turrets/MultiArmTurretData.h"
#include "game/enemies/turrets/TurretVisualLoader.h"
#include "game/foundation/entities/GameEntityDestructible.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/weapons/FiringComponent.h"
#include "game/run/motion/OnRailMovement.h"
#include "presentation/cameras/VisibilityUpdater.h"
#include "presentation/ramps/ProgressionColorRamp.h"

using namespace Engine;

namespace TavixStudios::Velkar::GameScene {

ENGINE_CLASS(BaseTurret, Engine::Component);

void BaseTurret::Describe(Fields<BaseTurret>& fields) {
    fields.Optional("m_FiringComponents", &BaseTurret::m_FiringComponents);
    fields.Required("m_GameEntity", &BaseTurret::m_GameEntity);
    fields.Optional("m_VisualLoader", &BaseTurret::m_VisualLoader);
    fields.Optional("m_ProgressionRamp", &BaseTurret::m_ProgressionRamp);
    fields.Optional("m_VisibilityUpdater", &BaseTurret::m_VisibilityUpdater);
    fields.Optional("m_MultiArmData", &BaseTurret::m_MultiArmData);
    fields.Optional("m_StopShootingWhenPlayerPassed", &BaseTurret::m_StopShootingWhenPlayerPassed);
}

void BaseTurret::Awake() {
    // The entity may have been initialized before this component woke, and the event below would
    // then come only for its next placement.
    if (m_GameEntity->IsInitialized()) Init();
    // Init is virtual, so this pointer reaches a derived turret's override.
    m_GameEntity->m_OnInitialized.Add(this, &BaseTurret::Init);
    m_GameEntity->m_OnRemoved.Add(this, &BaseTurret::OnGameEntityRemoved);
    Watch(m_VisibilityUpdater);
}

void BaseTurret::OnDestroy() {
    m_PhysicsSteps.Unregister();
    StopWatching();
}

bool BaseTurret::PlayerPassedAndStopShooting() const {
    const Ref<PlayerCar> playerCar = m_GameEntity->GetPlayerCar();
    // True only once the car is strictly beyond the turret along y; without a car, or with the
    // option off, it is false.
    return playerCar && m_StopShootingWhenPlayerPassed &&
           playerCar->GetTransform()->Position().y > GetTransform()->Position().y;
}

void BaseTurret::OnDataLoaded(const GameEntityData& data) {
    if (m_MultiArmData) m_MultiArmData->ShowOrHideFiringComponents();
}

void BaseTurret::Init() {
    // Guns stay silent until a relay reports the turret visible or a derived Init starts it.
    SetRunning(false);
    for (const Ref<FiringComponent>& gun : m_FiringComponents) {
        gun->Init();
        gun->SetDamage(static_cast<float>(m_GameEntity->AttributeData.TurretBulletDamage));
        // Init runs for each placement, so the entity's collider is removed before it is added,
        // which keeps it from being listed twice.
        gun->RemoveColliderToIgnoreCollision(m_GameEntity->Collider());
        gun->AddColliderToIgnoreCollision(m_GameEntity->Collider());
    }
    InitializeVisual();
    if (m_ProgressionRamp) m_ProgressionRamp->UpdateProgressionVisuals(m_GameEntity->CurrentDifficulty());
    m_PhysicsSteps.Register(this);
}

void BaseTurret::InitializeVisual() {
    if (!m_VisualLoader) return;
    if (!m_VisualLoader->IsLoaded()) {
        m_VisualLoader->LoadVisual();
        // Must come before the assignment: StopWatching unsubscribes from the relay that the field
        // still holds, and the old one would otherwise keep calling this turret.
        StopWatching();
        m_VisibilityUpdater = m_VisualLoader->GetVisibilityUpdater();
        Watch(m_VisibilityUpdater);
        const Ref<OnRailMovement> rail = GetComponentInChildren<OnRailMovement>();
        // Movement on a rail has to follow the new relay too.
        if (rail && m_VisibilityUpdater) rail->ChangeVisibilityUpdater(m_VisibilityUpdater);
    }
    m_ProgressionRamp = m_VisualLoader->ProgressionRamp();
}

void BaseTurret::OnGameEntityRemoved() {
    if (m_VisualLoader) {
        // Drops the look's relay while the look is still loaded. A relay from elsewhere stays
        // watched.
        if (m_VisibilityUpdater == m_VisualLoader->GetVisibilityUpdater()) StopWatching();
        m_VisualLoader->UnloadVisual();
    }
    m_PhysicsSteps.Unregister();
}

void BaseTurret::Watch(Ref<VisibilityUpdater> relay) {
    if (!relay) return;
    relay->AddBecameVisible({this, &BaseTurret::BecameVisible});
    relay->AddBecameInvisible({this, &BaseTurret::BecameInvisible});
}

void BaseTurret::StopWatching() {
    // Empties the field as it reads it, so a second call, such as destruction after removal, finds
    // nothing to undo.
    const Ref<VisibilityUpdater> relay = std::exchange(m_VisibilityUpdater, nullptr);
    if (!relay) return;
    relay->RemoveBecameVisible({this, &BaseTurret::BecameVisible});
    relay->RemoveBecameInvisible({this, &BaseTurret::BecameInvisible});
}

void BaseTurret::SetRunning(bool isRunning) {
    SetEnabled(isRunning);
    for (const Ref<FiringComponent>& gun : m_FiringComponents) gun->SetCanFire(isRunning);
}

void BaseTurret::FireAllGuns() {
    for (const Ref<FiringComponent>& gun : m_FiringComponents) gun->ForceFire();
}

// Null without a visual loader, so callers must check.
Ref<Transform> BaseTurret::RotatingAnchor() const {
    return m_VisualLoader ? m_VisualLoader->RotatingAnchor() : nullptr;
}

}  // namespace TavixStudios::Velkar::GameScene
