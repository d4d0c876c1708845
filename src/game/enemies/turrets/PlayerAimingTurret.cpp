/*
 * Adds aiming to the burst fire of StraightShootingTurret. The base class keeps the timers and
 * fires; here the guns are turned just before each call into it, at once on init and on coming on
 * screen, gradually in each physics step.
 */
#include "game/enemies/turrets/PlayerAimingTurret.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/foundation/entities/GameEntityDestructible.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/weapons/FiringComponent.h"

using namespace Engine;

namespace TavixStudios::Velkar::GameScene {

ENGINE_CLASS(PlayerAimingTurret, StraightShootingTurret);

void PlayerAimingTurret::Init() {
    AimAtPlayer(true);
    StraightShootingTurret::Init();
}

void PlayerAimingTurret::BecameVisible() {
    // Aim first: the base call fires the first burst straight away, and it has to leave in the new
    // direction.
    AimAtPlayer(true);
    StraightShootingTurret::BecameVisible();
}

void PlayerAimingTurret::OnPhysicsUpdate() {
    if (!PlayerPassedAndStopShooting()) AimAtPlayer(false);
    StraightShootingTurret::OnPhysicsUpdate();
}

void PlayerAimingTurret::AimAtPlayer(bool isInstant) {
    const Ref<PlayerCar> playerCar = m_GameEntity->GetPlayerCar();
    if (!playerCar) return;
    const Vector2 position = Vectors::XY(GetTransform()->Position());
    const Vector2 playerPosition = Vectors::XY(playerCar->GetTransform()->Position());

    for (const Ref<FiringComponent>& gun : m_FiringComponents) {
        // The lead assumes a car that moves only along y, at its present speed.
        const Vector2 point = CarUtilities::CalculateInterception(position, gun->Speed(), playerPosition,
                                                                  {0.0f, playerCar->VerticalSpeed()});
        const Vector3 aim(point - position, 0.0f);
        // With a step of 0.02 s the blend factor is 2 * 0.02 = 0.04.
        const Vector3 up =
            isInstant ? aim : Vectors::Lerp(gun->GetTransform()->Up(), aim, AIM_SPEED * Time::DeltaTime());
        gun->GetTransform()->SetUp(up);
        if (const Ref<Transform> anchor = RotatingAnchor()) anchor->SetUp(up);
    }
}

}  // namespace TavixStudios::Velkar::GameScene
