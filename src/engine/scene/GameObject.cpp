/*
 * Creates and finds scene objects, switches them on and off, and walks their components. Attaching
 * components and spreading activity is left to Hierarchy, while searches by name or tag go depth
 * first from the roots of each scene. The header's typed queries all end in Visit, which takes a
 * plain function pointer and an untyped result, so the walk itself need not be a template.
 */
#include "engine/scene/GameObject.h"

#include "engine/assets/fields/ClassInfo.h"
#include "engine/base/Value.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/runtime/Hierarchy.h"

namespace Engine {
namespace {

template <class Match>
Ref<GameObject> FindActive(const std::vector<Ref<Transform>>& siblings, const Match& match) {
    for (const Ref<Transform>& transform : siblings) {
        // Skips everything below the object too, since its children are not looked at.
        if (!transform->GetGameObject()->IsActiveInHierarchy()) continue;
        if (const Ref<GameObject> found = match(*transform)) return found;
        if (const Ref<GameObject> found = FindActive(transform->Children(), match)) return found;
    }
    return nullptr;
}

template <class Match>
Ref<GameObject> FindInScenes(const Match& match) {
    for (const Ref<Scene>& scene : SceneManager::AllScenes()) {
        if (const Ref<GameObject> found = FindActive(scene->Roots(), match)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
    const Ref<GameObject> object = Hierarchy::MakeObject(std::move(name), parent, SceneManager::ActiveScene());
    // The layer is set before Introduce, so that whatever the introduction sets off finds it in
    // place.
    if (parent) object->SetLayer(parent->GetGameObject()->Layer());
    Hierarchy::Introduce(*object);
    return object;
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    // The leading slash is only dropped: "/Menu" finds the same object as "Menu", at any depth.
    if (nameOrPath.starts_with('/')) nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.find('/');
    return FindInScenes([&](Transform& transform) -> Ref<GameObject> {
        if (transform.Name() == nameOrPath) return transform.GetGameObject();
        // For "Menu/Play", each active object named Menu is a possible start, and "Play" is looked
        // up from it. When that fails or ends at an inactive object, null lets the search go on to
        // the next Menu.
        if (slash == std::string_view::npos || transform.Name() != nameOrPath.substr(0, slash)) return nullptr;
        const Ref<Transform> end = transform.Find(nameOrPath.substr(slash + 1));
        return end && end->GetGameObject()->IsActiveInHierarchy() ? end->GetGameObject() : nullptr;
    });
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    return FindInScenes([&](Transform& transform) {
        return transform.GetGameObject()->Tag() == tag ? transform.GetGameObject() : nullptr;
    });
}

void GameObject::SetActive(bool isActive) {
    if (m_IsActiveSelf == isActive) return;
    // Stored first, since RefreshActivity is given the object and not the new value.
    m_IsActiveSelf = isActive;
    Hierarchy::RefreshActivity(*this);
}

void GameObject::SetLayerRecursively(int layer) {
    m_Layer = layer;
    for (const Ref<Transform>& child : m_Transform->Children()) child->GetGameObject()->SetLayerRecursively(layer);
}

Ref<Component> GameObject::AddComponent(std::unique_ptr<Component> component) {
    const Ref<Component> added = Hierarchy::Attach(*this, std::move(component));
    // The components that the new one requires are refreshed first, so their state is settled
    // before its own.
    for (const Ref<Component>& required : Hierarchy::AttachRequired(*added)) required->RefreshState();
    if (added) added->RefreshState();
    return added;
}

Ref<Component> GameObject::ComponentAt(size_t index) const {
    // An index past the end gives null, so a walk by index can go on while the list shrinks.
    return index < m_Components.size() ? m_Components[index].get() : nullptr;
}

bool GameObject::SendMessage(std::string_view method) {
    return SendMessage(method, Value());
}

bool GameObject::SendMessage(std::string_view method, const Value& argument) {
    if (!m_IsActiveInHierarchy) return false;
    bool wasReceived = false;
    // Walks a list of references made beforehand, so a called method may add or remove components.
    // Those destroyed meanwhile are skipped, and those added are not called.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (component) wasReceived |= CallMethod(*component, method, argument);
    }
    return wasReceived;
}

bool GameObject::Visit(Scope scope, Search search, Visitor visitor, void* result) const {
    for (const auto& component : m_Components) {
        if (visitor(*component, result)) return true;
    }
    const auto isSearched = [search](const GameObject& object) {
        // Tests the object's own flag and not the hierarchy's, so a search below an inactive start
        // still finds the children that are switched on themselves.
        return search == Search::IncludeInactive || object.m_IsActiveSelf;
    };
    if (scope == Scope::Children && m_Transform) {
        for (const Ref<Transform>& child : m_Transform->Children()) {
            const GameObject& object = *child->GetGameObject();
            if (isSearched(object) && object.Visit(scope, search, visitor, result)) return true;
        }
    } else if (scope == Scope::Parents && m_Transform) {
        for (Ref<Transform> parent = m_Transform->Parent(); parent; parent = parent->Parent()) {
            const GameObject& object = *parent->GetGameObject();
            // Scope::Self keeps the climb from going down into other branches. Unlike the way
            // down, a switched-off parent is passed over and the climb goes on above it.
            if (isSearched(object) && object.Visit(Scope::Self, search, visitor, result)) return true;
        }
    }
    return false;
}

}  // namespace Engine
