#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class LoadingManager;
class RoadObjectPool;
class Segment;

/// Makes a pool for each loaded template while the loading screen is still up, so that play rarely has to copy one.
class ObjectPoolFiller final : public Engine::Component {
public:
    ObjectPoolFiller() : Component(Passive{}) {}
    static constexpr int PROJECTILE_POOL_SIZE = 20;
    static constexpr int HEALTH_BAR_POOL_SIZE = 10;
    static constexpr int PICKUP_POOL_SIZE = 10;
    static constexpr int ENEMY_CAR_POOL_SIZE = 1;
    static constexpr int PARTICLE_SYSTEM_POOL_SIZE = 3;

    static void Describe(Engine::Fields<ObjectPoolFiller>& fields);

private:
    using Paths = std::vector<std::string>;
    using CreatePool = void (RoadObjectPool::*)(std::string_view, Engine::Ref<Engine::GameObject>, int);

    void Awake() override;
    void Init();
    void FillExtraResourcesEntityPools();
    void FillProjectilePools();
    void FillHealthBarPools();
    void FillPickupPools();
    void FillEnemyCarPools();
    void FillCommonParticleSystemPools();
    void FillBossPools();
    void FillTurretPools();
    void FillPoolsWithSegmentData();
    void Fill(const Paths& paths, CreatePool create, int size, bool isEntity = false);
    /// An entity stands for its own object where entities are pooled; anything else but an object is missing.
    Engine::Ref<Engine::GameObject> TemplateAt(const std::string& path, bool isEntity) const;

    // Copies of what the loader held when loading ended.
    std::vector<Engine::Ref<Segment>> m_SegmentLibrary;
    Paths m_ProjectileList;
    Paths m_HealthBarList;
    Paths m_PickupList;
    Paths m_EnemyCarList;
    Paths m_ParticleSystemList;
    Paths m_ExtraResourceGameEntity;
    Paths m_BossList;
    Paths m_TurretVisualList;
    Engine::Ref<RoadObjectPool> m_Pools;
    Engine::Ref<LoadingManager> m_LoadingManager;
};
