// Meeting enemies without driving all the way to them.
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/enemies/drones/Drone.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/modes/GameModeState.h"
#include "play/driver/Driver.h"

using namespace Play;

PLAY_STEP("call-chase") {
    if (InGameServiceLocator::IsInstanceNull()) throw StepFailed("there is no run");
    InGameServiceLocator::Find<GameModeController>()->AddStateToStack({eGameModeStateId::CHASE_STATE, eBiomeId::DIRT});
    InGameServiceLocator::Find<GameModeContext>()->CurrentGameModeState()->ForceEndState();
}

// As the road does with a segment that it unloads: a drone taken away in the middle of its flight falls silent and
// moves no more.
PLAY_STEP("remove-drone") {
    using TavixStudios::Velkar::Enemy::Drone::Drone;
    using enum Drone::eDroneState;
    const auto drones = Engine::FindObjectsOfType<Drone>();
    const auto flying = std::ranges::find_if(
        drones, [](const auto& drone) { return drone->State() != WAIT_FOR_TRIGGER && drone->State() != OFF; });
    if (flying == drones.end()) throw StepFailed("no drone is flying");
    const Engine::Ref<Drone> drone = *flying;
    if (!drone->IsHumming()) throw StepFailed("the drone flies without its hum");

    drone->OnRemoved();
    InGameServiceLocator::Find<RoadObjectPool>()->ReleaseEntity(drone->ID(), drone);
    const Engine::Vector3 place = drone->GetTransform()->Position();
    driver.RunUntil([] { return false; }, 1.0f);
    if (drone->IsHumming()) throw StepFailed("its hum plays on");
    if (drone->GetTransform()->Position() != place) throw StepFailed("it still moves");
}
