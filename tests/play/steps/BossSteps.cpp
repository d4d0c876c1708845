// Setting boss fights up.
#include <limits>

#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/enemies/flying/FlyingBossEntity.h"
#include "game/enemies/ladder/BossConfig.h"
#include "game/enemies/mortar/EnemyMortar.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/projectiles/ProjectileComponent.h"
#include "game/player/projectiles/ProjectileController.h"
#include "game/player/projectiles/SkyProjectileComponent.h"
#include "game/run/road/WorldShifter.h"
#include "game/run/score/ScoreController.h"
#include "play/driver/Driver.h"
#include "play/driver/Inspection.h"

// boss-ladder JSON: the ladder that a newer document from the data server would bring. It holds for the next run.
PLAY_STEP("boss-ladder") {
    ConfigLoader::Instance()->GetBossConfig()->LoadFromJsonString(line.Text(0));
}

PLAY_STEP("call-boss") {
    const auto score = InGameServiceLocator::Find<ScoreController>();
    if (!score) throw Play::StepFailed("there is no run");
    score->SetScoreRequired(score->Score() + 1);
}

// The boss's score goes back out of reach, as if it had never been called.
PLAY_STEP("uncall-boss") {
    const auto score = InGameServiceLocator::Find<ScoreController>();
    if (!score) throw Play::StepFailed("there is no run");
    score->SetScoreRequired(std::numeric_limits<int>::max());
}

PLAY_STEP("shift-world") {
    const auto shifter = InGameServiceLocator::Find<WorldShifter>();
    if (!shifter) throw Play::StepFailed("there is no run");
    const int shifts = shifter->TimesWorldHasShifted();
    shifter->TriggerSoftShift();
    if (shifter->TimesWorldHasShifted() == shifts) throw Play::StepFailed("the hero has not come far enough");
}

namespace {

/// The ground boss of a phase that has been won.
Engine::Ref<EnemyMortar> BeatenMortar() {
    for (const Engine::Ref<EnemyMortar>& mortar : Engine::FindObjectsOfType<EnemyMortar>())
        if (mortar->State() == eMortarState::PHASE_DEFEATED) return mortar;
    throw Play::StepFailed("no mortar is beaten");
}

}  // namespace

PLAY_STEP("expect-mortar-beaten") {
    BeatenMortar();
}

// expect-mortar-drops-back SECONDS: the beaten mortar falls behind the hero, never closing in on it again, and is put
// away below the screen within SECONDS.
PLAY_STEP("expect-mortar-drops-back") {
    const Engine::Ref<EnemyMortar> mortar = BeatenMortar();
    const Engine::Ref<PlayerCar> hero = Engine::FindObjectOfType<PlayerCar>();
    if (!hero) throw Play::StepFailed("there is no hero");
    const auto gap = [&] { return hero->GetTransform()->Position().y - mortar->GetTransform()->Position().y; };
    const float start = gap();
    float closest = start;
    const bool isGone = driver.RunUntil(
        [&] {
            if (!mortar->GetGameObject()->IsActiveInHierarchy()) return true;
            closest = std::min(closest, gap());
            return false;
        },
        line.Number(0));
    if (closest < start - 0.5f)
        throw Play::StepFailed(fmt::format("it came back from {:.1f} to {:.1f} behind the hero", start, closest));
    if (!isGone) throw Play::StepFailed(fmt::format("it is still on the road, {:.1f} behind the hero", gap()));
}

PLAY_STEP("expect-on-screen") {
    const auto place = Play::PlaceOnScreen(*Play::RequireObject(line.Text(0)));
    if (!place) throw Play::StepFailed("no camera shows it");
}

PLAY_STEP("wreck-boss") {
    const auto boss = Engine::FindObjectOfType<FlyingBossEntity>();
    if (!boss) throw Play::StepFailed("there is no flying boss");
    const auto health = boss->GetComponent<HealthComponent>();
    health->SetLockInvulnerable(false);
    health->SetInvulnerable(false);
    health->Hit(health->CurrentHealth());
}

// One hit, through any protection, that leaves the flying boss with that share of its health.
PLAY_STEP("hurt-boss") {
    const auto boss = Engine::FindObjectOfType<FlyingBossEntity>();
    if (!boss) throw Play::StepFailed("there is no flying boss");
    const auto health = boss->GetComponent<HealthComponent>();
    health->SetInvulnerable(false);
    health->Hit(health->CurrentHealth() - health->MaxHealth() * line.Number(0));
}

// Waits, for a second unless told otherwise, until the flying boss can be hurt (no), or cannot (yes).
PLAY_STEP("expect-boss-protected") {
    const auto boss = Engine::FindObjectOfType<FlyingBossEntity>();
    if (!boss) throw Play::StepFailed("there is no flying boss");
    const auto health = boss->GetComponent<HealthComponent>();
    const bool isWanted = line.Text(0) == "yes";
    if (!driver.RunUntil([&] { return health->Invulnerable() == isWanted; }, line.NumberOr(1, 1.0f)))
        throw Play::StepFailed(isWanted ? "it can be hurt" : "it cannot be hurt");
}

PLAY_STEP("expect-no-enemy-shots") {
    const auto projectiles = InGameServiceLocator::Find<ProjectileController>();
    if (!projectiles) throw Play::StepFailed("there is no run");
    const int enemy = Engine::Layers::Find(ProjectileController::ENEMY_LAYER_NAME);
    const auto isFlying = [enemy](const Engine::Ref<ProjectileComponent>& shot) {
        return shot && !shot->IsSpent() && shot->GetGameObject()->Layer() == enemy;
    };
    const auto hasShot = [&] { return std::ranges::any_of(projectiles->Projectiles(), isFlying); };
    if (driver.RunUntil(hasShot, line.Number(0))) throw Play::StepFailed("an enemy has fired");
}

// Drops one of the plane's bombs, harmless, from that height a little ahead of the hero; it must land within half a
// frame of that many seconds.
PLAY_STEP("expect-bomb-lands") {
    const auto hero = InGameServiceLocator::Find<PlayerCar>();
    if (!hero) throw Play::StepFailed("there is no run");
    const auto object = InGameServiceLocator::Find<RoadObjectPool>()->GetProjectile("Prefabs/Projectiles/BossBomb");
    if (!object) throw Play::StepFailed("the run has no bombs");
    constexpr float kDropDepth = -35.0f;
    const Engine::Vector3 place = hero->GetTransform()->Position() + Engine::Vectors::Up * 6.0f;
    object->GetTransform()->SetPosition(Engine::Vectors::WithZ(place, kDropDepth));
    const auto bomb = object->GetComponent<SkyProjectileComponent>();
    bomb->Init(line.Number(0), 0.0f);
    InGameServiceLocator::Find<ProjectileController>()->Add(bomb);

    const float due = line.Number(1);
    const float start = Engine::Time::GameTime();
    const auto hasLanded = [&] { return object->GetTransform()->Position().z != kDropDepth; };
    if (!driver.RunUntil(hasLanded, due + 1.0f)) throw Play::StepFailed("it never lands");
    const float took = Engine::Time::GameTime() - start;
    if (std::abs(took - due) > 0.5f / 60.0f) throw Play::StepFailed(fmt::format("it lands after {:.4f} s", took));
}
