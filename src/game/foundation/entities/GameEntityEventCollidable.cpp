/*
 * Fills its place with one pooled prop that counts towards the current event, or turns itself off.
 * InternalInit asks SelectEventEntity for a path, takes that entity from the pool and sets it up
 * as a child. OnRemoved clears the entity and hands it back, so m_SpawnedEntity holds it for just
 * one placement.
 */
#include "game/foundation/entities/GameEntityEventCollidable.h"

#include "game/foundation/entities/GameEntityCollidable.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/progression/events/EventManager.h"

using namespace Engine;
using TavixStudios::Velkar::WorldWideEvents::EventManager;

ENGINE_CLASS(GameEntityEventCollidable, GameEntity);

std::string GameEntityEventCollidable::SelectEventEntity() {
    const Ref<EventManager> events = EventManager::Instance();
    if (!events->HasCurrentEvent()) return {};

    const std::vector<std::string> targets = events->GetCurrentTargetsWithVariety(*m_Random);
    std::vector<std::string> paths;
    for (const LoadingElement& resource : ExtraResourcesToLoad()) {
        // Without a slash rfind gives npos, and adding 1 wraps to 0, so "Props/Gift" and "Gift"
        // both give "Gift".
        const std::string name = resource.path.substr(resource.path.rfind('/') + 1);
        if (std::ranges::count(targets, name) > 0) paths.push_back(resource.path);
    }
    return paths.empty() ? std::string() : paths[m_Random->Range(0, static_cast<int>(paths.size()))];
}

void GameEntityEventCollidable::InternalInit() {
    const std::string path = SelectEventEntity();
    const Ref<GameEntity> entity = m_LoadedResources.contains(path) ? GetRoadObjectPool()->GetEntity(path) : nullptr;
    m_SpawnedEntity = entity.As<GameEntityCollidable>();
    if (!m_SpawnedEntity) {
        // OnRemoved returns only m_SpawnedEntity, so an entity of another class has to go back
        // here.
        if (entity) GetRoadObjectPool()->ReleaseEntity(path, entity);
        return GetGameObject()->SetActive(false);
    }
    entity->GetTransform()->SetParent(GetTransform());
    // The default values are local: zero offset, no rotation, unit scale. They must follow
    // SetParent to put the entity exactly on this place.
    TransformData().SetTransform(*entity->GetTransform());
    entity->SeedRandom(m_Random);
    entity->Initialize(Colorizer);
}

void GameEntityEventCollidable::OnRemoved() {
    GameEntity::OnRemoved();
    const Ref<GameEntityCollidable> entity = std::exchange(m_SpawnedEntity, nullptr);
    if (!entity) return;
    entity->OnRemoved();
    if (GetRoadObjectPool()) GetRoadObjectPool()->ReleaseEntity(entity->ID(), entity);
}
