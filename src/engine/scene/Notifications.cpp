/*
 * Passes engine events on to components, either those of one object or all that FindObjectsOfType
 * gives. Both ways skip components that are not awake and guard each call, so one that throws does
 * not keep the next from being told.
 */
#include "engine/scene/Notifications.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace Engine {

template <class Step>
void Notifications::ToObject(GameObject& object, Step step) {
    // Starts at 1 to leave out the transform. The count is read anew each round, as a step may add
    // or remove components.
    for (size_t i = 1; i < object.ComponentCount(); ++i) {
        const Ref<Component> component = object.ComponentAt(i);
        if (component && component->m_IsAwake) Guarded([&] { step(*component); });
    }
}

template <class Step>
void Notifications::ToEveryone(Step step) {
    for (const Ref<Component>& component : FindObjectsOfType<Component>()) {
        if (component && component->m_IsAwake) Guarded([&] { step(*component); });
    }
}

void Notifications::VisibilityChanged(GameObject& object, bool isVisible) {
    ToObject(object, [&](Component& each) { isVisible ? each.OnBecameVisible() : each.OnBecameInvisible(); });
}

void Notifications::ParentChanged(GameObject& object) {
    // An inactive object ends the descent, so nothing below it is told either.
    if (!object.IsActiveInHierarchy()) return;
    ToObject(object, [](Component& each) { each.OnTransformParentChanged(); });
    const Ref<Transform> transform = object.GetTransform();
    // The transform and its child count are checked each round, since a step may destroy the
    // object or move its children.
    for (int i = 0; transform && i < transform->ChildCount(); ++i) ParentChanged(*transform->Child(i)->GetGameObject());
}

void Notifications::ChildrenChanged(GameObject& object) {
    if (object.IsActiveInHierarchy()) ToObject(object, [](Component& each) { each.OnTransformChildrenChanged(); });
}

void Notifications::ApplicationPaused(bool isPaused) {
    ToEveryone([&](Component& each) { each.OnApplicationPause(isPaused); });
}

void Notifications::ApplicationFocused(bool hasFocus) {
    ToEveryone([&](Component& each) { each.OnApplicationFocus(hasFocus); });
}

void Notifications::ApplicationQuitting() {
    ToEveryone([](Component& each) { each.OnApplicationQuit(); });
}

}  // namespace Engine
