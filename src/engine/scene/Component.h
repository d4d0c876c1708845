#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Component;

namespace Detail {

enum FrameStep : std::uint8_t { FIXED_UPDATE = 1, UPDATE = 2, LATE_UPDATE = 4, ALL_FRAME_STEPS = 7 };

/// Which of the three frame steps a class of components may override. A step counts as overridden unless the class
/// plainly takes Component's own, empty one: the scheduler then leaves the component out of that step, so that
/// thousands of renderers and the like cost the frame nothing there.
template <class T>
struct FrameSteps {
    static void Note(Component& component);
};

}  // namespace Detail

/// Behaviour on a scene object. An exception from one of its steps is logged, and ends only that step.
class Component : public Object {
public:
    static void Describe(Fields<Component>& fields);

    const std::string& Name() const final { return m_GameObject->Name(); }
    void SetName(std::string name) final { m_GameObject->SetName(std::move(name)); }

    Ref<GameObject> GetGameObject() const { return m_GameObject; }
    /// Null once the object is destroyed.
    Ref<Transform> GetTransform() const { return m_Transform; }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return m_IsRunning; }
    /// True from the beginning of Awake.
    bool IsAwake() const { return m_IsAwake; }

    template <class T>
    Ref<T> GetComponent() const {
        return m_GameObject->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return m_GameObject->GetComponentInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::IncludeInactive) const {
        return m_GameObject->GetComponentInParent<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return m_GameObject->GetComponents<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return m_GameObject->GetComponentsInChildren<T>(search);
    }

    /// The routine ends when this component is destroyed or its object is deactivated; SetEnabled(false) leaves it
    /// running. On an inactive object it does not start, and a warning says so.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// A passive component gets no Start, Update, LateUpdate or FixedUpdate, and costs the frame nothing.
    struct Passive {};

    Component() = default;
    explicit Component(Passive) : m_IsPassive(true) {}

    /// Once, when the object is first active, even if this component is disabled. Authored fields are set.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first of the three steps below. These run in the order in which components were enabled.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. What is destroyed in the same frame can still be read.
    virtual void OnDestroy() {}

    /// These reach the awake components of active objects.
    virtual void OnApplicationPause(bool isPaused) {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationQuit() {}
    /// This object, or one above it, has a new parent.
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    /// The renderer on this object came into, or left, the view of every camera.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    friend class ComponentScheduler;
    template <class T>
    friend struct Detail::FrameSteps;
    friend class GameObject;
    friend class Hierarchy;
    friend class Lifetimes;
    friend class Notifications;

    /// Wakes, enables or disables, to match the flags.
    void RefreshState();

    Ref<GameObject> m_GameObject;
    Ref<Transform> m_Transform;  // the object's, kept here too: drawing reads it for every renderer in every frame
    int m_ScheduleIndex = -1;
    std::uint8_t m_FrameSteps = Detail::ALL_FRAME_STEPS;
    bool m_IsEnabled = true;
    bool m_IsAwake = false;
    bool m_IsRunning = false;
    bool m_HasStarted = false;
    bool m_HasRoutines = false;
    bool m_IsEnding = false;
    bool m_IsPassive = false;
};

namespace Detail {

// Naming an override that is private or protected fails the requirement, and so counts as an override too.
template <class T>
void FrameSteps<T>::Note(Component& component) {
    using Step = void (Component::*)();
    std::uint8_t steps = ALL_FRAME_STEPS;
    if constexpr (requires {
                      { &T::FixedUpdate } -> std::same_as<Step>;
                  })
        steps &= ~FIXED_UPDATE;
    if constexpr (requires {
                      { &T::Update } -> std::same_as<Step>;
                  })
        steps &= ~UPDATE;
    if constexpr (requires {
                      { &T::LateUpdate } -> std::same_as<Step>;
                  })
        steps &= ~LATE_UPDATE;
    component.m_FrameSteps = steps;
}

}  // namespace Detail

}  // namespace Engine
