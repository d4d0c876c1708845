#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// How run objects find the run's central objects. It must wake before them, so it comes first in the run scene.
class InGameServiceLocator final : public Engine::Component {
public:
    InGameServiceLocator() : Component(Passive{}) {}

    static void Describe(Engine::Fields<InGameServiceLocator>& fields);

    /// Empty outside the run scene.
    static Engine::Ref<InGameServiceLocator> Instance();
    /// Ask this before using the locator while being torn down.
    static bool IsInstanceNull() { return !Instance(); }

    /// The first service that is a T, or none. It searches each time, so keep the answer.
    template <class T>
    Engine::Ref<T> GetService() const {
        for (const Engine::Ref<Component>& service : m_Services) {
            if (const Engine::Ref<T> match = service.As<T>()) return match;
        }
        return nullptr;
    }

    /// The same from the present run's locator, or none outside a run.
    template <class T>
    static Engine::Ref<T> Find() {
        return IsInstanceNull() ? nullptr : Instance()->GetService<T>();
    }

private:
    void Awake() override;
    void OnDestroy() override;

    std::vector<Engine::Ref<Engine::Component>> m_Services;
};
