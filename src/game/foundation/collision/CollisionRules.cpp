/*
 * Defines what happens when two kinds of handlers touch. Awake gives the mediator one function for
 * each combination of types and interaction, and the mediator calls them during its dispatch. Most
 * of the functions pass the contact on to the partners' Do steps, and some add damage, sparks or a
 * pickup's collection. Shots also need memory across pairs: m_LowestProjectileHits keeps each
 * projectile's nearest hit for the length of one dispatch, so that several contacts of one shot
 * agree on where it stopped.
 */
#include "game/foundation/collision/CollisionRules.h"

#include "engine/base/Log.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "game/foundation/entities/GameEntityCollidable.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/pickups/Pickup.h"
#include "game/player/pickups/PickupCollector.h"
#include "game/player/projectiles/ProjectileComponent.h"
#include "presentation/effects/particles/SelfCleaningParticleSystem.h"

using TavixStudios::Velkar::Common::SelfCleaningParticleSystem;

using namespace Engine;
using enum eColliderType;
using TavixStudios::Velkar::FTUX::FTUXManager;

ENGINE_CLASS(CollisionRules, Engine::Component);

namespace {

using sPair = CollisionMediator::sPair;

// The z of the sparks, which a 2D contact point cannot supply.
constexpr float kSparkDepth = -16.0f;
constexpr float kCrashShakeIntensity = 0.2f;
constexpr float kCrashShakeDuration = 1.0f;
constexpr int kMaxProjectileContacts = 10;

// ColliderA, the first to report, hears first. Which partner that is depends on the order of the
// reports, not on the types.
void TellBothOfEnter(const sPair& pair) {
    pair.ColliderA->DoTriggerEnter(*pair.ColliderB);
    pair.ColliderB->DoTriggerEnter(*pair.ColliderA);
}

void TellBothOfStay(const sPair& pair) {
    pair.ColliderA->DoTriggerStay(*pair.ColliderB);
    pair.ColliderB->DoTriggerStay(*pair.ColliderA);
}

void TellBothOfExit(const sPair& pair) {
    pair.ColliderA->DoTriggerExit(*pair.ColliderB);
    pair.ColliderB->DoTriggerExit(*pair.ColliderA);
}

template <eColliderType Listener>
void TellOnlyOfEnter(const sPair& pair) {
    // Listener must be one of the pair's two types, since OfType falls back to ColliderB
    // otherwise. With STATE_TRIGGER, the state trigger is called with the hero as its argument,
    // whichever of them reported first.
    pair.OfType(Listener).DoTriggerEnter(pair.OtherThan(Listener));
}

// ---- Zones ----

/// The hero changes form; the hero hears nothing of it.
void HandleAnyStateChangeTriggerEnter(const sPair& pair) {
    TellOnlyOfEnter<STATE_TRIGGER>(pair);
}

void HandlePlayerCarTriggerEnter(const sPair& pair) {
    TellBothOfEnter(pair);
}

void HandlePlayerCarTriggerStay(const sPair& pair) {
    TellBothOfStay(pair);
}

void HandlePlayerCarTriggerExit(const sPair& pair) {
    TellBothOfExit(pair);
}

/// A rammer reads the zone's flags; the zone hears nothing of it.
void HandleEnemyTriggerZoneTriggerEnter(const sPair& pair) {
    TellOnlyOfEnter<ENEMY_CAR>(pair);
}

// ---- Crashes ----

void SpawnCollisionSparks(const sPair& pair) {
    const Ref<RoadObjectPool> pools = InGameServiceLocator::Find<RoadObjectPool>();
    const Ref<GameObject> sparks =
        pools ? pools->GetParticleSystem(CollisionMediator::COLLISION_PARTICLES_KEY) : nullptr;
    // Sparks are optional: without a pool or a particle object the rest of the rule still runs.
    if (!sparks) return;

    const std::vector<ContactPoint2D>& contacts = pair.CollisionInfo.contacts;
    // Without contact points the sparks appear at the position of ColliderA, the first partner to
    // report.
    const Vector2 point =
        contacts.empty() ? Vector2(pair.ColliderA->Collider()->GetTransform()->Position()) : contacts.front().point;
    sparks->GetTransform()->SetPosition({point, kSparkDepth});
    // Hung below the hero's collider, so the sparks travel with the car. One partner must
    // therefore be PLAYER_CAR.
    sparks->GetTransform()->SetParent(pair.OfType(PLAYER_CAR).Collider()->GetTransform());
    sparks->SetActive(true);
    sparks->GetComponent<SelfCleaningParticleSystem>()->Play(CollisionMediator::COLLISION_PARTICLES_KEY);
}

void ObstacleHurtPlayer(const sPair& pair) {
    // The partner must be a GameEntityCollidable, because a failed cast to a reference throws
    // std::bad_cast. This holds for whatever reports itself as TRAFFIC_CAR or OBSTACLE in a
    // contact with the hero.
    auto& obstacle = dynamic_cast<GameEntityCollidable&>(pair.OtherThan(PLAYER_CAR));
    const EntityAttributesData& attributes = obstacle.AttributeData;
    // Only the shaking depends on this lookup; the damage below is dealt without it. The shake
    // modifier is set even if the obstacle does not shake the car.
    if (const Ref<PlayerCar> player = obstacle.GetPlayerCar()) {
        if (attributes.CollisionShakeCar) player->ShakeCar(kCrashShakeIntensity, kCrashShakeDuration);
        player->SetShakeModifier(attributes.CollisionDamageShakeModifier);
    }
    const Ref<HealthComponent> health = CarUtilities::GetHealthComponent(pair.OfType(PLAYER_CAR).Collider());
    // An instant kill is a hit for all the health that is left: at 35 health the hit is 35, and
    // DamageAmountOnCollision is ignored.
    health->Hit(attributes.IsInstaKill ? health->CurrentHealth()
                                       : static_cast<float>(attributes.DamageAmountOnCollision));
}

/// While the ram is still being taught, any sideways move counts.
float PlayerDamageToEnemyHorizontalSpeedThreshold() {
    return FTUXManager::Instance()->RammerFTUXDone()
               ? CollisionMediator::PLAYER_DAMAGE_TO_ENEMY_HORIZONTAL_SPEED_THRESHOLD
               : 0.0f;
}

bool IsAtRear(const BoxCollider2D& box, Vector2 point) {
    // Works in the box's own space, so the car's rotation does not matter. With an offset of 0.5
    // and a size of 4 along y, the rear edge is at -1.5 and the zone reaches 4 * 0.05 = 0.2
    // further, to -1.3. A point at -1.4 has height 0.1 and counts. A point behind the edge has a
    // negative height and counts as well.
    const float rear = box.Offset().y - box.Size().y / 2.0f;
    const float height = box.GetTransform()->InverseTransformPoint({point, 0.0f}).y - rear;
    return height <= box.Size().y * CollisionMediator::PLAYER_COLLIDER_DAMAGE_LOWER_PERCENTAGE;
}

bool IsRamming(ICollisionHandler& player, const ICollisionHandler& enemy) {
    // The hero's handler must be a PlayerMovementController, or the cast throws std::bad_cast.
    const float speed = dynamic_cast<PlayerMovementController&>(player).HorizontalSpeed();
    const float toEnemy =
        enemy.HandlerObject()->GetTransform()->Position().x - player.HandlerObject()->GetTransform()->Position().x;
    // The product is positive only if the hero steers towards the enemy's side. A speed of -12
    // with the enemy at -3 gives 36, and 12 is above 10, so it is a ram; a speed of 12 gives -36
    // and is not. A speed of exactly 10 is not enough once the threshold applies.
    return speed * toEnemy > 0.0f && std::abs(speed) > PlayerDamageToEnemyHorizontalSpeedThreshold();
}

void HandlePlayerCarToEnemyCarCollisionEnter(const sPair& pair) {
    const Collision2D& collision = pair.CollisionInfo;
    // The rear test needs a contact point, so without one the crash has no effect at all, not even
    // sparks.
    if (collision.contacts.empty()) return Log::Warning("Collision between player and enemy car with NO contacts!");

    ICollisionHandler& player = pair.OfType(PLAYER_CAR);
    ICollisionHandler& enemy = pair.OfType(ENEMY_CAR);
    const Ref<BoxCollider2D> box = player.Collider().As<BoxCollider2D>();
    if (!box) return;

    // Only the first contact point is judged. The rear test comes before the ram test, so a blow
    // to the hero's back hurts the hero even while steering into the enemy.
    if (IsAtRear(*box, collision.contacts.front().point)) {
        player.DoCollisionEnter(enemy, collision);
        enemy.DoCollisionEnterNoDamage(player, collision);
    } else if (IsRamming(player, enemy)) {
        enemy.DoCollisionEnter(player, collision);
        player.DoCollisionEnterNoDamage(enemy, collision);
    }
    // Reached also when neither case applied: a plain touch throws sparks and calls no step of
    // either car.
    SpawnCollisionSparks(pair);
}

void HandlePlayerCarToTrafficCarCollisionEnter(const sPair& pair) {
    // Where on the car the blow lands plays no part here: each crash with traffic goes on to
    // ObstacleHurtPlayer.
    TellBothOfEnter(pair);
    SpawnCollisionSparks(pair);
    ObstacleHurtPlayer(pair);
}

void ObstacleToPlayerEffects(const sPair& pair) {
    SpawnCollisionSparks(pair);
}

void HandlePlayerCarToObstacleCollisionEnter(const sPair& pair) {
    // Only the obstacle is told, and it gets the contact details. The hero feels the crash through
    // ObstacleHurtPlayer alone.
    pair.OfType(OBSTACLE).DoCollisionEnter(pair.OfType(PLAYER_CAR), pair.CollisionInfo);
    ObstacleHurtPlayer(pair);
    ObstacleToPlayerEffects(pair);
}

void HandlePlayerCarToObstacleTriggerEnter(const sPair& pair) {
    // An obstacle that is a trigger tells both partners and hurts the hero in the same way, but
    // throws no sparks.
    TellBothOfEnter(pair);
    ObstacleHurtPlayer(pair);
}

/// The obstacle gives way to the enemy as it would to the hero.
void HandleEnemyCarToObstacleTriggerEnter(const sPair& pair) {
    TellBothOfEnter(pair);
}

// ---- Pickups ----

/// By the collector itself, or by the hero's body, which has the collector below it.
void CollectPickup(const sPair& pair) {
    auto& pickup = dynamic_cast<Pickup&>(pair.OfType(PICKUP));
    const auto collector = pair.OtherThan(PICKUP).HandlerObject()->GetComponentInChildren<PickupCollector>();
    // One pickup can come here twice in a frame, through the collector's rule and through the
    // hero's body, so it is checked for having been taken already. The partners are told of the
    // contact in either case.
    if (collector && !pickup.IsPickedUp()) collector->PickedUp(&pickup, false);
    TellBothOfEnter(pair);
}

void HandlePickupCollected(const sPair& pair) {
    CollectPickup(pair);
}

void HandledPlayerCarCollectedPickup(const sPair& pair) {
    CollectPickup(pair);
}

// ---- Shots ----

bool IsEnemyFire(const ICollisionHandler& projectile) {
    // The layer tells whose shot it is, because the collider type only separates bullets from
    // beams.
    return projectile.Collider()->GetGameObject()->Layer() == Layers::Find(CollisionMediator::ENEMY_PROJECTILE_LAYER);
}

float DistanceAlongPath(const ProjectileComponent& projectile, Vector2 point) {
    // The dot product drops the sideways part. For a shot at (0, 0) with direction (0, 1), the
    // point (3, 5) is 5 along the path, and a point behind the shot is negative. It is a true
    // distance only for a direction of length 1.
    return glm::dot(point - Vector2(projectile.GetTransform()->Position()), Vector2(projectile.Direction()));
}

float DistanceAlongPath(const ProjectileComponent& projectile, const Collider2D& target) {
    // The projectile must have a DistanceCollider, since it is dereferenced here; both callers
    // test for it first.
    return DistanceAlongPath(projectile, target.Distance(*projectile.DistanceCollider()).pointA);
}

void Advance(const ProjectileComponent& projectile, float distance) {
    // A negative distance moves the shot back along its path. Its z stays as it is.
    projectile.GetTransform()->Translate({Vector2(projectile.Direction()) * distance, 0.0f});
}

/// A fast shot overlaps a stretch of its path in one step, and must stop at the first thing on it.
Ref<Collider2D> MoveToNearestHit(const ProjectileComponent& projectile) {
    // Null means that no nearest hit is known, and ProjectileHurtHealthComponent then accepts
    // whichever target the pair names.
    if (!projectile.DistanceCollider()) return nullptr;
    const std::vector<Ref<Collider2D>> touched = projectile.Collider()->GetContacts(kMaxProjectileContacts);
    if (touched.empty()) return nullptr;

    Ref<Collider2D> nearest;
    // The search starts from the Max corner of the shot's bounds, measured along the path. Take a
    // shot at y = 10 with direction (0, 1) and bounds up to y = 14: best starts at 4. Things at y
    // = 13 and y = 12 lower it to 3 and then 2, so the shot moves to y = 12 and the second one is
    // returned.
    float best = DistanceAlongPath(projectile, projectile.Collider()->GetBounds().Max());
    for (const Ref<Collider2D>& collider : touched) {
        const float distance = DistanceAlongPath(projectile, *collider);
        // At equal distance the thing found first stays the nearest.
        if (distance >= best) continue;
        best = distance;
        nearest = collider;
    }
    // The shot moves even if nothing was nearer than the starting value; it then ends at that
    // distance and null is returned.
    Advance(projectile, best);
    return nearest;
}

/// The hero's bullets and missiles stop under the interface; beams and enemy fire pass.
void HandleBulletToBulletBlock(const sPair& pair) {
    // Either partner may be the projectile. The pointer casts give null for the wrong one instead
    // of throwing.
    auto* projectile = dynamic_cast<ProjectileComponent*>(pair.ColliderA.Get());
    if (!projectile) projectile = dynamic_cast<ProjectileComponent*>(pair.ColliderB.Get());
    if (projectile && projectile->ColliderType() == PROJECTILE && !IsEnemyFire(*projectile)) {
        projectile->DestroyProjectile();
    }
}

}  // namespace

void CollisionRules::Awake() {
    using enum CollisionMediator::eInteractionType;
    const Ref<CollisionMediator> mediator = CollisionMediator::Instance();
    // The map is keyed by address, so it has to be emptied before each dispatch. Otherwise a
    // projectile that lives on, or a new one at the same address, would be judged by an old hit.
    mediator->DispatchStarting.Add(this, [this] { m_LowestProjectileHits.clear(); });

    mediator->SetRule(PLAYER_CAR, ENEMY_CAR, COLLISION_ENTER, &HandlePlayerCarToEnemyCarCollisionEnter);
    mediator->SetRule(PLAYER_CAR, TRAFFIC_CAR, COLLISION_ENTER, &HandlePlayerCarToTrafficCarCollisionEnter);
    mediator->SetRule(PLAYER_CAR, OBSTACLE, COLLISION_ENTER, &HandlePlayerCarToObstacleCollisionEnter);
    mediator->SetRule(PLAYER_CAR, OBSTACLE, TRIGGER_ENTER, &HandlePlayerCarToObstacleTriggerEnter);
    mediator->SetRule(OBSTACLE, ENEMY_CAR, TRIGGER_ENTER, &HandleEnemyCarToObstacleTriggerEnter);

    // One rule serves nine keys. Bullets are handled on entering only, while beams are also
    // handled on staying, so a beam goes on hurting what it rests on.
    const CollisionMediator::Rule hit(this, &CollisionRules::HandleAnyToProjectileTriggerEnterOrStay);
    for (const eColliderType target : {OBSTACLE, ENEMY_CAR, PLAYER_CAR}) {
        mediator->SetRule(target, PROJECTILE, TRIGGER_ENTER, hit);
        mediator->SetRule(target, PROJECTILE_BEAM, TRIGGER_ENTER, hit);
        mediator->SetRule(target, PROJECTILE_BEAM, TRIGGER_STAY, hit);
    }

    mediator->SetRule(PICKUP_COLLECTOR, PICKUP, TRIGGER_ENTER, &HandlePickupCollected);
    mediator->SetRule(PLAYER_CAR, PICKUP, TRIGGER_ENTER, &HandledPlayerCarCollectedPickup);

    mediator->SetRule(PLAYER_CAR, STATE_TRIGGER, TRIGGER_ENTER, &HandleAnyStateChangeTriggerEnter);
    mediator->SetRule(PLAYER_CAR, TRIGGER, TRIGGER_ENTER, &HandlePlayerCarTriggerEnter);
    mediator->SetRule(PLAYER_CAR, TRIGGER, TRIGGER_STAY, &HandlePlayerCarTriggerStay);
    mediator->SetRule(PLAYER_CAR, TRIGGER, TRIGGER_EXIT, &HandlePlayerCarTriggerExit);
    mediator->SetRule(ENEMY_CAR, TRIGGER, TRIGGER_ENTER, &HandleEnemyTriggerZoneTriggerEnter);

    mediator->SetRule(PROJECTILE, BULLET_BLOCK, TRIGGER_ENTER, &HandleBulletToBulletBlock);
    mediator->SetRule(PROJECTILE_BEAM, BULLET_BLOCK, TRIGGER_ENTER, &HandleBulletToBulletBlock);
}

void CollisionRules::HandleAnyToProjectileTriggerEnterOrStay(const sPair& pair) {
    // ColliderB hears first here, the reverse of TellBothOfEnter. A beam that stays also arrives
    // as DoTriggerEnter, since this function serves both interactions.
    pair.ColliderB->DoTriggerEnter(*pair.ColliderA);
    pair.ColliderA->DoTriggerEnter(*pair.ColliderB);
    // The projectile may be on either side, so both directions are tried; the call whose first
    // argument is no projectile returns at once.
    ProjectileHurtHealthComponent(*pair.ColliderA, *pair.ColliderB);
    ProjectileHurtHealthComponent(*pair.ColliderB, *pair.ColliderA);
}

void CollisionRules::ProjectileHurtHealthComponent(ICollisionHandler& projectileHandler,
                                                   ICollisionHandler& damageable) {
    auto* projectile = dynamic_cast<ProjectileComponent*>(&projectileHandler);
    if (!projectile) return;

    // MoveToNearestHit moves the shot, so it may run only for the projectile's first pair in a
    // dispatch. Later pairs find the entry and reuse its result, even if that is null.
    const auto [entry, isFirstHit] = m_LowestProjectileHits.try_emplace(projectile);
    if (isFirstHit) entry->second = MoveToNearestHit(*projectile);
    const Ref<Collider2D> nearest = entry->second;
    const Ref<Collider2D> target = damageable.Collider();
    // Of several targets touched in one frame, only the nearest is hurt. The pairs of the others
    // end here and leave the shot alive for the pair that counts.
    if (nearest && nearest != target) return;

    // Obstacles take no damage from enemy fire, but they still stop a bullet, as does a target
    // without health.
    const bool isSpared = damageable.ColliderType() == OBSTACLE && IsEnemyFire(*projectile);
    const Ref<HealthComponent> health = CarUtilities::GetHealthComponent(target);
    if (health && !isSpared) health->Hit(projectile->Damage());
    // Beams end here: they are not used up by a hit.
    if (projectile->ColliderType() != PROJECTILE) return;

    // With no nearest hit known, the shot is brought to this target instead. The distance is
    // measured from where the shot stands now, so an earlier move in MoveToNearestHit is taken
    // into account.
    if (!nearest && projectile->DistanceCollider()) Advance(*projectile, DistanceAlongPath(*projectile, *target));
    projectile->ShowDestructionParticles();
    projectile->DestroyProjectile();
}
