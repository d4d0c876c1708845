/*
 * Turns the loading list, the segment library and the coming boss into requests to the resource
 * bundle, and keeps what arrives in a map by formatted path. Load fills a queue, or requests at
 * once when loading is not staggered; Update drains the queue and decides when loading is
 * complete. OnAssetLoaded files each arrival and may ask for more, when a template names extra
 * resources. Completion needs both the queue and the set of pending requests to be empty. Textures
 * can also come and go during the run, with their users counted by ReferenceCounter.
 */
#include "game/foundation/loading/LoadingManager.h"

#include <algorithm>

#include "core/logging/Detavix.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "game/enemies/ladder/BossData.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/foundation/loading/AssetBundleHelper.h"
#include "game/foundation/loading/LoadingList.h"
#include "game/foundation/loading/ReferenceCounter.h"
#include "game/foundation/loading/SegmentLibrary.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/run/progress/RunProgression.h"
#include "game/run/road/SegmentDataManager.h"
#include "platform/device/HardwareManager.h"

using namespace Engine;
using GameConstants::RESOURCES_BUNDLE;

namespace {

constexpr std::string_view kSourceRoots[] = {
    LoadingManager::ASSET_RESOURCES_PATH, LoadingManager::BUNDLE_RESOURCES_PATH, LoadingManager::BUNDLE_SOURCES_PATH};

/// Null for a kind that does not come from the bundle.
const std::type_info* TypeOf(eAssetType assetType) {
    switch (assetType) {
        case eAssetType::GameObject: return &typeid(GameObject);
        case eAssetType::Material: return &typeid(Material);
        case eAssetType::Texture: return &typeid(Texture);
        case eAssetType::GameEntity: return &typeid(GameEntity);
        // Null and Segment end here, and LoadAsync drops such a request without a message.
        default: return nullptr;
    }
}

void ShowOnNamesakeMaterial(const std::string& path, Ref<Texture> texture) {
    const Ref<AssetBundle> bundle = AssetBundleHelper::GetAndCacheBundle(RESOURCES_BUNDLE);
    if (!bundle) return;
    // The material is looked up under the texture's own path. Finding none is a normal case.
    if (const Ref<Material> material = bundle->LoadAsset<Material>(path)) material->SetMainTexture(texture);
}

}  // namespace

ENGINE_CLASS(LoadingManager, Component);

LoadingManager::LoadingManager() : m_SegmentLibrary(std::make_unique<SegmentLibrary>()) {}

LoadingManager::~LoadingManager() = default;

void LoadingManager::Describe(Fields<LoadingManager>& fields) {
    fields.Required("m_LoadingList", &LoadingManager::m_LoadingList);
    fields.Optional("m_PriorityList", &LoadingManager::m_PriorityList);
}

std::string LoadingManager::FormatPath(std::string_view path) {
    std::string formatted(path);
    // The first root found is cut out, then the extension:
    // "Assets/Resources/Particles/Smoke.prefab" becomes "Particles/Smoke". A path with neither
    // comes back unchanged, so keys can be passed through again.
    const auto root = std::ranges::find_if(kSourceRoots, [&](auto each) { return path.find(each) != path.npos; });
    if (root != std::end(kSourceRoots)) formatted = Strings::Replace(path, *root, "");
    formatted.resize(formatted.size() - Path::Extension(formatted).size());
    return formatted;
}

void LoadingManager::Load() {
    OnLoadingDone.Add(SegmentDataManager::Instance(), &SegmentDataManager::OnLoadingManagerDone);

    const int level = BossDataManager::Instance()->UpdateDifficultyLevel();
    // The levels run from the current one up by the additional number: level 3 with 2 more gives
    // {3, 5}.
    m_SegmentLibrary->LoadSegmentConfig(*m_LoadingList, ConfigLoader::Instance()->GetSegmentConfig()->ActiveConfig,
                                        {level, level + RunProgression::NumAdditionalDifficultiesToLoad()});
    // The entities of the spacing segments are added before the kinds below, so they stand ahead
    // of them in the queue.
    AddEntitiesOf(m_SegmentLibrary->AddSpacingSegments(!m_LoadStaggered));

    const std::vector everything{eAssetType::GameObject, eAssetType::Material, eAssetType::Segment};
    // When staggered, the priority list sets not just the order: a kind that is absent from it is
    // not asked for here.
    for (const eAssetType assetType : m_LoadStaggered ? m_PriorityList : everything) AddAllOfKind(assetType);
    // Set last, because Update takes an empty queue with nothing pending for a finished load.
    m_HasStarted = true;
}

// Kinds other than these three add nothing. The boss belongs to the Segment kind and goes before
// the run's segments.
void LoadingManager::AddAllOfKind(eAssetType assetType) {
    if (assetType == eAssetType::GameObject) {
        for (const std::string& path : m_LoadingList->prefabs) Add(path, assetType);
    } else if (assetType == eAssetType::Material) {
        for (const std::string& path : m_LoadingList->materials) Add(path, assetType);
    } else if (assetType == eAssetType::Segment) {
        AddUpcomingBossToLoading();
        AddEntitiesOf(m_SegmentLibrary->AddRunSegments());
    }
}

void LoadingManager::AddUpcomingBossToLoading() {
    const std::shared_ptr<BossData> boss = BossDataManager::Instance()->GetActiveBoss(false, true);
    if (!boss) return;

    const bool hasPhases = boss->BossType() == eBossTypes::MULTI_TYPE;
    // A boss of MULTI_TYPE needs the look of each phase; another boss counts as a list of one.
    for (const eBossSubType look : hasPhases ? boss->PhasesVisualType() : std::vector{boss->BossVisualType()}) {
        const auto asset = std::ranges::find(m_LoadingList->bosses, look, &LoadingList::BossAsset::Type);
        // A look without an entry is passed over, but the boss's segments are still added below.
        if (asset == m_LoadingList->bosses.end()) continue;
        // Noted when asked for, not on arrival, so the list may name a boss whose asset is still
        // on its way or has failed.
        m_LoadedBosses.push_back(FormatPath(asset->Path));
        Add(asset->Path, eAssetType::GameObject);
    }
    for (const eBossTypes type : hasPhases ? boss->Phases() : std::vector{boss->BossType()}) {
        AddEntitiesOf(m_SegmentLibrary->AddBossSegments(type));
    }
}

void LoadingManager::AddEntitiesOf(const std::vector<Ref<Segment>>& segments) {
    // Spares repeats within this call only. Repeats between calls are caught by LoadAsync, which
    // knows what is pending or loaded.
    std::set<std::string_view> added;
    for (const Ref<Segment>& segment : segments) {
        for (const auto& data : segment->m_GameEntities) {
            if (added.insert(data->m_ID).second) Add(data->m_ID, eAssetType::GameObject);
        }
    }
}

void LoadingManager::Add(const std::string& path, eAssetType assetType) {
    if (m_LoadStaggered) return m_LoadingQueue.push_back({path, assetType});
    LoadAsync({path, assetType});
}

// Completion is decided here alone, so that it can never come from inside a request, with more still to be asked for.
// Once it has come, an asset that arrives later (a texture of the run) calls whoever has subscribed since.
void LoadingManager::Update() {
    if (!m_HasStarted) return;
    LoadStaggeredQueue();
    // Before completion the check runs on each frame, so that even a load with nothing to fetch
    // finishes. Afterwards it runs only when something has arrived.
    if (!m_LoadingCompleted || m_HasArrivals) CheckCompletion();
}

void LoadingManager::LoadStaggeredQueue() {
    if (m_LoadingQueue.empty()) return;

    // From 10, a fast frame asks for 12 assets, and a slow one after it for 11. A size of 1 grows
    // even on a slow frame, so it never reaches 0. The queue's length caps it: with 4 left it
    // becomes 4, and later growth starts from there.
    const bool isSlow = m_AssetChunkSize > 1 && Time::UnscaledDeltaTime() > TARGET_DELTATIME;
    m_AssetChunkSize = std::min(m_AssetChunkSize + (isSlow ? -1 : 2), static_cast<int>(m_LoadingQueue.size()));
    for (int i = 0; i < m_AssetChunkSize; ++i) {
        // Moved out before the pop, which destroys the front element that LoadAsync would
        // otherwise still refer to.
        const LoadingElement element = std::move(m_LoadingQueue.front());
        m_LoadingQueue.pop_front();
        LoadAsync(element);
    }
}

void LoadingManager::CheckCompletion() {
    if (!m_PendingRequests.empty() || !m_LoadingQueue.empty()) return;

    // Cleared before the handlers run, so that an asset which one of them loads at once is seen by
    // the next check.
    m_HasArrivals = false;
    Detavix::LogFormat(DEBUG_LOADING_MANAGER_TAG, "Finished loading {0} assets.",
                       static_cast<int>(m_LoadedAssets.size()));
    m_LoadingCompleted = true;
    // The handlers are taken off before they are called, so each runs once, and one added during
    // the call waits for the next arrival. The flag above is already set, so they can use
    // GetAsset.
    std::exchange(OnLoadingDone, {}).Raise();
}

void LoadingManager::LoadAsync(const LoadingElement& element, eLoadingMode loadingMode) {
    const std::string path = FormatPath(element.path);
    const std::type_info* type = TypeOf(element.assetType);
    if (!type || m_PendingRequests.contains(path)) return;
    if (m_LoadedAssets.contains(path)) {
        // An asset that is already here counts as an arrival, so that a handler waiting for it is
        // called at the next check.
        m_HasArrivals = true;
        return;
    }

    // The synchronous way goes through the same OnAssetLoaded, before this call returns and
    // without entering the pending set.
    if (loadingMode == eLoadingMode::FORCE_SYNC ||
        (loadingMode == eLoadingMode::DEFAULT && HardwareManager::Instance()->IsLowEndDevice())) {
        return OnAssetLoaded(path, AssetBundleHelper::GetAssetFromBundle(RESOURCES_BUNDLE, path, *type));
    }
    // Must come before the routine starts: were the callback to run first, it would find nothing
    // to erase, and the path would stay pending and block completion.
    m_PendingRequests.insert(path);
    StartRoutine(AssetBundleHelper::GetAssetFromBundleAsyncCoroutine({this, &LoadingManager::OnAssetLoaded},
                                                                     RESOURCES_BUNDLE, path, *type));
}

void LoadingManager::OnAssetLoaded(std::string objectPath, Ref<Object> asset) {
    // Done for a failed load too, since a path left here would hold up completion for good.
    m_PendingRequests.erase(objectPath);
    m_HasArrivals = true;
    // A null asset is not stored, and a path that is already in the map keeps its first asset.
    if (!asset || !m_LoadedAssets.emplace(objectPath, asset).second) {
        return Detavix::LogWarningFormat(DEBUG_LOADING_MANAGER_TAG, "Asset at path {0} is null.", objectPath);
    }

    if (const Ref<Texture> texture = asset.As<Texture>()) {
        // The arrival itself counts as one user, the one for whom LoadTexture asked.
        ReferenceCounter::Instance()->OnAssetLoaded(texture);
        ShowOnNamesakeMaterial(objectPath, texture);
    } else if (!asset.As<Material>()) {
        SortTemplate(objectPath, asset);
    }
}

void LoadingManager::SortTemplate(const std::string& path, Ref<Object> asset) {
    const Ref<GameObject> root = asset.As<GameObject>();
    // The entity's extra resources are requested before the folder is looked at, whichever list
    // the template goes to.
    LoadRequiredResources(root ? root->GetComponent<GameEntity>() : asset.As<GameEntity>());

    // The first folder found in the path wins, so the order matters:
    // "Prefabs/GameEntities/Particles/X" stops at the first row, which has no list, and is not
    // taken for a particle effect.
    const std::pair<std::string_view, Paths*> listsByFolder[] = {
        {GAME_ENTITIES_KEY, nullptr},           {PROJECTILE_KEY, &m_LoadedProjectiles},
        {HEALTH_BAR_KEY, &m_LoadedHealthBar},   {PARTICLE_KEY, &m_LoadedParticleSystem},
        {PICKUPS_KEY, &m_LoadedPickup},         {ENEMY_CARS_KEY, &m_LoadedEnemyCar},
        {TURRET_VISUALS_KEY, &m_LoadedTurrets},
    };
    for (const auto& [folder, list] : listsByFolder) {
        if (path.find(folder) == std::string::npos) continue;
        if (list) list->push_back(path);
        return;
    }
}

void LoadingManager::LoadRequiredResources(Ref<GameEntity> entity) {
    if (!entity || entity->ID().empty() || entity->ExtraResourcesToLoad().empty()) return;
    // The ID is entered before anything is requested, so two entities that name each other as
    // extras do not send this into an endless loop.
    const auto [entry, isNew] = m_GameEntitiesExtraResourceMap.try_emplace(entity->ID());
    if (!isNew) return;

    for (const LoadingElement& element : entity->ExtraResourcesToLoad()) {
        const std::string path = FormatPath(element.path);
        entry->second.push_back(path);
        if (element.assetType == eAssetType::GameEntity) m_LoadedExtraResourceGameEntities.push_back(path);
        // Bypasses the queue. A synchronous load can come back into this method and add entries to
        // the map, but `entry` stays valid, as a std::map does not move its elements.
        LoadAsync(element);
    }
}

Ref<Object> LoadingManager::GetAsset(std::string_view path) const {
    if (!m_LoadingCompleted) {
        Detavix::Log(DEBUG_LOADING_MANAGER_TAG, "Loading in progress...");
        return nullptr;
    }
    // The path must already have the form that FormatPath gives; it is not converted here.
    if (const auto entry = m_LoadedAssets.find(path); entry != m_LoadedAssets.end()) return entry->second;

    Detavix::LogFormat(DEBUG_LOADING_MANAGER_TAG, "Asset at {0} not loaded.", path);
    return nullptr;
}

void LoadingManager::LoadGameEntityRequiredAssets(Ref<GameEntity> entity) const {
    const auto entry = m_GameEntitiesExtraResourceMap.find(entity->ID());
    if (entry == m_GameEntitiesExtraResourceMap.end()) return;

    GameEntity::LoadedResources resources;
    for (const std::string& path : entry->second) {
        // Call this only after completion: before it GetAsset returns null, and each resource
        // would be reported as missing. The entity still receives those that were found.
        if (const Ref<Object> asset = GetAsset(path)) {
            resources.emplace(path, asset);
        } else {
            Detavix::LogErrorFormat(DEBUG_LOADING_MANAGER_TAG,
                                    "GameEntity {0} contains required asset at invalid path:{1}", entity->ID(), path);
        }
    }
    entity->LoadResources(resources);
}

// Works while loading is still under way, unlike GetAsset, but it too expects a formatted path. An
// asset of another kind under that path gives null.
Ref<Texture> LoadingManager::FindTexture(const std::string& path) const {
    const auto entry = m_LoadedAssets.find(path);
    return entry == m_LoadedAssets.end() ? nullptr : entry->second.As<Texture>();
}

void LoadingManager::LoadTexture(const std::string& path, eLoadingMode loadingMode) {
    // A texture that is already here gains a user through GetTexture; a missing one is requested
    // and counted when it arrives.
    if (!GetTexture(path)) LoadAsync({path, eAssetType::Texture}, loadingMode);
}

Ref<Texture> LoadingManager::GetTexture(const std::string& path) {
    const Ref<Texture> texture = FindTexture(path);
    if (texture) ReferenceCounter::Instance()->OnAssetLoaded(texture);
    return texture;
}

void LoadingManager::ReturnTexture(const std::string& path) {
    const Ref<Texture> texture = FindTexture(path);
    if (!texture) return Log::Warning("Texture {} is not loaded!", path);
    // If this was the last user, the counter may unload the texture and take it out of the map.
    ReferenceCounter::Instance()->UnloadAsset(texture);
}

void LoadingManager::ClearTextureReferences() {
    // Loops over a copy, because both calls below can erase entries from the map itself.
    for (const auto assets = m_LoadedAssets; const auto& [path, asset] : assets) {
        if (!asset.As<Texture>()) continue;
        ReferenceCounter::Instance()->UnloadAsset(asset, true);
        // Needed even after the unload, since the counter may only have flagged the texture, or
        // may not know it.
        RemoveAsset(path);
    }
}

void LoadingManager::RemoveAsset(Ref<Object> asset) {
    // Drops each key that holds the asset. A null entry is logged but kept, so passing null
    // removes nothing.
    std::erase_if(m_LoadedAssets, [&](const auto& entry) {
        if (!entry.second) Log::Error("{} is null.", entry.first);
        return entry.second && entry.second == asset;
    });
}

void LoadingManager::ForceUnload() {
    // The pools are emptied before the templates they are made from are released.
    InGameServiceLocator::Instance()->GetService<RoadObjectPool>()->EmptyAllPools();

    const Ref<ReferenceCounter> counter = ReferenceCounter::Instance();
    for (const auto assets = m_LoadedAssets; const auto& [path, asset] : assets) {
        if (!asset.As<GameEntity>()) counter->UnloadAsset(asset, true);
    }
    // A counter that unloads at zero has done its work in the loop; otherwise the assets were only
    // flagged, and go now.
    if (!counter->UnloadAssetOnZero()) counter->UnloadFlagged();
}
