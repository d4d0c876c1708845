/*
 * Creates an object from its template when it is first asked for, parents it to this manager and
 * hands out the same instance until that is unloaded.
 */
#include "ui/flow/navigation/PersistentObjectManager.h"

#include "ui/flow/navigation/NavBarUI.h"

using namespace Engine;

ENGINE_CLASS(PersistentObjectManager, SingletonComponent<PersistentObjectManager>);

Ref<NavBarUI> PersistentObjectManager::PersistentNavBarUI() {
    return Keep(m_NavBarUI, NAV_BAR_PREFAB_PATH)->GetComponent<NavBarUI>();
}

void PersistentObjectManager::UnLoadPersistentNavBar() {
    // The field is emptied along with the object, so the next request builds a new bar.
    Destroy(std::exchange(m_NavBarUI, nullptr));
}

void PersistentObjectManager::UnloadGravokPanel() {
    Destroy(std::exchange(m_GravokDialoguePanel, nullptr));
}

Ref<GameObject> PersistentObjectManager::Keep(Ref<GameObject>& instance, std::string_view path) {
    if (instance) return instance;

    const Ref<GameObject> original = Resources::Load<GameObject>(path);
    if (!original) throw FileNotFound(fmt::format("There is no template at {}.", path));
    return instance = Instantiate(original, GetTransform());
}
