#pragma once

#include <span>

#include "engine/scene/SceneManager.h"

namespace Engine {

/// Keeps parents, scenes and activity consistent. Making a tree has two halves, so that all its fields are set before
/// any of it wakes: MakeObject and Attach, then Introduce.
class Hierarchy {
public:
    /// Below `parent`, or else a root of `scene`; with neither, a template. It is not active yet.
    static Ref<GameObject> MakeObject(std::string name, Ref<Transform> parent, Ref<Scene> scene);
    static Ref<Component> Attach(GameObject& object, std::unique_ptr<Component> component);
    /// Attaches, ahead of it, the components that this one requires and its object lacks. Gives those.
    static std::vector<Ref<Component>> AttachRequired(Component& component);
    /// Sets the object's own flag without waking it.
    static void PresetActive(GameObject& object, bool isActive) { object.m_IsActiveSelf = isActive; }
    static void Introduce(GameObject& object);
    static void Introduce(std::span<const Ref<GameObject>> roots);

    /// Leaves the local placement as it is, and does not yet tell anyone.
    static void Move(Transform& transform, Ref<Transform> parent, Ref<Scene> scene);
    static void Unlink(Transform& transform);
    static std::vector<Ref<Transform>>* SiblingsOf(const Transform& transform);

    static void RefreshActivity(GameObject& object);

private:
    static void SetScene(GameObject& object, Ref<Scene> scene);
    static void SpreadActivity(GameObject& object, bool isParentActive, std::vector<Ref<Component>>& affected);
    static void Refresh(std::span<const Ref<GameObject>> objects);
};

}  // namespace Engine
