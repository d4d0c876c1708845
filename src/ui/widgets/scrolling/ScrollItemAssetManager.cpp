/*
 * Registers itself in the application state on waking, where Instance finds it, and makes display
 * objects from prefabs named after the entries.
 */
#include "ui/widgets/scrolling/ScrollItemAssetManager.h"

using namespace Engine;

ENGINE_CLASS(ScrollItemAssetManager, Component);

void ScrollItemAssetManager::Describe(Fields<ScrollItemAssetManager>& fields) {
    fields.Optional("m_ResourceFolder", &ScrollItemAssetManager::m_ResourceFolder);
    fields.Optional("m_UseDefaultLoadDropItem", &ScrollItemAssetManager::m_UseDefaultLoadDropItem);
}

Ref<ScrollItemAssetManager> ScrollItemAssetManager::Instance() {
    return AppState<Ref<ScrollItemAssetManager>>();
}

// With the folder "Items", the id "tree" loads "Items/tree" and returns a new copy of it. The
// result is null if default loading is off, the folder is empty or nothing is found, so callers
// must allow for that.
Ref<GameObject> ScrollItemAssetManager::LoadDropItem(std::string_view itemId) {
    if (!m_UseDefaultLoadDropItem || m_ResourceFolder.empty()) return nullptr;
    const auto original = Resources::Load<GameObject>(fmt::format("{}/{}", m_ResourceFolder, itemId));
    return original ? Instantiate(original) : nullptr;
}

void ScrollItemAssetManager::Awake() {
    AppState<Ref<ScrollItemAssetManager>>() = this;
}
