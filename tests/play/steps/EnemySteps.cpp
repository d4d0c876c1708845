// Meeting enemies without driving all the way to them.
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/enemies/drones/Drone.h"
#include "game/enemies/rammers/EnemyRammer.h"
#include "game/foundation/collision/ICollisionHandler.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/foundation/triggers/GameEntityRammerTrigger.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/modes/GameModeState.h"
#include "play/driver/Driver.h"

using namespace Play;
using TavixStudios::Velkar::Enemy::EnemyRammer;

namespace {

/// It has left its place of waiting and is not yet wrecked.
bool IsOnRoad(const EnemyRammer& rammer) {
    return rammer.State() != EnemyRammer::eAttackState::WAITING_FOR_TRIGGER &&
           rammer.State() != EnemyRammer::eAttackState::DEAD;
}

Engine::Ref<EnemyRammer> RammerOnRoad() {
    for (const Engine::Ref<EnemyRammer>& rammer : Engine::FindObjectsOfType<EnemyRammer>())
        if (IsOnRoad(*rammer)) return rammer;
    throw StepFailed("no rammer is on the road");
}

}  // namespace

PLAY_STEP("call-chase") {
    if (InGameServiceLocator::IsInstanceNull()) throw StepFailed("there is no run");
    InGameServiceLocator::Find<GameModeController>()->AddStateToStack({eGameModeStateId::CHASE_STATE, eBiomeId::DIRT});
    InGameServiceLocator::Find<GameModeContext>()->CurrentGameModeState()->ForceEndState();
}

// The gorge's first line holds each rammer of the chase that is on the road, and none of them ever meets another line,
// the gorge's edge among them.
PLAY_STEP("hold-rammers") {
    const auto lines = Engine::FindObjectsOfType<GameEntityRammerTrigger>();
    const auto hold = std::ranges::find_if(
        lines, [](const auto& zone) { return zone->Pause() && !zone->TriggersRammerFallingDownCliff(); });
    if (hold == lines.end()) throw StepFailed("the gorge is not on the road");
    int held = 0;
    for (const Engine::Ref<EnemyRammer>& rammer : Engine::FindObjectsOfType<EnemyRammer>()) {
        if (!IsOnRoad(*rammer)) continue;
        rammer->DoTriggerEnter(**hold);
        rammer->Collider()->SetEnabled(false);
        ++held;
    }
    if (held == 0) throw StepFailed("no rammer is on the road");
}

namespace {

/// What a rammer sees of the hero's bumper.
class HeroBumper final : public ICollisionHandler {
public:
    eColliderType ColliderType() const override { return eColliderType::PLAYER_CAR; }
    Engine::Ref<Engine::Collider2D> Collider() const override { return nullptr; }
};

}  // namespace

// expect-rammer-wait SECONDS: a rammer on the road waits after its strike as long as a lesson has it wait, until the
// hero strikes it back; its next strike ends in the wait of its configuration, which must be over within SECONDS.
PLAY_STEP("expect-rammer-wait") {
    using enum EnemyRammer::eAttackState;
    const Engine::Ref<EnemyRammer> rammer = RammerOnRoad();
    HeroBumper bumper;
    const Engine::Collision2D contact;
    rammer->DoCollisionEnterNoDamage(bumper, contact);
    rammer->OnAttackComplete(9999.0f);
    rammer->DoCollisionEnterNoDamage(bumper, contact);
    rammer->OnAttackComplete(EnemyRammer::CONFIGURED);
    if (!driver.RunUntil([&] { return !rammer || rammer->State() != ATTACK_END_DELAY; }, line.Number(0)))
        throw StepFailed("it still waits");
}

// A rammer struck down sets off a blast at each of its anchors at once, the later ones each a beat behind, so the
// wreck stays on the road while any of them still burns.
PLAY_STEP("expect-rammer-blasts") {
    using enum EnemyRammer::eAttackState;
    const Engine::Ref<EnemyRammer> rammer = RammerOnRoad();
    const auto heroes = Engine::FindObjectsOfType<PlayerMovementController>();
    if (heroes.empty()) throw StepFailed("there is no hero");
    const Engine::Collision2D contact;
    rammer->OnAttackComplete(9999.0f);
    if (!driver.RunUntil(
            [&] {
                rammer->DoCollisionEnter(*heroes.front(), contact);
                return rammer->State() == DEAD;
            },
            30.0f))
        throw StepFailed("the rammer never went down");
    const char* const anchors[] = {"BlastFront", "BlastRear"};
    for (int k = 0; k < 2; ++k) {
        const Engine::Ref<Engine::Transform> anchor = rammer->GetTransform()->Find(anchors[k]);
        if (!anchor || anchor->ChildCount() != 1) throw StepFailed(std::string(anchors[k]) + " holds no blast");
        const auto blast = anchor->Child(0)->GetComponent<Engine::ParticleSystem>();
        if (!blast || blast->Settings().startDelay != k * 0.125f)
            throw StepFailed(std::string(anchors[k]) + "'s blast starts at the wrong time");
    }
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
