#include "game/foundation/pools/ObjectPoolFiller.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loading/SegmentLibrary.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/projectiles/ProjectileComponent.h"

using namespace Engine;

namespace {

constexpr int PROJECTILE_POOL_SIZE = 20;
constexpr int HEALTH_BAR_POOL_SIZE = 10;
constexpr int PICKUP_POOL_SIZE = 10;
constexpr int ENEMY_CAR_POOL_SIZE = 1;
constexpr int PARTICLE_SYSTEM_POOL_SIZE = 3;

}  // namespace

ENGINE_CLASS(ObjectPoolFiller, Component);

void ObjectPoolFiller::Describe(Fields<ObjectPoolFiller>& fields) {
    fields.Required("m_Pools", &ObjectPoolFiller::m_Pools);
}

void ObjectPoolFiller::Awake() {
    m_LoadingManager = LoadingManager::Instance();
    if (m_LoadingManager->FinishedLoading()) return Init();
    m_LoadingManager->OnLoadingDone.Add(this, &ObjectPoolFiller::Init);
}

void ObjectPoolFiller::Init() {
    const LoadingManager& loader = *m_LoadingManager;
    const auto fill = [this](const LoadingManager::Paths& paths, auto create, int size) {
        for (const std::string& path : paths) ((*m_Pools).*create)(path, TemplateAt(path), size);
    };
    fill(loader.GetExtraResourceGameEntities(), &RoadObjectPool::CreateEntityPool, 1);
    FillProjectilePools();
    fill(loader.GetHealthBarList(), &RoadObjectPool::CreateHealthBarPool, HEALTH_BAR_POOL_SIZE);
    fill(loader.GetPickupList(), &RoadObjectPool::CreatePickupPool, PICKUP_POOL_SIZE);
    fill(loader.GetEnemyCarList(), &RoadObjectPool::CreateEnemyCarPool, ENEMY_CAR_POOL_SIZE);
    fill(loader.GetParticleSystemList(), &RoadObjectPool::CreateParticleSystemPool, PARTICLE_SYSTEM_POOL_SIZE);
    fill(loader.GetLoadedBossesList(), &RoadObjectPool::CreateGameObjectPool, 1);
    fill(loader.GetLoadedTurretList(), &RoadObjectPool::CreateGameObjectPool, 1);
    FillPoolsWithSegmentData();
}

void ObjectPoolFiller::FillProjectilePools() {
    for (const std::string& path : m_LoadingManager->GetProjectileList()) {
        const Ref<GameObject> prefab = TemplateAt(path);
        const Ref<ProjectileComponent> projectile =
            prefab ? prefab->GetComponentInChildren<ProjectileComponent>(Search::IncludeInactive) : nullptr;
        m_Pools->CreateProjectilePool(path, prefab, projectile ? projectile->RequiredPoolSize() : PROJECTILE_POOL_SIZE);
    }
}

void ObjectPoolFiller::FillPoolsWithSegmentData() {
    OrderedMap<std::string, int> mostInOneSegment;
    for (const Ref<Segment>& segment : m_LoadingManager->GetSegmentLibrary().All()) {
        std::map<std::string_view, int> counts;
        for (const auto& data : segment->m_GameEntities) {
            int& most = mostInOneSegment[data->m_ID];
            most = std::max(most, ++counts[data->m_ID]);
        }
    }
    for (const auto& [id, count] : mostInOneSegment) m_Pools->CreateEntityPool(id, TemplateAt(id), count);
}

Ref<GameObject> ObjectPoolFiller::TemplateAt(const std::string& path) const {
    const Ref<Object> asset = m_LoadingManager->GetAsset(path);
    const Ref<GameEntity> entity = asset.As<GameEntity>();
    return entity ? entity->GetGameObject() : asset.As<GameObject>();
}
