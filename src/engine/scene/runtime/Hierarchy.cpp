/*
 * Creates objects, links them into trees and scenes, and spreads changes of activity to their
 * components. Move keeps a transform's parent, its sibling list and the scene of its whole subtree
 * in step, but does not refresh activity. Introduce does that afterwards, so callers can finish
 * building or placing an object before its components react.
 */
#include "engine/scene/runtime/Hierarchy.h"

#include "engine/assets/fields/ClassInfo.h"
#include "engine/base/AppState.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/runtime/Lifetimes.h"

namespace Engine {
namespace {

/// The components whose objects changed activity. Changes nest, so each works on its own stretch at the end.
struct Affected {
    std::vector<Ref<Component>> components;
};

}  // namespace

Ref<GameObject> Hierarchy::MakeObject(std::string name, Ref<Transform> parent, Ref<Scene> scene) {
    GameObject& object = AppState<Lifetimes>().Keep(std::unique_ptr<GameObject>(new GameObject));
    object.SetName(std::move(name));
    auto transform = std::make_unique<Transform>();
    // Set before Attach, which copies it into the component; that is how a transform also comes to
    // refer to itself.
    object.m_Transform = transform.get();
    Attach(object, std::move(transform));
    Move(*object.m_Transform, parent, scene);
    return &object;
}

Ref<Component> Hierarchy::Attach(GameObject& object, std::unique_ptr<Component> component) {
    component->m_GameObject = &object;
    component->m_Transform = object.m_Transform;
    return object.m_Components.emplace_back(std::move(component)).get();
}

// Adds what the component requires, and in turn what that requires, and returns the additions with
// the deepest needs first. Each one is attached before the recursion, so two types that require
// each other do not loop.
std::vector<Ref<Component>> Hierarchy::AttachRequired(Component& component) {
    std::vector<Ref<Component>> added;
    auto& siblings = component.m_GameObject->m_Components;
    for (const std::type_info* type : ClassInfo::Of(component).AllFields().Requirements()) {
        const auto fits = [&](const auto& sibling) { return DerivesFrom(typeid(*sibling.get()), *type); };
        if (std::ranges::any_of(siblings, fits)) continue;
        const Ref<Component> required = Attach(*component.m_GameObject, ClassInfo::Of(*type).Make<Component>());
        // Moves the new component from the end to just before the one that needs it: with A
        // requiring R, the list T A B R becomes T R A B.
        std::rotate(std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get), siblings.end() - 1,
                    siblings.end());
        for (const Ref<Component>& each : AttachRequired(*required)) added.push_back(each);
        added.push_back(required);
    }
    return added;
}

void Hierarchy::Introduce(GameObject& object) {
    // Read first, since components that react to the refresh may move or destroy the object.
    const Ref<Transform> parent = object.m_Transform->Parent();
    RefreshActivity(object);
    if (parent) Notifications::ChildrenChanged(*parent->GetGameObject());
}

void Hierarchy::Introduce(std::span<const Ref<GameObject>> roots) {
    Refresh(roots);
}

// The order matters. Unlink needs the old parent and scene to find the old list, and the last line
// needs the new ones. A given parent decides the scene, whatever was passed for it.
void Hierarchy::Move(Transform& transform, Ref<Transform> parent, Ref<Scene> scene) {
    Unlink(transform);
    transform.m_Parent = parent;
    transform.MarkStale();
    SetScene(*transform.GetGameObject(), parent ? parent->GetGameObject()->m_Scene : scene);
    if (auto* siblings = SiblingsOf(transform)) siblings->push_back(&transform);
}

void Hierarchy::Unlink(Transform& transform) {
    if (auto* siblings = SiblingsOf(transform)) std::erase(*siblings, Ref(&transform));
    transform.m_Parent = nullptr;
}

// Null for a transform with neither parent nor scene, which is then in no list.
std::vector<Ref<Transform>>* Hierarchy::SiblingsOf(const Transform& transform) {
    if (transform.m_Parent) return &transform.m_Parent->m_Children;
    const Ref<Scene> scene = transform.GetGameObject()->m_Scene;
    return scene ? &scene->m_Roots : nullptr;
}

void Hierarchy::SetScene(GameObject& object, Ref<Scene> scene) {
    // A subtree shares one scene, so an equal scene here means there is nothing to change below.
    if (object.m_Scene == scene) return;
    object.m_Scene = scene;
    for (const Ref<Transform>& child : object.m_Transform->m_Children) SetScene(*child->GetGameObject(), scene);
}

void Hierarchy::RefreshActivity(GameObject& object) {
    const Ref<GameObject> ref = &object;
    Refresh({&ref, 1});
}

void Hierarchy::Refresh(std::span<const Ref<GameObject>> objects) {
    std::vector<Ref<Component>>& affected = AppState<Affected>().components;
    // Component code can lead to another Refresh while this one runs. If 3 entries are in use, the
    // inner call starts at 3 and cuts the list back to 3 when done. Indexes stay valid when the
    // inner call makes the vector reallocate; iterators would not.
    const size_t first = affected.size();
    for (const Ref<GameObject>& object : objects) {
        if (!object) continue;
        const Ref<Transform> parent = object->m_Transform->Parent();
        // A root counts as having an active parent only while it is in a scene.
        SpreadActivity(*object, parent ? parent->GetGameObject()->m_IsActiveInHierarchy : bool(object->m_Scene),
                       affected);
    }
    // Starts once the activity flags of all given objects are settled, so no component reacts to a
    // half-updated tree. An earlier reaction may have destroyed a later component, hence the test.
    for (size_t i = first; i < affected.size(); ++i) {
        if (Component* component = affected[i].Get()) component->RefreshState();
    }
    affected.resize(first);
}

void Hierarchy::SpreadActivity(GameObject& object, bool isParentActive, std::vector<Ref<Component>>& affected) {
    const bool isActive = isParentActive && object.m_IsActiveSelf;
    // If this object's state stays the same, nothing below can change through it, so the walk
    // ends. Activating a child of an inactive parent stops here.
    if (isActive == std::exchange(object.m_IsActiveInHierarchy, isActive)) return;
    for (const auto& component : object.m_Components) affected.emplace_back(component.get());
    for (const Ref<Transform>& child : object.m_Transform->m_Children) {
        SpreadActivity(*child->GetGameObject(), isActive, affected);
    }
}

}  // namespace Engine
