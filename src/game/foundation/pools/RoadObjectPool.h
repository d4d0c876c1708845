#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/pools/Pool.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/foundation/loop/IOrderableExecution.h"

class BaseHealthBar;
class GameEntity;
class GameObjectPool;
class Pickup;
class TavixSprite;
template <class T>
class ComponentPool;

namespace TavixStudios::Velkar::Enemy {
class EnemyRammer;
}
using TavixStudios::Velkar::Enemy::EnemyRammer;

namespace Engine {
class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
class EdgeCollider2D;
class PolygonCollider2D;
}  // namespace Engine

/// The run's store of everything that comes and goes on the road. A key is a template's resource path.
///
/// A keyed take gives an active root of the scene, or warns and gives none when the key has no pool. Colliders, sprites
/// and roots need no key, and come switched off, for the taker to set up.
class RoadObjectPool final : public Engine::Component, public IOrderableExecution {
public:
    static constexpr std::string_view OBJECT_POOL_TAG = "OBJECT_POOL";
    static constexpr const char* UNTAGGED = "Untagged";
    static constexpr int DEFAULT_LAYER = 0;
    /// How many of each building block are made as the pools wake.
    static constexpr int BOX_2D_INIT_SIZE = 10;
    static constexpr int CIRCLE_2D_INIT_SIZE = 10;
    static constexpr int EDGE_2D_INIT_SIZE = 10;
    static constexpr int POLYGON_2D_INIT_SIZE = 10;
    static constexpr int TAVIX_SPRITE_INIT_SIZE = 10;
    static constexpr int ROOT_GAMEOBJECT_INIT_SIZE = 20;
    /// Where idle objects wait, out of every camera's sight.
    static constexpr Engine::Vector3 OFFSCREEN_POSITION{0.0f, -10000.0f, -10000.0f};

    using Template = Engine::Ref<Engine::GameObject>;

    RoadObjectPool() : Component(Passive{}) {}
    static void Describe(Engine::Fields<RoadObjectPool>& fields);

    void OnAwake() override { Init(); }
    void Init();

    /// Tops an existing pool up to the size. For the other families a second call does nothing.
    void CreateEntityPool(std::string_view name, Template prefab, int startingPoolSize);
    void CreatePickupPool(std::string_view name, Template prefab, int startingPoolSize);
    void CreateProjectilePool(std::string_view name, Template prefab, int startingPoolSize);
    void CreateHealthBarPool(std::string_view name, Template prefab, int startingPoolSize);
    void CreateEnemyCarPool(std::string_view name, Template prefab, int startingPoolSize);
    void CreateParticleSystemPool(std::string_view name, Template prefab, int startingPoolSize);
    void CreateGameObjectPool(std::string_view name, Template prefab, int startingPoolSize);

    /// Pickups are entities too, and are served under their own keys.
    Engine::Ref<GameEntity> GetEntity(std::string_view name);
    Engine::Ref<Pickup> GetPickup(std::string_view name);
    Engine::Ref<Engine::GameObject> GetProjectile(std::string_view name);
    Engine::Ref<BaseHealthBar> GetHealthBar(std::string_view name);
    Engine::Ref<EnemyRammer> GetEnemyCar(std::string_view name);
    Engine::Ref<Engine::GameObject> GetParticleSystem(std::string_view name);
    Engine::Ref<Engine::GameObject> GetGameObject(std::string_view name);
    using Component::GetGameObject;

    Engine::Ref<Engine::BoxCollider2D> GetBoxCollider2D();
    Engine::Ref<Engine::CircleCollider2D> GetCircleCollider2D();
    Engine::Ref<Engine::EdgeCollider2D> GetEdgeCollider2D();
    Engine::Ref<Engine::PolygonCollider2D> GetPolygonCollider2D();
    Engine::Ref<TavixSprite> GetTavixSprite();
    Engine::Ref<Engine::GameObject> GetRootGameObject();
    /// These two come active.
    Engine::Ref<Engine::GameObject> GetRegularMesh();
    Engine::Ref<Engine::GameObject> GetSkinnedMesh();

    void ReleaseEntity(std::string_view name, Engine::Ref<GameEntity> element);
    void ReleasePickup(std::string_view name, Engine::Ref<Pickup> pickup);
    void ReleaseProjectile(std::string_view name, Engine::Ref<Engine::GameObject> element);
    void ReleaseHealthBar(std::string_view name, Engine::Ref<BaseHealthBar> element);
    void ReleaseEnemyCar(std::string_view name, Engine::Ref<EnemyRammer> enemyCar);
    void ReleaseParticleSystem(std::string_view name, Engine::Ref<Engine::GameObject> element);
    void ReleaseGameObject(std::string_view name, Engine::Ref<Engine::GameObject> element);
    void ReleaseCollider2D(Engine::Ref<Engine::Collider2D> coll);
    void ReleaseTavixSprite(Engine::Ref<TavixSprite> sprite);
    void ReleaseRootGameobject(Engine::Ref<Engine::GameObject> root);
    void ReleaseRegularMesh(Engine::Ref<Engine::GameObject> mesh);
    void ReleaseSkinnedMesh(Engine::Ref<Engine::GameObject> skinnedMesh);

    /// Destroys what is idle. The pools are not used again afterwards.
    void EmptyAllPools();
    /// Writes how many instances each pool has made to a file in the data folder.
    void LogPoolInfo() const;

private:
    /// The pools of one kind of template, which live on one holder object.
    template <class PoolHandle>
    struct Family {
        Engine::OrderedMap<std::string, PoolHandle> pools;
        Engine::Ref<Engine::GameObject> holder;
    };
    using ObjectFamily = Family<Engine::Ref<GameObjectPool>>;
    template <class T>
    using ComponentFamily = Family<std::shared_ptr<ComponentPool<T>>>;

    Engine::Ref<Engine::GameObject> CreateHolder(std::string name);
    template <class T>
    void PreLoad(Pool<Engine::Ref<T>>& pool, std::string name, int count);
    void ResetGameObject(Engine::Ref<Engine::GameObject> object, bool resetLayersAndTags);

    Pool<Engine::Ref<Engine::BoxCollider2D>> m_BoxCollider2DPool;
    Pool<Engine::Ref<Engine::CircleCollider2D>> m_CircleCollider2DPool;
    Pool<Engine::Ref<Engine::EdgeCollider2D>> m_EdgeCollider2DPool;
    Pool<Engine::Ref<Engine::PolygonCollider2D>> m_PolygonCollider2DPool;
    Pool<Engine::Ref<TavixSprite>> m_TavixSpritePool;
    Pool<Engine::Ref<Engine::GameObject>> m_RootGameobjectPool;
    ObjectFamily m_ProjectilePool;
    ObjectFamily m_ParticleSystemPool;
    ObjectFamily m_GameObjectPool;
    ComponentFamily<GameEntity> m_GameEntityPool;
    ComponentFamily<BaseHealthBar> m_HealthBarPool;
    ComponentFamily<Pickup> m_PickupPool;
    ComponentFamily<EnemyRammer> m_EnemyCarPool;
    Engine::Ref<GameObjectPool> m_RegularMeshPool;
    Engine::Ref<GameObjectPool> m_SkinnedMeshPool;
};
