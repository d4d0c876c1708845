/*
 * Keeps idle road objects for reuse, in two groups. Keyed families map a template's path to a
 * pool, and go through the shared helpers CreatePool, Take and Return; unkeyed pools hold
 * colliders, sprites and roots that are built in code, and two mesh pools come from the scene's
 * fields. Init has to run before any pool is created, because it makes the holder objects the
 * families live on. Most releases first switch the object off and park it off-screen through
 * ResetGameObject, then hand it to its pool. EmptyAllPools ends the cycle.
 */
#include "game/foundation/pools/RoadObjectPool.h"

#include "core/logging/Detavix.h"
#include "core/pools/ComponentPoolHolder.h"
#include "core/pools/GameObjectPool.h"
#include "engine/assets/Fields.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/physics/colliders/CircleCollider2D.h"
#include "engine/physics/colliders/EdgeCollider2D.h"
#include "engine/physics/colliders/PolygonCollider2D.h"
#include "game/enemies/rammers/EnemyRammer.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/foundation/pools/ObjectPoolLog.h"
#include "game/player/health/BaseHealthBar.h"
#include "game/player/pickups/Pickup.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;
using TavixStudios::Velkar::Enemy::EnemyRammer;

namespace {

constexpr std::string_view OBJECT_POOL_TAG = RoadObjectPool::OBJECT_POOL_TAG;

// Chosen for families whose handle is a GameObjectPool: the pool is itself a component, so one is
// added to the shared holder for each name, and it is switched off there.
void OpenPool(Ref<GameObjectPool>& pool, GameObject& holder) {
    pool = holder.AddComponent<GameObjectPool>();
    pool->SetEnabled(false);
}

// Chosen for families of components. The pool is no component here but is shared through a
// std::shared_ptr, and the holder needs just one ComponentPoolHolder, which is added with the
// first pool and found again for later ones.
template <class T>
void OpenPool(std::shared_ptr<ComponentPool<T>>& pool, GameObject& holder) {
    pool = holder.GetOrAddComponent<ComponentPoolHolder>()->Init<T>();
}

template <class Family>
void CreatePool(Family& family, std::string_view name, Ref<GameObject> prefab, int size) {
    // The first call for a name decides its template and size; a later one changes neither.
    if (family.pools.Contains(name)) return;

    // The entry is in the map before Fill runs, so a nested call for the same name, made while an
    // instance wakes, returns at the check above instead of starting a second pool.
    auto& added = family.pools[name];
    OpenPool(added, *family.holder);
    const auto pool = added;  // an instance may create pools as it wakes, which moves the map's entries
    pool->SetPrefab(prefab);
    pool->Fill(size);
}

// An unknown name gives a warning and an empty result, so callers have to check what they get.
template <class Family>
auto Take(Family& family, std::string_view name, std::string_view kind) {
    const auto pool = family.pools.GetOr(name);
    if (!pool) Detavix::LogWarningFormat(OBJECT_POOL_TAG, "{0}: {1} not found.", kind, name);
    return pool ? pool->Get() : nullptr;
}

// With no pool under the name, the element is stored nowhere. The callers have reset it by then,
// so it stays switched off under this component's object, and the error names the method that
// should have made the pool.
template <class Family, class T>
void Return(Family& family, std::string_view name, Ref<T> element, std::string_view kind, std::string_view creator) {
    if (const auto pool = family.pools.GetOr(name)) return pool->Release(element);
    Detavix::LogErrorFormat(OBJECT_POOL_TAG, "{0} pool: {1} does not exist . Please use {2}().", kind, name, creator);
}

// Clears the pools before destroying the holder they live on. The map keeps its entries, so its
// handles must not be used after this.
template <class Family>
void Empty(Family& family) {
    for (const auto& pool : family.pools.Values()) pool->Clear();
    Destroy(family.holder);
}

template <class Family>
void AddToLog(const Family& family) {
    for (const auto& [name, pool] : family.pools) ObjectPoolLog::AddLog(name, pool->CountAll());
}

}  // namespace

ENGINE_CLASS(RoadObjectPool, Component);

void RoadObjectPool::Describe(Fields<RoadObjectPool>& fields) {
    fields.Required("m_RegularMeshPool", &RoadObjectPool::m_RegularMeshPool);
    fields.Required("m_SkinnedMeshPool", &RoadObjectPool::m_SkinnedMeshPool);
}

void RoadObjectPool::Init() {
    // The holders made below are children of this object, as are parked instances.
    GetTransform()->SetPosition(OFFSCREEN_POSITION);
    m_ProjectilePool.holder = GameObject::Create("ProjectilePoolHolder", GetTransform());
    m_ParticleSystemPool.holder = GameObject::Create("ParticleSystemPoolHolder", GetTransform());
    m_GameObjectPool.holder = GameObject::Create("GameObjectPoolHolder", GetTransform());
    m_GameEntityPool.holder = GameObject::Create("GameEntityPoolHolder", GetTransform());
    m_HealthBarPool.holder = GameObject::Create("HealthBarPoolHolder", GetTransform());
    m_PickupPool.holder = GameObject::Create("PickupPoolHolder", GetTransform());
    m_EnemyCarPool.holder = GameObject::Create("EnemyCarPoolHolder", GetTransform());

    PreLoad(m_BoxCollider2DPool, "BoxCollider2D", BOX_2D_INIT_SIZE);
    PreLoad(m_CircleCollider2DPool, "CircleCollider2D", CIRCLE_2D_INIT_SIZE);
    PreLoad(m_EdgeCollider2DPool, "EdgeCollider2D", EDGE_2D_INIT_SIZE);
    PreLoad(m_PolygonCollider2DPool, "PolygonCollider2D", POLYGON_2D_INIT_SIZE);
    PreLoad(m_TavixSpritePool, "TavixSprite", TAVIX_SPRITE_INIT_SIZE);
    PreLoad(m_RootGameobjectPool, "RootGameObject", ROOT_GAMEOBJECT_INIT_SIZE);

    m_RegularMeshPool->SetEnabled(false);
    m_SkinnedMeshPool->SetEnabled(false);
}

Ref<GameObject> RoadObjectPool::CreateHolder(std::string name) {
    const Ref<GameObject> holder = GameObject::Create(std::move(name), GetTransform());
    holder->SetActive(false);
    return holder;
}

// Sets up an unkeyed pool whose instances are built in code rather than copied from a template,
// then makes the first ones. T is either GameObject, where the switched-off object itself is
// pooled, or a component, where each instance gets an object of its own to carry it.
template <class T>
void RoadObjectPool::PreLoad(Pool<Ref<T>>& pool, std::string name, int count) {
    // The name is captured by value because the pool keeps this function beyond the call and uses
    // it again when it needs another instance.
    const auto create = [this, name]() -> Ref<T> {
        if constexpr (std::is_same_v<T, GameObject>) {
            return CreateHolder(name);
        } else {
            return CreateHolder(name)->template AddComponent<T>();
        }
    };
    pool = Pool<Ref<T>>({this, create});
    pool.Fill(count);
}

// Unlike the other families, this one can be asked for twice with different sizes. The count
// includes instances that are in use: a pool that has made 1 and is asked for 4 makes 3 more, and
// one that has made 6 is left alone. A name that already has a pickup pool is skipped, since
// GetEntity finds it there.
void RoadObjectPool::CreateEntityPool(std::string_view name, Template prefab, int startingPoolSize) {
    if (const auto pool = m_GameEntityPool.pools.GetOr(name)) {
        while (pool->CountAll() < startingPoolSize) pool->Create();
    } else if (!m_PickupPool.pools.Contains(name)) {
        CreatePool(m_GameEntityPool, name, prefab, startingPoolSize);
    }
}

void RoadObjectPool::CreatePickupPool(std::string_view name, Template prefab, int startingPoolSize) {
    CreatePool(m_PickupPool, name, prefab, startingPoolSize);
}

void RoadObjectPool::CreateProjectilePool(std::string_view name, Template prefab, int startingPoolSize) {
    CreatePool(m_ProjectilePool, name, prefab, startingPoolSize);
}

void RoadObjectPool::CreateHealthBarPool(std::string_view name, Template prefab, int startingPoolSize) {
    CreatePool(m_HealthBarPool, name, prefab, startingPoolSize);
}

void RoadObjectPool::CreateEnemyCarPool(std::string_view name, Template prefab, int startingPoolSize) {
    CreatePool(m_EnemyCarPool, name, prefab, startingPoolSize);
}

void RoadObjectPool::CreateParticleSystemPool(std::string_view name, Template prefab, int startingPoolSize) {
    CreatePool(m_ParticleSystemPool, name, prefab, startingPoolSize);
}

void RoadObjectPool::CreateGameObjectPool(std::string_view name, Template prefab, int startingPoolSize) {
    CreatePool(m_GameObjectPool, name, prefab, startingPoolSize);
}

// Entity pools win over pickup pools when both know the name. ReleaseEntity follows the same
// order, so that an instance goes back to the pool it came from; change the two together.
Ref<GameEntity> RoadObjectPool::GetEntity(std::string_view name) {
    if (m_GameEntityPool.pools.Contains(name)) return Take(m_GameEntityPool, name, "Game Entity");
    return GetPickup(name);
}

// Also the last resort of GetEntity, so a name unknown to both families is warned about here, as a
// "Game Entity".
Ref<Pickup> RoadObjectPool::GetPickup(std::string_view name) {
    return Take(m_PickupPool, name, "Game Entity");
}

Ref<GameObject> RoadObjectPool::GetProjectile(std::string_view name) {
    return Take(m_ProjectilePool, name, "Projectile");
}

Ref<BaseHealthBar> RoadObjectPool::GetHealthBar(std::string_view name) {
    return Take(m_HealthBarPool, name, "HealthBar");
}

Ref<EnemyRammer> RoadObjectPool::GetEnemyCar(std::string_view name) {
    return Take(m_EnemyCarPool, name, "Enemy Car");
}

Ref<GameObject> RoadObjectPool::GetParticleSystem(std::string_view name) {
    return Take(m_ParticleSystemPool, name, "Particle system");
}

Ref<GameObject> RoadObjectPool::GetGameObject(std::string_view name) {
    return Take(m_GameObjectPool, name, "GameObjectPool system");
}

Ref<BoxCollider2D> RoadObjectPool::GetBoxCollider2D() {
    return m_BoxCollider2DPool.Get();
}

Ref<CircleCollider2D> RoadObjectPool::GetCircleCollider2D() {
    return m_CircleCollider2DPool.Get();
}

Ref<EdgeCollider2D> RoadObjectPool::GetEdgeCollider2D() {
    return m_EdgeCollider2DPool.Get();
}

Ref<PolygonCollider2D> RoadObjectPool::GetPolygonCollider2D() {
    return m_PolygonCollider2DPool.Get();
}

Ref<TavixSprite> RoadObjectPool::GetTavixSprite() {
    return m_TavixSpritePool.Get();
}

Ref<GameObject> RoadObjectPool::GetRootGameObject() {
    return m_RootGameobjectPool.Get();
}

Ref<GameObject> RoadObjectPool::GetRegularMesh() {
    return m_RegularMeshPool->Get();
}

Ref<GameObject> RoadObjectPool::GetSkinnedMesh() {
    return m_SkinnedMeshPool->Get();
}

// Brings an object back to a neutral, parked state before it returns to a pool. Keyed entities,
// pickups, projectiles, health bars and enemy cars pass false and keep their tag and layer.
// Particle systems, plain objects and the unkeyed building blocks pass true, so the next taker
// finds them untagged and on layer 0.
void RoadObjectPool::ResetGameObject(Ref<GameObject> object, bool resetLayersAndTags) {
    object->SetActive(false);
    const Ref<Transform> transform = object->GetTransform();
    // The local values are kept here, so the change of parent moves the object in the world. Its
    // position is therefore set after this step, not before.
    transform->SetParent(GetTransform(), Keep::Local);
    transform->SetPosition(OFFSCREEN_POSITION);
    transform->SetLocalAngle(0.0f);
    transform->SetLocalScale(Vector3(1.0f));
    if (!resetLayersAndTags) return;

    object->SetTag(UNTAGGED);
    object->SetLayer(DEFAULT_LAYER);
}

void RoadObjectPool::ReleaseEntity(std::string_view name, Ref<GameEntity> element) {
    if (!element) return;
    const Ref<Pickup> pickup = element.As<Pickup>();
    // A pickup may be handed in as a plain entity. It goes to the pickup family unless an entity
    // pool has its name, in which case it carries on below.
    if (pickup && !m_GameEntityPool.pools.Contains(name)) return ReleasePickup(name, pickup);

    ResetGameObject(element->GetGameObject(), false);
    Return(m_GameEntityPool, name, element, "Game Entity", "CreateGameEntityPool");
}

void RoadObjectPool::ReleasePickup(std::string_view name, Ref<Pickup> pickup) {
    if (!pickup) return;
    ResetGameObject(pickup->GetGameObject(), false);
    Return(m_PickupPool, name, pickup, "Pickup", "CreatePickupPool");
}

void RoadObjectPool::ReleaseProjectile(std::string_view name, Ref<GameObject> element) {
    if (!element) return;
    ResetGameObject(element, false);
    Return(m_ProjectilePool, name, element, "Projectile", "CreateProjectilePool");
}

void RoadObjectPool::ReleaseHealthBar(std::string_view name, Ref<BaseHealthBar> element) {
    if (!element) return;
    ResetGameObject(element->GetGameObject(), false);
    Return(m_HealthBarPool, name, element, "HealthBar", "CreateHealthBarPool");
}

void RoadObjectPool::ReleaseEnemyCar(std::string_view name, Ref<EnemyRammer> enemyCar) {
    if (!enemyCar) return;
    ResetGameObject(enemyCar->GetGameObject(), false);
    Return(m_EnemyCarPool, name, enemyCar, "Enemycar", "CreateEnemyCarPool");
}

void RoadObjectPool::ReleaseParticleSystem(std::string_view name, Ref<GameObject> element) {
    if (!element) return;
    ResetGameObject(element, true);
    Return(m_ParticleSystemPool, name, element, "Particle System", "CreateParticleSystemPool");
}

void RoadObjectPool::ReleaseGameObject(std::string_view name, Ref<GameObject> element) {
    if (!element) return;
    ResetGameObject(element, true);
    Return(m_GameObjectPool, name, element, "GameObject", "CreateGameObjectPool");
}

void RoadObjectPool::ReleaseCollider2D(Ref<Collider2D> coll) {
    if (!coll) return;
    // The whole object that carries the collider is reset, so anything the taker changed in its
    // transform, tag or layer is undone along with it.
    ResetGameObject(coll->GetGameObject(), true);
    // Each pool passes over the empty cast of a collider that is not its kind.
    m_BoxCollider2DPool.Release(coll.As<BoxCollider2D>());
    m_CircleCollider2DPool.Release(coll.As<CircleCollider2D>());
    m_EdgeCollider2DPool.Release(coll.As<EdgeCollider2D>());
    m_PolygonCollider2DPool.Release(coll.As<PolygonCollider2D>());
}

void RoadObjectPool::ReleaseTavixSprite(Ref<TavixSprite> sprite) {
    if (!sprite) return;
    ResetGameObject(sprite->GetGameObject(), true);
    m_TavixSpritePool.Release(sprite);
}

void RoadObjectPool::ReleaseRootGameobject(Ref<GameObject> root) {
    if (!root) return;
    ResetGameObject(root, true);
    m_RootGameobjectPool.Release(root);
}

void RoadObjectPool::ReleaseRegularMesh(Ref<GameObject> mesh) {
    if (!mesh) return;
    ResetGameObject(mesh, true);
    m_RegularMeshPool->Release(mesh);
}

void RoadObjectPool::ReleaseSkinnedMesh(Ref<GameObject> skinnedMesh) {
    m_SkinnedMeshPool->Release(skinnedMesh);
}

// Instances still in use are not gathered in first; release them beforehand if they should go too.
// The family holders are destroyed here, while the two mesh pools, which this class did not
// create, are just cleared.
void RoadObjectPool::EmptyAllPools() {
    m_BoxCollider2DPool.Clear();
    m_CircleCollider2DPool.Clear();
    m_EdgeCollider2DPool.Clear();
    m_PolygonCollider2DPool.Clear();
    m_TavixSpritePool.Clear();
    m_RootGameobjectPool.Clear();
    Empty(m_ProjectilePool);
    Empty(m_ParticleSystemPool);
    Empty(m_GameObjectPool);
    Empty(m_GameEntityPool);
    Empty(m_HealthBarPool);
    Empty(m_PickupPool);
    Empty(m_EnemyCarPool);
    m_RegularMeshPool->Clear();
    m_SkinnedMeshPool->Clear();
}

void RoadObjectPool::LogPoolInfo() const {
    // The log is shared application state, so names from an earlier report would otherwise turn up
    // in this one.
    ObjectPoolLog::Clear();
    // The counts are of instances made, not of those idle. A figure of 14 here, against
    // BOX_2D_INIT_SIZE of 10, means that 4 more had to be made during play.
    ObjectPoolLog::AddLog("m_BoxCollider2DPool", m_BoxCollider2DPool.CountAll());
    ObjectPoolLog::AddLog("m_CircleCollider2DPool", m_CircleCollider2DPool.CountAll());
    ObjectPoolLog::AddLog("m_EdgeCollider2DPool", m_EdgeCollider2DPool.CountAll());
    ObjectPoolLog::AddLog("m_PolygonCollider2DPool", m_PolygonCollider2DPool.CountAll());
    ObjectPoolLog::AddLog("m_TavixSpritePool", m_TavixSpritePool.CountAll());
    ObjectPoolLog::AddLog("m_RootGameobjectPool", m_RootGameobjectPool.CountAll());
    AddToLog(m_ProjectilePool);
    AddToLog(m_ParticleSystemPool);
    AddToLog(m_GameEntityPool);
    AddToLog(m_HealthBarPool);
    AddToLog(m_PickupPool);
    ObjectPoolLog::AddLog("m_RegularMeshPool", m_RegularMeshPool->CountAll());
    ObjectPoolLog::AddLog("m_SkinnedMeshPool", m_SkinnedMeshPool->CountAll());
    ObjectPoolLog::Output();
}
