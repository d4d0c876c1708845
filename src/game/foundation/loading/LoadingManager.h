#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/patterns/SingletonComponent.h"
#include "game/foundation/loading/LoadingElement.h"

class GameEntity;
class LoadingList;
class Segment;
class SegmentLibrary;

namespace Engine {
class Texture;
}

enum class eLoadingMode {
    DEFAULT,  ///< At once on a low-end device, else over the next frames.
    FORCE_SYNC,
    FORCE_ASYNC,
};

/// Loads what a run needs, spread over frames, and then serves it by resource path. Templates are sorted by folder into
/// the lists from which the pools are made.
class LoadingManager final : public SingletonComponent<LoadingManager> {
public:
    using Paths = std::vector<std::string>;

    /// The roots that authored paths may carry, which the keys leave out.
    static constexpr std::string_view ASSET_RESOURCES_PATH = "Assets/Resources/";
    static constexpr std::string_view BUNDLE_RESOURCES_PATH = "Assets/BundleSources/Zarvo/Resources/";
    static constexpr std::string_view BUNDLE_SOURCES_PATH = "Assets/BundleSources/zarvo_resources/";
    static constexpr std::string_view DEBUG_LOADING_MANAGER_TAG = "LoadingManager";
    static constexpr std::string_view GAME_ENTITIES_KEY = "Prefabs/GameEntities";
    static constexpr std::string_view PROJECTILE_KEY = "Prefabs/Projectiles";
    static constexpr std::string_view PARTICLE_KEY = "Particles";
    static constexpr std::string_view HEALTH_BAR_KEY = "Prefabs/HealthBars";
    static constexpr std::string_view PICKUPS_KEY = "Prefabs/Pickups";
    static constexpr std::string_view TURRET_VISUALS_KEY = "Prefabs/TurretVisuals";
    static constexpr std::string_view ENEMY_CARS_KEY = "Prefabs/EnemyCars";
    /// How a particle effect's path is made from its folder and name.
    static constexpr std::string_view PARTICLE_FOLDER_PATH = "Particles/";
    static constexpr std::string_view PARTICLE_TYPE_NAME_FORMAT = "{0}/{1}";
    /// A frame slower than this makes the next ask for fewer assets.
    static constexpr float TARGET_DELTATIME = 0.1f;

    LoadingManager();
    ~LoadingManager() override;
    static void Describe(Engine::Fields<LoadingManager>& fields);

    /// Without the source root and the extension: the key of an asset, and of its pool.
    static std::string FormatPath(std::string_view path);

    /// Completion always comes on a later frame.
    void Load();
    bool FinishedLoading() const { return m_LoadingCompleted; }
    bool LoadStaggered() const { return m_LoadStaggered; }
    void SetLoadStaggered(bool isStaggered) { m_LoadStaggered = isStaggered; }
    /// The kinds of asset in the order that the queue takes them.
    const std::vector<eAssetType>& PriorityList() const { return m_PriorityList; }
    void SetPriorityList(std::vector<eAssetType> priorityList) { m_PriorityList = std::move(priorityList); }

    /// Empty until loading has finished.
    Engine::Ref<Engine::Object> GetAsset(std::string_view path) const;
    const SegmentLibrary& GetSegmentLibrary() const { return *m_SegmentLibrary; }
    const Paths& GetProjectileList() const { return m_LoadedProjectiles; }
    const Paths& GetHealthBarList() const { return m_LoadedHealthBar; }
    const Paths& GetPickupList() const { return m_LoadedPickup; }
    const Paths& GetEnemyCarList() const { return m_LoadedEnemyCar; }
    const Paths& GetParticleSystemList() const { return m_LoadedParticleSystem; }
    const Paths& GetExtraResourceGameEntities() const { return m_LoadedExtraResourceGameEntities; }
    const Paths& GetLoadedBossesList() const { return m_LoadedBosses; }
    const Paths& GetLoadedTurretList() const { return m_LoadedTurrets; }

    /// Hands the entity the extra resources that its template asked for.
    void LoadGameEntityRequiredAssets(Engine::Ref<GameEntity> entity) const;

    /// LoadTexture and GetTexture each count one user, whom ReturnTexture releases.
    void LoadTexture(const std::string& path, eLoadingMode loadingMode);
    Engine::Ref<Engine::Texture> GetTexture(const std::string& path);
    void ReturnTexture(const std::string& path);
    void ClearTextureReferences();

    void RemoveAsset(Engine::Ref<Engine::Object> asset);
    void RemoveAsset(const std::string& key) { m_LoadedAssets.erase(key); }
    void ForceUnload();

    /// Raised once for each handler. Whoever comes later reads FinishedLoading: a handler added after completion runs
    /// only once a later asset has arrived.
    Engine::Event<> OnLoadingDone;

private:
    void Update() override;
    void LoadStaggeredQueue();
    void CheckCompletion();

    /// Queues the asset, or requests it at once when loading is not staggered.
    void Add(const std::string& path, eAssetType assetType);
    void AddAllOfKind(eAssetType assetType);
    void AddEntitiesOf(const std::vector<Engine::Ref<Segment>>& segments);
    void AddUpcomingBossToLoading();

    void LoadAsync(const LoadingElement& element, eLoadingMode loadingMode = eLoadingMode::DEFAULT);
    void OnAssetLoaded(std::string objectPath, Engine::Ref<Engine::Object> asset);
    void SortTemplate(const std::string& path, Engine::Ref<Engine::Object> asset);
    void LoadRequiredResources(Engine::Ref<GameEntity> entity);
    Engine::Ref<Engine::Texture> FindTexture(const std::string& path) const;

    Engine::Ref<LoadingList> m_LoadingList;
    std::vector<eAssetType> m_PriorityList;
    bool m_LoadStaggered = true;

    std::unique_ptr<SegmentLibrary> m_SegmentLibrary;
    std::deque<LoadingElement> m_LoadingQueue;
    std::map<std::string, Engine::Ref<Engine::Object>, std::less<>> m_LoadedAssets;
    std::set<std::string> m_PendingRequests;
    std::map<std::string, Paths> m_GameEntitiesExtraResourceMap;
    bool m_HasStarted = false;
    bool m_LoadingCompleted = false;
    bool m_HasArrivals = false;  ///< since the last completion check
    int m_AssetChunkSize = 10;

    Paths m_LoadedProjectiles;
    Paths m_LoadedHealthBar;
    Paths m_LoadedPickup;
    Paths m_LoadedEnemyCar;
    Paths m_LoadedParticleSystem;
    Paths m_LoadedExtraResourceGameEntities;
    Paths m_LoadedBosses;
    Paths m_LoadedTurrets;
};
