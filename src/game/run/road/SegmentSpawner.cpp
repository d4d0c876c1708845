/*
 * Builds the road ahead of the camera and takes it down behind. Each physics step places a segment
 * when the road's end comes near, then builds those entities of the active segments that have come
 * within reach, so a segment starts as a list of pending records and turns into entities bit by
 * bit. m_ActiveSegmentDatas, in road order, is the state that the steps share, and
 * m_LoadedTextures counts the texture uses of records still to be built. Initalize must run first,
 * for until then a step does nothing. The same lists serve ClearOnScreenObstacles, which swaps
 * obstacles in view for pickups.
 */
#include "game/run/road/SegmentSpawner.h"

#include <algorithm>
#include <cmath>

#include "core/logging/Detavix.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "game/enemies/drones/Drone.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/entities/GameEntityDestructible.h"
#include "game/foundation/entities/GameEntityExplodable.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loading/ReferenceCounter.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/foundation/surfaces/GameEntityTilingUV.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/player/pickups/Pickup.h"
#include "game/player/pickups/PickupsDataManager.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeState.h"
#include "game/run/progress/RunProgression.h"
#include "game/run/road/Segment.h"
#include "game/run/road/SegmentSpawnEvent.h"
#include "game/run/road/WorldShifter.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;
using namespace TavixStudios::Velkar;

namespace {

constexpr std::string_view SEGMENT_SPAWNER_TAG = "SEGMENT_SPAWNER";
constexpr float SEGMENT_SPAWNING_EXTRA_BUFFER = 10.0f;
constexpr float ENTITY_SPAWNING_EXTRA_BUFFER = 2.0f;
constexpr float FIRST_SEGMENT_START_POSITION = 0.0f;
constexpr float ENTITY_UNLOAD_BUFFER = 5.0f;

using Entities = SegmentSpawner::Entities;
using Records = SegmentSpawner::Records;
using SegmentData = SegmentSpawner::SegmentData;

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

/// Takes out the pending records that reach below `top`, and those that they depend on.
Records TakeRecordsInReach(SegmentData& segment, float top) {
    Records& pending = segment.PendingGameEntities;
    // A record has no object in the scene yet, so its lower edge is worked out from the root: a
    // root at 40, a local y of 6 and a LocalMin of -2 give 44, which is in reach of a `top` of 45.
    const float rootY = segment.RootGameObject->GetTransform()->Position().y;
    Records taken;
    for (const auto& data : pending) {
        if (rootY + data->transform.localPosition.y + data->LocalMin() >= top) continue;

        AddOnce(taken, data);
        // Dependencies are taken even when they lie above `top`, so that both sides are built in
        // one batch. Only direct ones are followed here.
        for (const int hash : data->GetIterativeList<int>(GameEntity::ENTITY_DEPENDENCY_KEY_FORMAT)) {
            // Records already taken are still in `pending` at this point, so they are found and
            // AddOnce skips them, with no false report.
            const auto dependency = std::ranges::find(pending, hash, &GameEntityData::m_HashCode);
            if (dependency != pending.end()) {
                AddOnce(taken, *dependency);
            } else {
                Detavix::LogFormat(
                    SEGMENT_SPAWNER_TAG,
                    "Dependency Hash \"{0}\" referenced by Entity \"{1}\" not found or is already spawned!", hash,
                    data->m_ID);
            }
        }
    }
    // Erased only now, because the loop above walks and searches this list.
    for (const auto& data : taken) std::erase(pending, data);
    return taken;
}

void ReportUnspawned(const SegmentData& segment) {
    std::string message = fmt::format("Releasing segment: \"{}\" with unspawned entities!!", segment.Name);
    for (const auto& data : segment.PendingGameEntities) {
        message += fmt::format("\n\tHash: {}\tName: {}", data->m_HashCode, data->m_ID);
    }
    Log::Error("{}", message);
}

/// Adds what the entity is linked to, so that no wall outlives its switch. What is not built yet never will be.
void AddDependencies(Ref<GameEntity> entity, SegmentData& segment, Entities& cleared) {
    for (const auto format :
         {GameEntity::ENTITY_DESTROYED_DEPENDENCY_KEY_FORMAT, GameEntity::ENTITY_DEPENDENCY_KEY_FORMAT}) {
        for (const int hash : entity->Data->GetIterativeList<int>(format)) {
            for (const Ref<GameEntity>& other : segment.GameEntities) {
                if (other->Data->m_HashCode == hash) AddOnce(cleared, other);
            }
            // Takes the linked records out of the pending list, so that BuildEntities does not
            // bring them back later.
            std::erase_if(segment.PendingGameEntities, [hash](const auto& data) { return data->m_HashCode == hash; });
        }
    }
}

/// Defuses the segment's explosives between the two heights, and takes out the obstacles that are to go.
Entities TakeObstacles(SegmentData& segment, float bottom, float top) {
    Entities cleared;
    for (const Ref<GameEntity>& entity : segment.GameEntities) {
        // Drones go wherever they are, while other collidables must lie strictly between the two
        // heights.
        const float y = entity->GetTransform()->Position().y;
        if (entity.As<Enemy::Drone::Drone>() || (entity.As<GameEntityCollidable>() && bottom < y && y < top))
            cleared.push_back(entity);
    }
    // By index, with the size read anew each time: AddDependencies appends to this list, and what
    // it appends is followed in turn. Iterators would not survive the growth.
    for (size_t i = 0; i < cleared.size(); ++i) {
        if (const auto explodable = cleared[i].As<GameEntityExplodable>()) {
            // Explosives change state instead of leaving, and their links are not followed.
            explodable->SetToDestroyedState();
        } else {
            // The entity is passed by value, as a reference into `cleared` would dangle once the
            // list grows.
            AddDependencies(cleared[i], segment, cleared);
        }
    }

    // These stay in the segment and are released with it later. They are dropped only after the
    // walk, so the links of a trigger have been followed by then.
    std::erase_if(cleared, [](const Ref<GameEntity>& entity) {
        using enum GameEntity::eEntityType;
        const GameEntity::eEntityType type = entity->EntityType;
        return type == Trigger || type == Special || type == Explodable || entity.As<Pickup>();
    });
    // From here the segment no longer knows them, and the caller has to release them.
    for (const Ref<GameEntity>& entity : cleared) std::erase(segment.GameEntities, entity);
    return cleared;
}

}  // namespace

ENGINE_CLASS(SegmentSpawner, Component);

Vector3 SegmentSpawner::SegmentData::ConvertToRelativePosition(Vector3 worldPosition) const {
    return RootGameObject->GetTransform()->InverseTransformPoint(worldPosition);
}

void SegmentSpawner::Describe(Fields<SegmentSpawner>& fields) {
    fields.Required("m_PlayerCar", &SegmentSpawner::m_PlayerCar);
    fields.Required("m_GameModeContext", &SegmentSpawner::m_GameModeContext);
    fields.Required("m_WorldShifter", &SegmentSpawner::m_WorldShifter);
    fields.Required("m_RunProgression", &SegmentSpawner::m_RunProgression);
    fields.Optional("m_BundleSpawnPercentage", &SegmentSpawner::m_BundleSpawnPercentage);
    fields.Optional("m_UseConfig", &SegmentSpawner::m_UseConfig);
    fields.Optional("m_RespawnPickup", &SegmentSpawner::m_RespawnPickup);
}

void SegmentSpawner::Awake() {
    m_PhysicsSteps.Register(this);
}

void SegmentSpawner::OnDestroy() {
    m_PhysicsSteps.Unregister();
    // At shutdown the singletons may be gone before this component, and then there is nothing to
    // give back to.
    if (ReferenceCounter::IsInstanceNull() || LoadingManager::IsInstanceNull()) return;

    // Each path is returned once, whatever its count, because it was also loaded once.
    for (const auto& [path, count] : m_LoadedTextures) LoadingManager::Instance()->ReturnTexture(path);
    for (const SegmentData& segment : m_ActiveSegmentDatas) {
        for (const Ref<GameEntity>& entity : segment.GameEntities) {
            if (entity && entity->IsInitialized()) entity->OnRemoved();
        }
    }
    LoadingManager::Instance()->ClearTextureReferences();
}

void SegmentSpawner::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    m_Random = random->GetRandomInstance(*this);
}

// Gets the camera and the pool before m_IsInitialized lets steps through, then runs a step at once
// so that the first segment need not wait for the physics.
void SegmentSpawner::Initalize() {
    m_WorldShifter->OnWorldShifted.Add(this, &SegmentSpawner::OnWorldShift);
    m_CurrentSegmentEndPosition = FIRST_SEGMENT_START_POSITION;
    m_MainCamera = CameraManager::Instance()->MainCamera();
    m_RoadObjectPool = InGameServiceLocator::Instance()->GetService<RoadObjectPool>();
    m_IsInitialized = true;
    OnPhysicsUpdate();
}

float SegmentSpawner::CameraTop() const {
    // The orthographic size is half the height of the view: a camera at 20 with size 8 sees from
    // 12 to 28.
    return m_MainCamera->GetTransform()->Position().y + m_MainCamera->OrthographicSize();
}

float SegmentSpawner::CameraBottom() const {
    return m_MainCamera->GetTransform()->Position().y - m_MainCamera->OrthographicSize();
}

// The order matters. Departed entities are forgotten before the releases, which call methods on
// the entities without a null check, and textures are returned last, once the records built in
// this step are counted off.
void SegmentSpawner::OnPhysicsUpdate() {
    if (!m_IsInitialized) return;

    const float top = CameraTop();
    const float bottom = CameraBottom() - ENTITY_SPAWNING_EXTRA_BUFFER;
    // Places at most one segment a step: with `top` at 30 and the road's end at 38, 30 + 10 is
    // past the end and the next one is laid.
    if (top + SEGMENT_SPAWNING_EXTRA_BUFFER > m_CurrentSegmentEndPosition) SpawnNextSegment();
    ForgetDepartedEntities();
    ReleaseOldestSegment(bottom);
    // With the camera's lower edge at 12, `bottom` is 10 and entities go once they are wholly
    // below 5.
    ReleaseEntitiesBelow(bottom - ENTITY_UNLOAD_BUFFER);
    for (size_t i = 0; i < m_ActiveSegmentDatas.size(); ++i) BuildEntities(i, top + ENTITY_SPAWNING_EXTRA_BUFFER);
    ReturnUnneededTextures();
}

void SegmentSpawner::OnWorldShift(Vector3 shift) {
    // The end positions are stored in world coordinates, so they must move along with the roots,
    // or the next segment would leave a gap or overlap.
    m_CurrentSegmentEndPosition += shift.y;
    // Each root is moved, not the spawner: below a parent that drifts ever further, the joints would lose precision.
    for (SegmentData& segment : m_ActiveSegmentDatas) {
        segment.EndPosition += shift.y;
        segment.RootGameObject->GetTransform()->Translate(shift);
    }
}

SegmentData SegmentSpawner::GetPlayersActiveSegment() const {
    const float y = m_PlayerCar->GetTransform()->Position().y;
    // Segments lie in road order, so the first whose end is above the car is the one under it.
    const auto found =
        std::ranges::find_if(m_ActiveSegmentDatas, [y](const auto& each) { return each.EndPosition > y; });
    // Returns a copy, and a default SegmentData when no segment ends above the car, so callers
    // must be ready for one without a root.
    return found == m_ActiveSegmentDatas.end() ? SegmentData() : *found;
}

void SegmentSpawner::SpawnNextSegment() {
    const SegmentList candidates = m_GameModeContext->GetActiveSegmentList();
    if (!candidates.empty()) {
        // The previous segment is read inside SelectSegment before this assignment replaces it.
        // Rounding the distance up lets a segment of 13 units still fit when 12.3 remain.
        m_PreviousSpawnedSegment =
            SelectSegment(candidates, CurrentDifficulty(), std::ceil(m_GameModeContext->DistanceRemaining()));
        return SpawnSegment(m_PreviousSpawnedSegment);
    }

    // Between two modes, and after the last, there is rightly nothing to place.
    const Ref<GameModeState> mode = m_GameModeContext->CurrentGameModeState();
    if (mode && mode->TransitionState() != eTransitionState::COMPLETE) {
        Detavix::LogError(SEGMENT_SPAWNER_TAG, "No segment available for spawning.");
    }
}

int SegmentSpawner::CurrentDifficulty() const {
    return BossDataManager::Instance()->DifficultyLevel() +
           m_RunProgression->GetDifficultyForState(m_GameModeContext->CurrentGameModeStateId());
}

Ref<Segment> SegmentSpawner::SelectSegment(const SegmentList& availableSegments, int difficulty, float maxUnits) {
    // The value is not used, but the draw moves the generator on. Without it the same seed would
    // lay a different road.
    m_Random->value();
    SegmentList fitting = availableSegments;
    std::erase_if(fitting, [&](const Ref<Segment>& segment) {
        // A negative `maxUnits` lifts the limit on length.
        return !segment || segment == m_PreviousSpawnedSegment || !segment->IsValidForDifficulty(difficulty) ||
               (maxUnits >= 0.0f && static_cast<float>(segment->m_UnitLengthCount) > maxUnits);
    });
    if (fitting.empty()) {
        Detavix::LogWarning(SEGMENT_SPAWNER_TAG,
                            "No Segment available for required difficulty, Length or was previously seen.");
        // Rather than leave a hole in the road, any candidate will do now, even the previous one
        // or one too long. A null may be picked too, which SpawnSegment turns away. The list
        // itself must not be empty.
        fitting = availableSegments;
    }
    return fitting[m_Random->Range(0, static_cast<int>(fitting.size()))];
}

void SegmentSpawner::SpawnSegment(Ref<Segment> segment) {
    if (!segment) return Detavix::LogError(SEGMENT_SPAWNER_TAG, "No segment available to spawn!");
    const Ref<GameModeState> mode = m_GameModeContext->CurrentGameModeState();
    if (segment->m_IsSingleSpawn && mode) mode->AddSingleSpawnSegmentToSeen(segment->Name());

    const Ref<GameObject> root = m_RoadObjectPool->GetRootGameObject();
    root->SetName(segment->Name());
    root->GetTransform()->SetParent(GetTransform());
    // Placed at the old end, before the end moves on: with the end at 40 and a length of 24, the
    // root stands at 40 and EndPosition becomes 64.
    root->GetTransform()->SetPosition({0.0f, m_CurrentSegmentEndPosition, 0.0f});
    root->SetActive(true);

    m_CurrentSegmentEndPosition += segment->Length();
    // The pending list is a copy, so working through it leaves the segment's own list whole for
    // the next time it is laid.
    m_ActiveSegmentDatas.push_back({.Name = segment->Name(),
                                    .EndPosition = m_CurrentSegmentEndPosition,
                                    .RootGameObject = root,
                                    .GameEntities = {},
                                    .PendingGameEntities = segment->m_GameEntities,
                                    .IsSingleSpawn = segment->m_IsSingleSpawn,
                                    .SegmentState = segment->m_Type});
    RequestTextures(*segment);
    // Raised once the segment is in the active list and its textures are requested, so a listener
    // that asks for the active segments finds it there.
    SegmentSpawned.Raise(segment->m_UnitLengthCount, segment, root);
    GameEvents::GameEventDispatcher::DispatchEvent(SegmentSpawnEvent(segment->m_UnitLengthCount, root, segment));
}

void SegmentSpawner::RequestTextures(const Segment& segment) {
    // The first segments are in view at once.
    const bool isStarting = m_GameModeContext->CurrentGameModeStateId() == eGameModeStateId::STARTING_STATE;
    for (const auto& [path, count] : segment.m_TextureReferences) {
        // The load is requested once for each path, while the count grows with each segment that
        // uses it.
        if (!m_LoadedTextures.contains(path)) {
            LoadingManager::Instance()->LoadTexture(path,
                                                    isStarting ? eLoadingMode::FORCE_SYNC : eLoadingMode::FORCE_ASYNC);
        }
        m_LoadedTextures[path] += count;
    }
}

void SegmentSpawner::CountOffTextures(const GameEntityData& data) {
    for (const std::string& path : data.GetIterativeList<std::string>(GameEntity::TEXTURE_REFERENCE_KEY_FORMAT)) {
        if (const auto entry = m_LoadedTextures.find(path); entry != m_LoadedTextures.end()) {
            // An entry at zero stays until ReturnUnneededTextures runs, so a segment placed
            // meanwhile can raise it again without a new load.
            --entry->second;
        } else {
            Log::Error("Entity {} with texture reference {} has no m_LoadedAtlases entry in SegmentSpawner", data.m_ID,
                       path);
        }
    }
}

void SegmentSpawner::ReturnUnneededTextures() {
    std::erase_if(m_LoadedTextures, [](const auto& entry) {
        const auto& [path, count] = entry;
        if (count < 0)
            Detavix::LogFormat(SEGMENT_SPAWNER_TAG, "Released texture {0} more times than it's been addded!", path);
        if (count <= 0) LoadingManager::Instance()->ReturnTexture(path);
        return count <= 0;
    });
}

// By index: what an entity does as it is built may place another segment.
void SegmentSpawner::BuildEntities(size_t segmentIndex, float top) {
    Entities built;
    for (const auto& data : TakeRecordsInReach(m_ActiveSegmentDatas[segmentIndex], top)) {
        if (const Ref<GameEntity> entity = BuildEntity(m_ActiveSegmentDatas[segmentIndex], data))
            built.push_back(entity);
        // Counted off even when the pool had no such entity, since the record has left the pending
        // list and will not come round again.
        CountOffTextures(*data);
    }
    // Waits until the whole batch is built, so that each entity can find its partners in it.
    for (const Ref<GameEntity>& entity : built) entity->OnDependenciesSpawned(built);
    Entities& entities = m_ActiveSegmentDatas[segmentIndex].GameEntities;
    entities.insert(entities.end(), built.begin(), built.end());
    m_GameModeContext->OnGameEntitiesSpawned(built);
}

Ref<GameEntity> SegmentSpawner::BuildEntity(const SegmentData& segment, const std::shared_ptr<GameEntityData>& data) {
    const Ref<GameEntity> entity = m_RoadObjectPool->GetEntity(data->m_ID);
    if (!entity) {
        Detavix::LogError(SEGMENT_SPAWNER_TAG, data->m_ID);
        return nullptr;
    }

    // The parent comes first, because the record's transform is local to the segment's root.
    entity->GetTransform()->SetParent(segment.RootGameObject->GetTransform(), Keep::Local);
    data->transform.SetTransform(*entity->GetTransform());
    // Must precede LoadEntityData, which is handed no record of its own.
    entity->Data = data;
    entity->LoadEntityData();
    entity->SeedRandom(m_Random);
    entity->Initialize(m_GameModeContext->Colorizer(), segment.SegmentState);

    if (const auto destructible = entity.As<GameEntityDestructible>()) destructible->WorldShifterRef = m_WorldShifter;
    if (const auto surface = entity.As<GameEntityTilingUV>()) {
        for (int i = 0; i < surface->UVKeyCount(); ++i) {
            // Lets the pattern run on across surfaces that share a key: with the offset at 12 and
            // a path of 8, this one starts at 12 and the next at 20.
            float& offset = UV_Offsets[surface->GetUVKey(i)];
            surface->SetUVs(offset, i);
            offset += surface->PathLength();
        }
    }
    return entity;
}

// An entity that went back to its pool by itself, as a collected coin does, may soon stand on another segment. The old
// one must not release it from there.
void SegmentSpawner::ForgetDepartedEntities() {
    for (SegmentData& segment : m_ActiveSegmentDatas) {
        std::erase_if(segment.GameEntities,
                      [](const Ref<GameEntity>& entity) { return !entity || !entity->IsInitialized(); });
    }
}

void SegmentSpawner::ReleaseOldestSegment(float bottom) {
    // One segment always stays, as the entities that outlive the oldest need a newer one to move
    // to.
    if (m_ActiveSegmentDatas.size() < 2 || m_ActiveSegmentDatas.front().EndPosition >= bottom) return;

    // Moved out and erased before its entities are handled, so back() below cannot be the segment
    // that is going.
    const SegmentData oldest = std::move(m_ActiveSegmentDatas.front());
    m_ActiveSegmentDatas.erase(m_ActiveSegmentDatas.begin());
    if (!oldest.PendingGameEntities.empty()) ReportUnspawned(oldest);
    if (oldest.IsSingleSpawn) FTUX::FTUXManager::Instance()->CompleteSingleSpawnSegment(oldest.Name);

    for (const Ref<GameEntity>& entity : oldest.GameEntities) {
        if (entity && entity->IsInitialized() && entity->DoNoUnloadWithSegment()) {
            SegmentData& newest = m_ActiveSegmentDatas.back();
            // Given a new parent before the old root goes back to the pool, which would otherwise
            // take the entity along.
            entity->GetTransform()->SetParent(newest.RootGameObject->GetTransform());
            newest.GameEntities.push_back(entity);
        } else {
            ReleaseEntity(entity);
        }
    }
    m_RoadObjectPool->ReleaseRootGameobject(oldest.RootGameObject);
}

void SegmentSpawner::ReleaseEntitiesBelow(float y) {
    Entities passed;
    for (SegmentData& segment : m_ActiveSegmentDatas) {
        std::erase_if(segment.GameEntities, [&](const Ref<GameEntity>& entity) {
            const bool isPassed = !entity->DoNoUnloadWithSegment() && entity->MaxY() < y;
            // Collected here and released after the loop, so that OnRemoved does not run while the
            // lists are being erased from.
            if (isPassed) passed.push_back(entity);
            return isPassed;
        });
    }
    for (const Ref<GameEntity>& entity : passed) ReleaseEntity(entity);
}

void SegmentSpawner::ReleaseEntity(Ref<GameEntity> entity) {
    // Makes a second release harmless: an entity already back in its pool is no longer initialized
    // and is skipped.
    if (!entity || !entity->IsInitialized()) return;
    // Read before OnRemoved, while the entity is still set up, since the pool needs the ID
    // afterwards.
    const std::string id = entity->ID();
    entity->OnRemoved();
    m_RoadObjectPool->ReleaseEntity(id, entity);
}

void SegmentSpawner::ClearOnScreenObstacles() {
    if (m_UseConfig)
        m_BundleSpawnPercentage = PickupsDataManager::Instance()->PickupsConfigData().BundleRespawnDropRate;

    // Needed first, as TakeObstacles calls methods on each entity without a null check.
    ForgetDepartedEntities();
    for (SegmentData& segment : m_ActiveSegmentDatas) {
        ReplaceWithPickups(TakeObstacles(segment, CameraBottom() - ENTITY_SPAWNING_EXTRA_BUFFER,
                                         CameraTop() + ENTITY_SPAWNING_EXTRA_BUFFER));
    }
}

void SegmentSpawner::ReplaceWithPickups(const Entities& obstacles) {
    const MinMaxFloat reach = m_PlayerCar->MovementController()->GetHorizontalLimits();
    const int total = static_cast<int>(obstacles.size());
    // Rounded down: 7 obstacles at a rate of 0.3 make 2 bundles, and a spacing of 7 / 2 = 3 puts
    // them at the third and sixth. With 3 obstacles it comes to 0 and no bundle appears.
    const int bundles = static_cast<int>(m_BundleSpawnPercentage * static_cast<float>(total));
    const int spacing = bundles > 0 ? total / bundles : 0;

    int sinceBundle = 0;
    for (const Ref<GameEntity>& obstacle : obstacles) {
        const float x = obstacle->GetTransform()->Position().x;
        // Beyond the car's reach an obstacle leaves no pickup and does not count towards the next
        // bundle, so there may be fewer bundles than worked out above. It is released all the
        // same.
        if (reach.Min < x && x < reach.Max) {
            const bool isBundle = spacing > 0 && ++sinceBundle % spacing == 0;
            // Comes before the release, because the obstacle itself spawns the pickup.
            obstacle->SpawnPickup(isBundle ? m_RespawnPickup : ePickup::SOFT_CURRENCY_PICKUP);
        }
        ReleaseEntity(obstacle);
    }
}
