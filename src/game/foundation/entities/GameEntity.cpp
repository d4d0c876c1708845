/*
 * Carries a pooled entity through a placement: its record is read, its attributes and assets are
 * fetched, its children and subclass are set up, and on removal much of that is undone. Entities
 * placed together are linked by the hash codes in their records, and a link lasts until the other
 * entity is removed or the links are made anew. Services of the run are looked up when needed. The
 * rest are helpers for subclasses, which spawn pickups, dispatch scores and borrow effects and
 * meshes from the pool.
 */
#include "game/foundation/entities/GameEntity.h"

#include "core/geometry/MeshFactory.h"
#include "core/logging/Detavix.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/foundation/attributes/EntityAttributesDataManager.h"
#include "game/foundation/loading/AtlasReference.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/pickups/HardCurrencySpawnController.h"
#include "game/player/pickups/Pickup.h"
#include "game/player/pickups/PickupController.h"
#include "game/run/progress/RunProgression.h"
#include "game/run/score/ScoreEvent.h"
#include "presentation/effects/particles/SelfCleaningParticleSystem.h"
#include "presentation/ramps/ColorizeController.h"
#include "presentation/ramps/ColorizeableCollection.h"

using TavixStudios::Velkar::Common::SelfCleaningParticleSystem;

using namespace Engine;
using TavixStudios::Velkar::GameEvents::GameEventDispatcher;

ENGINE_CLASS(GameEntity, Engine::Component);

void GameEntity::Describe(Fields<GameEntity>& fields) {
    fields.Optional("m_ExtraResourcesToLoad", &GameEntity::m_ExtraResourcesToLoad);
    fields.Optional("m_Colorizeables", &GameEntity::m_Colorizeables);
    fields.Optional("m_BakedInParticles", &GameEntity::m_BakedInParticles);
    fields.Optional("m_OnDestroyedPooledParticles", &GameEntity::m_OnDestroyedPooledParticles).NamesResource();
    fields.Optional("m_DoNoUnloadWithSegment", &GameEntity::m_DoNoUnloadWithSegment);
    fields.Optional("Data", &GameEntity::Data);
    fields.Optional("EntityType", &GameEntity::EntityType);
    fields.Optional("m_ChildEntities", &GameEntity::m_ChildEntities);
    fields.Optional("m_DataLoaders", &GameEntity::m_DataLoaders);
    fields.Optional("m_ForceHardCurrencySpawn", &GameEntity::m_ForceHardCurrencySpawn);
    fields.Optional("m_AtlasReferences", &GameEntity::m_AtlasReferences);
    fields.Optional("m_EdgeVertices", &GameEntity::m_EdgeVertices);
}

void GameEntity::OnAfterLoad() {
    if (!GetGameObject()->IsTemplate()) return;
    if (Data->m_AttributeID.empty()) Data->m_AttributeID = Name();
    if (!Data->m_ID.empty() || GetTransform()->Parent()) return;

    // The run's templates are found by file name alone, so no two of them share one.
    const std::string fileName = "/" + Name();
    // The leading slash makes the whole file name match: "/Rock" fits "Prefabs/Canyon/Rock" but
    // not "Prefabs/Canyon/BigRock". The loaded object is then compared with this one, so a mere
    // namesake does not give its path.
    for (const std::string& path : Resources::List("Prefabs")) {
        if (path.ends_with(fileName) && Resources::Load<GameObject>(path) == GetGameObject()) Data->m_ID = path;
    }
}

void GameEntity::Awake() {
    // LoadEntityData calls the loaders without a check, so empty references have to go first.
    std::erase_if(m_DataLoaders, [](const Ref<IGameEntityDataLoader>& loader) { return !loader; });
}

void GameEntity::OnDestroy() {
    ReleaseRequiredResources();
}

Ref<RoadObjectPool> GameEntity::GetRoadObjectPool() {
    // An empty result is not kept as an answer: the next call looks again, so asking too early
    // does no harm.
    if (!m_RoadObjectPool) m_RoadObjectPool = InGameServiceLocator::Find<RoadObjectPool>();
    return m_RoadObjectPool;
}

Ref<PlayerCar> GameEntity::GetPlayerCar() {
    if (!m_PlayerCar) m_PlayerCar = InGameServiceLocator::Find<PlayerCar>();
    return m_PlayerCar;
}

float GameEntity::MaxYNoDependencies() const {
    return GetTransform()->Position().y + m_LocalYMax;
}

float GameEntity::MaxY() const {
    float maxY = MaxYNoDependencies();
    // Goes one level deep on purpose of the call used: with MaxY here, two entities that depend on
    // each other would recurse without end. With an own top of 12 and dependencies at 9 and 20,
    // the result is 20.
    for (const Ref<GameEntity>& dependency : m_EntityDependencies) {
        if (dependency) maxY = std::max(maxY, dependency->MaxYNoDependencies());
    }
    return maxY;
}

void GameEntity::LoadEntityData() {
    for (const Ref<IGameEntityDataLoader>& loader : m_DataLoaders) loader->OnDataLoaded(*Data);
    Data->ReadInto(LOCAL_Y_MAX_DATA_KEY, m_LocalYMax);
}

void GameEntity::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    // Without a source, the entity keeps the random it had before.
    if (random) m_Random = random->GetRandomInstance(*this);
}

// The position counts, so that two copies of a template draw different numbers.
int GameEntity::GetSeedOffset() const {
    const std::string& row = Data->m_AttributeID;
    const int rowHash = row.empty() ? 0 : SeededRandom::Random::HashClassName(row);
    // The sum is made in unsigned arithmetic, where overflow wraps; in int it would be undefined.
    // The result changes when the entity moves or gets another attribute row.
    return static_cast<int>(static_cast<unsigned>(rowHash) +
                            SeededRandom::Random::HashPosition(GetTransform()->Position()));
}

void GameEntity::InitData(SegmentState segmentState) {
    if (Data->m_AttributeID.empty()) Data->m_AttributeID = Name();
    // With neither a row nor a name there is nothing to look up, and AttributeData stays as it
    // was.
    if (Data->m_AttributeID.empty()) return;

    const Ref<RunProgression> progression = InGameServiceLocator::Find<RunProgression>();
    // Difficulty is 0 outside a run and for entities initialized without a segment state, which
    // includes the children that Initialize sets up.
    const int difficulty = progression && segmentState ? progression->GetDifficultyForState(*segmentState) : 0;
    AttributeData = EntityAttributesDataManager::Instance()->GetObjectAttribute(Data->m_AttributeID, difficulty);
}

// The order matters to subclasses: attributes, assets, Colorizer and children are ready when
// InternalInit runs. IsInitialized still returns false inside InternalInit on a fresh placement,
// and turns true just before the listeners of m_OnInitialized are called.
void GameEntity::Initialize(Ref<ColorizeController> colorizer, SegmentState segmentState) {
    InitData(segmentState);
    if (!LoadingManager::IsInstanceNull()) LoadingManager::Instance()->LoadGameEntityRequiredAssets(this);
    Colorizer = colorizer;
    LoadTextureReferences();
    for (const Ref<GameEntity>& child : m_ChildEntities) child->Initialize(Colorizer);
    InternalInit();
    // OnRemoved takes the same materials out again, so Colorizer and m_Colorizeables should not
    // change in between.
    if (Colorizer && m_Colorizeables) Colorizer->AddColorizeMaterials(m_Colorizeables->Materials());
    m_IsInitialized = true;
    m_OnInitialized();
}

void GameEntity::LoadTextureReferences() {
    if (m_AtlasReferences) m_AtlasReferences->LoadTextureReferences();
}

void GameEntity::OnDependenciesSpawned(const Entities& entities) {
    // The entity is pooled, so links from its last placement may still be here.
    m_EntityDependencies.clear();
    // The returned list is not needed; the call is made because Link records each match as a
    // dependency.
    Link<GameEntity>(entities, ENTITY_DEPENDENCY_KEY_FORMAT);
}

Ref<GameEntity> GameEntity::FindOther(const Entities& entities, int hash) const {
    for (const Ref<GameEntity>& entity : entities) {
        // The entity is itself among those built in the pass, so it is skipped, and so are empty
        // references. If two share a hash, the first wins.
        if (entity && &*entity != this && entity->Data->m_HashCode == hash) return entity;
    }
    return nullptr;
}

void GameEntity::AddDependency(Ref<GameEntity> entity) {
    // A record may name the same entity under two keys; one entry is enough.
    if (std::ranges::count(m_EntityDependencies, entity) > 0) return;
    m_EntityDependencies.push_back(entity);
    // Once it is back in its pool it may be placed again far ahead, and must not hold this one on the road.
    entity->m_OnRemoved.RemoveAll(this);
    // Clearing m_EntityDependencies leaves the listener on the other entity in place, which is why
    // old ones owned by `this` are removed before this one is added.
    entity->m_OnRemoved.Add(this, [this, entity] { std::erase(m_EntityDependencies, entity); });
}

void GameEntity::OnRemoved() {
    // Cleared first, so that children and listeners already see the entity as not initialized.
    m_IsInitialized = false;
    if (Colorizer && m_Colorizeables) Colorizer->RemoveColorizeMaterials(m_Colorizeables->Materials());
    if (m_AtlasReferences) m_AtlasReferences->UnloadTextureReferences();
    for (const Ref<GameEntity>& child : m_ChildEntities) child->OnRemoved();
    // Entities that depend on this one drop it from their lists here.
    m_OnRemoved();
}

Ref<Object> GameEntity::GetResource(const std::string& path) const {
    if (const auto found = m_LoadedResources.find(path); found != m_LoadedResources.end()) return found->second;
    Detavix::LogFormat(DETAVIX_GAME_ENTITY_TAG, "Asset at {0} not loaded.", path);
    return nullptr;
}

Ref<Pickup> GameEntity::SpawnPickup(ePickup pickupType) {
    return SpawnPickup(pickupType, GetTransform()->Position());
}

Ref<Pickup> GameEntity::SpawnPickup(ePickup pickupType, Vector3 position) {
    return SpawnPickup(pickupType, position, Colorizer);
}

Ref<Pickup> GameEntity::SpawnPickup(ePickup pickupType, Vector3 position, Ref<ColorizeController> colorizer) {
    const Ref<Pickup> pickup = GetRoadObjectPool()->GetPickup(CarUtilities::GetPickupPath(pickupType));
    if (!pickup) return nullptr;

    const Ref<PickupController> controller = InGameServiceLocator::Find<PickupController>();
    // The pickup belongs to no segment, so the controller is given it to keep track of. This comes
    // after the null check, so the list gets no empty entry from here.
    controller->NotInSegmentPickups.push_back(pickup);
    pickup->SeedRandom(m_Random);
    pickup->GetTransform()->SetPosition(position);
    pickup->GetTransform()->SetParent(controller->GetTransform());
    pickup->Initialize(colorizer);
    // A pickup forced by the entity's settings is not reported to the spawn controller.
    if (pickupType == ePickup::HARD_CURRENCY_PICKUP && !m_ForceHardCurrencySpawn) {
        InGameServiceLocator::Find<HardCurrencySpawnController>()->HardCurrencySpawned();
    }
    return pickup;
}

void GameEntity::DispatchScoreEvent(eScoreType type) {
    DispatchScoreEvent(type, GetTransform()->Position());
}

void GameEntity::DispatchScoreEvent(eScoreType type, Vector3 position) {
    // A modifier of about 0 marks an entity that gives no score, and no event is sent at all.
    if (Mathf::Approximately(AttributeData.ScoreModifier, 0.0f)) return;
    GameEventDispatcher::DispatchEvent(ScoreEvent(type, AttributeData.ScoreModifier, position, ScoreID()));
}

Ref<GameObject> GameEntity::PlayPooledParticles(const std::string& key, Vector3 position) {
    if (key.empty() || !GetRoadObjectPool()) return nullptr;
    const Ref<GameObject> effect = GetRoadObjectPool()->GetParticleSystem(key);
    const auto player = effect ? effect->GetComponent<SelfCleaningParticleSystem>() : nullptr;
    if (!player) return nullptr;
    effect->GetTransform()->SetPosition(position);
    // The key that found the pool is handed on to the player too.
    player->Play(key);
    return effect;
}

Ref<GameObject> GameEntity::GenerateShadow(const std::vector<Vector3>& edgeVertices) {
    MeshFactory::sMeshData strip;
    for (const Vector3& edge : edgeVertices) {
        const float length = edge.z != 0.0f ? edge.z : 1.0f;
        // Each outline point yields two vertices, itself and its shadow's end. Point (2, 5, 0)
        // counts as length 1 and ends at (6, 1, 0); with z 0.5 the offset halves, and it ends at
        // (4, 3, 0.5).
        strip.Vertices.insert(strip.Vertices.end(), {edge, edge + DEFAULT_SHADOW_LENGTH * length});
        // U runs from 0 at the outline to 1 at the far end, while V stays at the middle of the
        // texture.
        strip.UVs.insert(strip.UVs.end(), {{0.0f, 0.5f}, {1.0f, 0.5f}});
    }
    strip.Triangles = MeshFactory::GetTriangles(static_cast<int>(edgeVertices.size()), 2);

    const Ref<MeshRenderer> renderer = TakeMesh();
    renderer->SetSharedMaterial(Resources::Load<Material>(SHADOW_MATERIAL_PATH));
    MeshFactory::ApplyMesh(renderer->GetMesh(), strip);
    return renderer->GetGameObject();
}

Ref<MeshRenderer> GameEntity::TakeMesh() {
    const Ref<GameObject> holder = GetRoadObjectPool()->GetRegularMesh();
    holder->GetTransform()->SetParent(GetTransform());
    // The holder may still be placed as its last user left it, so a default transform is written
    // over it once it has its parent.
    TransformData().SetTransform(*holder->GetTransform());
    return holder->GetComponent<MeshRenderer>();
}
