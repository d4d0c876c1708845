/*
 * Copies the loader's lists of template paths once loading has ended and has RoadObjectPool make a
 * pool for each path. Init runs either straight from Awake or from the loader's OnLoadingDone,
 * takes all the lists first and then fills family after family, with the segment data last. Fixed
 * sizes serve most families, while a projectile template can state its own and entities placed in
 * segments are counted.
 */
#include "game/foundation/pools/ObjectPoolFiller.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loading/SegmentLibrary.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/projectiles/ProjectileComponent.h"

using namespace Engine;

ENGINE_CLASS(ObjectPoolFiller, Component);

void ObjectPoolFiller::Describe(Fields<ObjectPoolFiller>& fields) {
    fields.Required("m_Pools", &ObjectPoolFiller::m_Pools);
}

void ObjectPoolFiller::Awake() {
    m_LoadingManager = LoadingManager::Instance();
    // Loading may already have ended when this component wakes. The pools are then filled at once,
    // since waiting for OnLoadingDone would rely on the event being raised again.
    if (m_LoadingManager->FinishedLoading()) return Init();
    m_LoadingManager->OnLoadingDone.Add(this, &ObjectPoolFiller::Init);
}

void ObjectPoolFiller::Init() {
    const LoadingManager& loader = *m_LoadingManager;
    m_SegmentLibrary = loader.GetSegmentLibrary().All();
    m_ProjectileList = loader.GetProjectileList();
    m_HealthBarList = loader.GetHealthBarList();
    m_PickupList = loader.GetPickupList();
    m_EnemyCarList = loader.GetEnemyCarList();
    m_ParticleSystemList = loader.GetParticleSystemList();
    m_ExtraResourceGameEntity = loader.GetExtraResourceGameEntities();
    m_BossList = loader.GetLoadedBossesList();
    m_TurretVisualList = loader.GetLoadedTurretList();

    FillExtraResourcesEntityPools();
    FillProjectilePools();
    FillHealthBarPools();
    FillPickupPools();
    FillEnemyCarPools();
    FillCommonParticleSystemPools();
    FillBossPools();
    FillTurretPools();
    // Has to follow FillPickupPools: CreateEntityPool passes over a name that has a pickup pool,
    // so a pickup placed in a segment gets no entity pool from here. It also raises the pools of
    // one that FillExtraResourcesEntityPools made.
    FillPoolsWithSegmentData();
}

void ObjectPoolFiller::Fill(const Paths& paths, CreatePool create, int size, bool isEntity) {
    for (const std::string& path : paths) ((*m_Pools).*create)(path, TemplateAt(path, isEntity), size);
}

void ObjectPoolFiller::FillExtraResourcesEntityPools() {
    Fill(m_ExtraResourceGameEntity, &RoadObjectPool::CreateEntityPool, 1, true);
}

void ObjectPoolFiller::FillProjectilePools() {
    for (const std::string& path : m_ProjectileList) {
        const Ref<GameObject> prefab = TemplateAt(path, false);
        // A missing template, or one with no projectile component on it or its children, falls
        // back to PROJECTILE_POOL_SIZE, which is 20.
        const Ref<ProjectileComponent> projectile =
            prefab ? prefab->GetComponentInChildren<ProjectileComponent>(Search::IncludeInactive) : nullptr;
        m_Pools->CreateProjectilePool(path, prefab, projectile ? projectile->RequiredPoolSize() : PROJECTILE_POOL_SIZE);
    }
}

void ObjectPoolFiller::FillHealthBarPools() {
    Fill(m_HealthBarList, &RoadObjectPool::CreateHealthBarPool, HEALTH_BAR_POOL_SIZE);
}

void ObjectPoolFiller::FillPickupPools() {
    Fill(m_PickupList, &RoadObjectPool::CreatePickupPool, PICKUP_POOL_SIZE);
}

void ObjectPoolFiller::FillEnemyCarPools() {
    Fill(m_EnemyCarList, &RoadObjectPool::CreateEnemyCarPool, ENEMY_CAR_POOL_SIZE);
}

void ObjectPoolFiller::FillCommonParticleSystemPools() {
    Fill(m_ParticleSystemList, &RoadObjectPool::CreateParticleSystemPool, PARTICLE_SYSTEM_POOL_SIZE);
}

void ObjectPoolFiller::FillBossPools() {
    Fill(m_BossList, &RoadObjectPool::CreateGameObjectPool, 1);
}

void ObjectPoolFiller::FillTurretPools() {
    Fill(m_TurretVisualList, &RoadObjectPool::CreateGameObjectPool, 1);
}

void ObjectPoolFiller::FillPoolsWithSegmentData() {
    // Holds the highest count of an id within a single segment, not the sum over segments. With 3
    // in one segment and 5 in another the pool gets 5; if a pool of 1 already exists for that id,
    // 4 more are made.
    OrderedMap<std::string, int> mostInOneSegment;
    for (const Ref<Segment>& segment : m_SegmentLibrary) {
        std::map<std::string_view, int> counts;
        for (const auto& data : segment->m_GameEntities) {
            int& most = mostInOneSegment[data->m_ID];
            most = std::max(most, ++counts[data->m_ID]);
        }
    }
    for (const auto& [id, count] : mostInOneSegment) m_Pools->CreateEntityPool(id, TemplateAt(id, true), count);
}

Ref<GameObject> ObjectPoolFiller::TemplateAt(const std::string& path, bool isEntity) const {
    const Ref<Object> asset = m_LoadingManager->GetAsset(path);
    if (const Ref<GameEntity> entity = asset.As<GameEntity>(); entity && isEntity) return entity->GetGameObject();
    return asset.As<GameObject>();
}
