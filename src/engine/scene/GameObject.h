#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class Component;
class Scene;
class Transform;

namespace Detail {
template <class T>
struct FrameSteps;  // in Component.h
}  // namespace Detail

/// Whether a search also looks at objects that are switched off. The object that it starts from is always looked at.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene: a name, a transform and components.
class GameObject final : public Object {
public:
    ~GameObject() override;

    /// An active, empty object: below `parent` at its origin and on its layer, or else a root of the active scene.
    static Ref<GameObject> Create(std::string name = "New Game Object", Ref<Transform> parent = nullptr);
    /// The first active object of that name, or at the end of that "Parent/Child" path, in any scene.
    static Ref<GameObject> Find(std::string_view nameOrPath);
    static Ref<GameObject> FindWithTag(std::string_view tag);

    Ref<Transform> GetTransform() const { return m_Transform; }
    Ref<Scene> GetScene() const { return m_Scene; }
    /// A template lies in no scene and never wakes.
    bool IsTemplate() const { return !m_Scene; }

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    /// Wakes, enables or disables the components here and below before it returns.
    void SetActive(bool isActive);

    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    void SetLayerRecursively(int layer);
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }

    /// On an active object the component is awake and enabled by the time this returns.
    template <class T>
    Ref<T> AddComponent() {
        T* component = new T();
        Detail::FrameSteps<T>::Note(*component);
        const Ref<T> added = component;
        AddComponent(std::unique_ptr<Component>(component));
        return added;
    }
    Ref<Component> AddComponent(std::unique_ptr<Component> component);
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// T is a class or an interface. Searches run depth first in the children's order, starting with this object.
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Scope::Self, Search::IncludeInactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return First<T>(Scope::Children, search);
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::IncludeInactive) const {
        return First<T>(Scope::Parents, search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Scope::Self, Search::IncludeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return All<T>(Scope::Children, search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Search search = Search::IncludeInactive) const {
        return All<T>(Scope::Parents, search);
    }

    /// The transform is component 0. Walk by index where a callback may add or remove components.
    size_t ComponentCount() const { return m_Components.size(); }
    Ref<Component> ComponentAt(size_t index) const;

    /// Calls the method that Fields::Method described under that name on each component of this object, if it is
    /// active. False when none has it.
    bool SendMessage(std::string_view method);
    bool SendMessage(std::string_view method, const Value& argument);

private:
    friend class Component;
    friend class Hierarchy;
    friend class Lifetimes;

    enum class Scope { Self, Children, Parents };
    /// Returns true to end the search.
    using Visitor = bool (*)(Component& component, void* result);

    GameObject();

    bool Visit(Scope scope, Search search, Visitor visitor, void* result) const;

    template <class T>
    Ref<T> First(Scope scope, Search search) const {
        T* found = nullptr;
        const Visitor take = [](Component& component, void* result) {
            return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
        };
        Visit(scope, search, take, &found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Scope scope, Search search) const {
        std::vector<Ref<T>> found;
        const Visitor collect = [](Component& component, void* result) {
            if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
            return false;
        };
        Visit(scope, search, collect, &found);
        return found;
    }

    std::vector<std::unique_ptr<Component>> m_Components;
    Ref<Transform> m_Transform;
    Ref<Scene> m_Scene;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_IsActiveSelf = true;
    bool m_IsActiveInHierarchy = false;
};

}  // namespace Engine
