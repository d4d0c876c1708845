/*
 * Turns the state of nearby rammers and mortar bosses into an x to steer for, or into no answer at
 * all. The search around the hero picks an enemy, and the helper for its kind reads that enemy's
 * attack. Nothing is remembered between calls.
 */
#include "play/driver/ChaserTactics.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/scene/Transform.h"
#include "game/enemies/mortar/EnemyMortar.h"
#include "game/enemies/mortar/MortarCoordinator.h"
#include "game/enemies/mortar/MortarCrater.h"
#include "game/enemies/mortar/MortarShot.h"
#include "game/enemies/rammers/EnemyRammer.h"
#include "game/player/car/PlayerCar.h"

using namespace Engine;
using TavixStudios::Velkar::Enemy::EnemyRammer;

namespace Play {
namespace {

constexpr float kSight = 20.0f;
constexpr float kRammerBerth = 3.4f;
constexpr float kShellBerth = 3.8f;
constexpr float kMineClearance = 2.6f;
constexpr float kLockedCrosshairAngle = 85.0f;

/// On the side where the road has more room.
float Beside(float x, float berth) {
    // A threat at x = 2 with a berth of 3.4 gives -1.4, and one at -2 gives 1.4: the way out leads
    // across the middle.
    return x - Mathf::Sign(x) * berth;
}

std::optional<float> AgainstRammer(const EnemyRammer& rammer) {
    using enum EnemyRammer::eAttackState;
    // In this state the rammer's own x is the goal, so the hero heads for it instead of away.
    if (rammer.State() == ATTACK_END_DELAY) return rammer.GetTransform()->Position().x;
    if (rammer.State() == ATTACKING && rammer.AttackingX) return Beside(*rammer.AttackingX, kRammerBerth);
    return std::nullopt;
}

// Out from under a shell that has locked on, then back in front of the mine, so that the boss follows over it.
std::optional<float> AgainstMortar(const EnemyMortar& boss, Vector2 hero) {
    const auto coordinator = boss.GetComponentInParent<MortarCoordinator>();
    for (const Ref<MortarShot>& shell : coordinator->GetComponentsInChildren<MortarShot>()) {
        const bool isLocked = shell->GetTransform()->Find("Crosshair")->LocalAngle() > kLockedCrosshairAngle;
        // The reach is 4.8 against a berth of 3.8, so a hero who has just got clear sideways still
        // gets the same answer.
        if (isLocked && glm::distance(shell->AimPosition(), hero) < kShellBerth + 1.0f)
            return Beside(shell->AimPosition().x, kShellBerth);
    }
    for (const Ref<MortarCrater>& mine : coordinator->GetComponentsInChildren<MortarCrater>()) {
        const Vector3 place = mine->GetTransform()->Position();
        const bool isBetween = place.y < hero.y - kMineClearance && place.y > boss.GetTransform()->Position().y;
        if (mine->Collider()->IsEnabled() && isBetween) return place.x;
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> SteerAgainstChasers(PlayerCar& player) {
    const Vector2 hero = Vectors::XY(player.GetTransform()->Position());
    for (const auto& collider : Physics2D::OverlapAreaAll(hero - kSight, hero + kSight, LayerMask::Of({"Enemy"}))) {
        // A mortar boss settles the matter even without an answer, while a rammer without one lets
        // the search go on.
        if (const auto boss = collider->GetComponent<EnemyMortar>()) return AgainstMortar(*boss, hero);
        const auto rammer = collider->GetComponent<EnemyRammer>();
        if (const auto x = rammer ? AgainstRammer(*rammer) : std::nullopt) return x;
    }
    return std::nullopt;
}

}  // namespace Play
