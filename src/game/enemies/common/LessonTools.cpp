/*
 * Limits what the player can do for a while: PauseBlock goes through the PauseController, and the
 * two functions narrow or reopen the zone in which the hero may move.
 */
#include "game/enemies/common/LessonTools.h"

#include "engine/scene/Transform.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/run/pause/PauseController.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

namespace TavixStudios::Velkar::Enemy {

void PauseBlock::Set(bool isBlocking) {
    // Only a change goes through: asking twice and lifting once sends SetCanPause(false) once and
    // SetCanPause(true) once.
    if (std::exchange(m_IsBlocking, isBlocking) == isBlocking) return;
    if (const auto pauseController = InGameServiceLocator::Find<PauseController>())
        pauseController->SetCanPause(!isBlocking);
}

void RestrictToDirection(PlayerCar& playerCar, float direction) {
    const float x =
        CarUtilities::WorldToViewportPoint(CameraManager::Instance()->MainCamera(), playerCar.CameraController(),
                                           Vectors::XY(playerCar.GetTransform()->Position()))
            .x;
    const bool isLeft = direction < 0.0f;
    // With the hero at 0.3 of the screen's width, left closes off 0.7 from the right edge, and
    // right closes off 0.3 from the left edge.
    playerCar.MovementController()->RestrictZoneAroundEdge(isLeft ? 0.0f : x, isLeft ? 1.0f - x : 0.0f, 0.0f, 0.0f);
}

void LiftRestriction(PlayerCar& playerCar) {
    playerCar.MovementController()->RestrictZoneAroundEdge(0.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace TavixStudios::Velkar::Enemy
