#pragma once

#include <map>
#include <optional>

#include "core/random/Random.h"
#include "engine/scene/Component.h"
#include "game/foundation/attributes/EntityAttributesData.h"
#include "game/foundation/entities/GameEntityData.h"
#include "game/foundation/loading/LoadingElement.h"

class AtlasReference;
class ColorizeableCollection;
class ColorizeController;
class Pickup;
class PlayerCar;
class RoadObjectPool;
enum class eGameModeStateId;
enum class eScoreType;
namespace Engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

/// The root of everything that segments put on the road. An entity is pooled, and each placement goes: set `Data`,
/// LoadEntityData, SeedRandom, Initialize, OnDependenciesSpawned, and in the end OnRemoved. See docs/road.md.
class GameEntity : public Engine::Component, public SeededRandom::ISeed {
public:
    enum class eEntityType {
        Base,
        Collidable,
        Destructible,
        TilingUV,
        Trigger,
        Triggerable,
        Heli,
        Expandable,
        MortarCoordinator,
        Plane,
        Special,
        Explodable,
    };
    /// The mode of the entity's segment; none for an entity that code places.
    using SegmentState = std::optional<eGameModeStateId>;
    using Entities = std::vector<Engine::Ref<GameEntity>>;
    using LoadedResources = std::map<std::string, Engine::Ref<Engine::Object>>;

    static constexpr const char* DETAVIX_GAME_ENTITY_TAG = "GAME_ENTITY";
    static constexpr std::string_view LOCAL_Y_MIN_DATA_KEY = "LOCAL_Y_MIN";
    static constexpr std::string_view LOCAL_Y_MAX_DATA_KEY = "LOCAL_Y_MAX";
    static constexpr std::string_view ENTITY_DEPENDENCY_KEY_FORMAT = "ENTITY_DEPENDENCY_{0}";
    static constexpr int ENTITY_DEPENDENCY_NUM_KEYS = 16;
    static constexpr std::string_view ENTITY_DESTROYED_DEPENDENCY_KEY_FORMAT = "DESTROYED_DEPENDENCY_{0}";
    static constexpr int ENTITY_DESTROYED_NUM_KEYS = 16;
    static constexpr std::string_view TEXTURE_REFERENCE_KEY_FORMAT = "TEXTURE_REFERENCE_{0}";
    static constexpr int TEXTURE_REFERENCE_NUM_KEYS = 10;
    /// The first keys of those formats, made once. The lists read through the formats go on past them.
    static inline const auto ENTITY_DEPENDENCY_KEYS =
        GameEntityData::GetIterativeKeys<ENTITY_DEPENDENCY_NUM_KEYS>(ENTITY_DEPENDENCY_KEY_FORMAT);
    static inline const auto ENTITY_DESTROYED_DEPENDENCY_KEYS =
        GameEntityData::GetIterativeKeys<ENTITY_DESTROYED_NUM_KEYS>(ENTITY_DESTROYED_DEPENDENCY_KEY_FORMAT);
    static inline const auto TEXTURE_REFERENCE_KEYS =
        GameEntityData::GetIterativeKeys<TEXTURE_REFERENCE_NUM_KEYS>(TEXTURE_REFERENCE_KEY_FORMAT);
    static constexpr std::string_view SHADOW_MATERIAL_PATH = "Materials/Terrain/Canyon/Cliff_Shadow";
    /// How far a shadow falls from an outline point whose z is 0 or 1.
    static constexpr Engine::Vector3 DEFAULT_SHADOW_LENGTH{4.0f, -4.0f, 0.0f};

    static void Describe(Engine::Fields<GameEntity>& fields);

    /// The key of its pool.
    const std::string& ID() const { return Data->m_ID; }
    virtual bool DoNoUnloadWithSegment() const { return m_DoNoUnloadWithSegment; }
    bool IsInitialized() const { return m_IsInitialized && Data; }
    const std::vector<LoadingElement>& ExtraResourcesToLoad() const { return m_ExtraResourcesToLoad; }
    /// The format of the keys under which its record names the entities that it is linked to; empty for no links.
    virtual std::string_view LinkKeyFormat() const { return {}; }

    /// The top of the entity in world space; MaxY counts those that it depends on too.
    float MaxYNoDependencies() const;
    float MaxY() const;

    const std::shared_ptr<SeededRandom::Random>& Random() const { return m_Random; }
    /// Empty outside a run.
    Engine::Ref<RoadObjectPool> GetRoadObjectPool();
    Engine::Ref<PlayerCar> GetPlayerCar();

    /// Writes the entity's own settings into Data, for a placement to keep them.
    virtual void SaveEntityData() {}
    virtual void LoadEntityData();
    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) final;
    int GetSeedOffset() const final;
    virtual void Initialize(Engine::Ref<ColorizeController> colorizer, SegmentState segmentState = std::nullopt);
    /// `entities` are those built in the same pass.
    virtual void OnDependenciesSpawned(const Entities& entities);
    virtual void OnRemoved();
    virtual void LoadTextureReferences();

    void LoadResources(const LoadedResources& resources) { m_LoadedResources = resources; }
    /// One of the extra resources; a missing one is logged.
    Engine::Ref<Engine::Object> GetResource(const std::string& path) const;
    void ReleaseRequiredResources() { m_LoadedResources.clear(); }

    /// Empty when the pickup has no pool.
    Engine::Ref<Pickup> SpawnPickup(ePickup pickupType);
    Engine::Ref<Pickup> SpawnPickup(ePickup pickupType, Engine::Vector3 position);
    /// Coloured by that controller, or as it was made when there is none.
    Engine::Ref<Pickup> SpawnPickup(ePickup pickupType, Engine::Vector3 position,
                                    Engine::Ref<ColorizeController> colorizer);
    void DispatchScoreEvent(eScoreType type);
    void DispatchScoreEvent(eScoreType type, Engine::Vector3 position);

    /// A template that names neither has its own path as its ID, and its own name as its attribute row.
    void OnAfterLoad() override;

    /// Shared with the segment. A template's own record gives the defaults of all its placements.
    std::shared_ptr<GameEntityData> Data = std::make_shared<GameEntityData>();
    eEntityType EntityType = eEntityType::Base;
    EntityAttributesData AttributeData;
    Engine::Ref<ColorizeController> Colorizer;
    Engine::Event<> m_OnInitialized;
    Engine::Event<> m_OnRemoved;

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void InitData(SegmentState segmentState);
    /// The subclass's own part of Initialize.
    virtual void InternalInit() {}
    /// What its score events call it.
    virtual std::string ScoreID() const { return ID(); }
    /// A strip that falls from the outline, on a mesh from the pool. A point's z, unless 0, scales its shadow.
    virtual Engine::Ref<Engine::GameObject> GenerateShadow(const std::vector<Engine::Vector3>& edgeVertices);

    /// The entities of class T that the record names under `keyFormat`. They become dependencies.
    template <class T>
    std::vector<Engine::Ref<T>> Link(const Entities& entities, std::string_view keyFormat) {
        std::vector<Engine::Ref<T>> linked;
        for (const int hash : Data->GetIterativeList<int>(keyFormat)) {
            const Engine::Ref<GameEntity> other = FindOther(entities, hash);
            if (const Engine::Ref<T> match = other.As<T>()) {
                linked.push_back(match);
                AddDependency(other);
            }
        }
        return linked;
    }

    /// A mesh from the pool, as a child at the entity's origin.
    Engine::Ref<Engine::MeshRenderer> TakeMesh();
    /// Plays a self-cleaning effect from the pools. Empty when there is none under that key.
    Engine::Ref<Engine::GameObject> PlayPooledParticles(const std::string& key, Engine::Vector3 position);

    Engine::Ref<ColorizeableCollection> m_Colorizeables;
    Engine::Ref<Engine::ParticleSystem> m_BakedInParticles;
    std::string m_OnDestroyedPooledParticles;
    Entities m_ChildEntities;
    Entities m_EntityDependencies;
    bool m_ForceHardCurrencySpawn = false;
    std::vector<Engine::Vector3> m_EdgeVertices;
    std::shared_ptr<SeededRandom::Random> m_Random;
    LoadedResources m_LoadedResources;

private:
    Engine::Ref<GameEntity> FindOther(const Entities& entities, int hash) const;
    void AddDependency(Engine::Ref<GameEntity> entity);

    std::vector<LoadingElement> m_ExtraResourcesToLoad;
    bool m_DoNoUnloadWithSegment = false;
    std::vector<Engine::Ref<IGameEntityDataLoader>> m_DataLoaders;
    Engine::Ref<AtlasReference> m_AtlasReferences;
    bool m_IsInitialized = false;
    float m_LocalYMax = 1.0f;
    Engine::Ref<RoadObjectPool> m_RoadObjectPool;
    Engine::Ref<PlayerCar> m_PlayerCar;
};
ENGINE_ENUM(GameEntity::eEntityType, Base, Collidable, Destructible, TilingUV, Trigger, Triggerable, Heli, Expandable,
            MortarCoordinator, Plane, Special, Explodable);
