/*
 * Makes each long-lived menu object on the first request, as a child of this singleton, and hands
 * back that same object until it is unloaded.
 */
#include "game/meta/navigation/PersistentObjectManager.h"

#include "game/foundation/configs/GameConstants.h"
#include "game/foundation/loading/AssetBundleHelper.h"
#include "game/meta/navigation/NavBarUI.h"

using namespace Engine;

ENGINE_CLASS(PersistentObjectManager, SingletonComponent<PersistentObjectManager>);

Ref<NavBarUI> PersistentObjectManager::PersistentNavBarUI() {
    const Ref<GameObject> bar = Keep(m_NavBarUI, NAV_BAR_PREFAB_PATH);
    return bar ? bar->GetComponent<NavBarUI>() : nullptr;
}

void PersistentObjectManager::UnLoadPersistentNavBar() {
    // The field is emptied before the object is destroyed, so the next request builds a new one
    // instead of finding the old.
    Destroy(std::exchange(m_NavBarUI, nullptr));
}

void PersistentObjectManager::UnloadGravokPanel() {
    Destroy(std::exchange(m_GravokDialoguePanel, nullptr));
}

Ref<GameObject> PersistentObjectManager::Keep(Ref<GameObject>& instance, std::string_view path) {
    if (instance) return instance;

    // A missing template is logged by the helper; the menus then go on without the object.
    const auto original = AssetBundleHelper::GetAssetFromBundle<GameObject>(GameConstants::RESOURCES_BUNDLE, path);
    // Nothing is stored on failure, so the next request tries the bundle again.
    if (!original) return nullptr;
    return instance = Instantiate(original, GetTransform());
}
