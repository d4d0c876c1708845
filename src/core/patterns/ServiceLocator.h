#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/base/AppState.h"
#include "engine/base/Ref.h"

namespace Tavix::Core {

namespace Patterns {

/// Services by their interface. Each is a component or an Engine::Tracked.
class ServiceLocator {
public:
    /// Empty for a type that was never set, and once its service has been destroyed.
    template <class T>
    Engine::Ref<T> Get() const {
        return Get(typeid(T)).template As<T>();
    }
    /// For a service that lives elsewhere. An empty reference removes the registration.
    template <class T>
    void Set(std::type_identity_t<Engine::Ref<T>> service) {
        Set(typeid(T), service.template As<Engine::Tracked>(), nullptr);
    }
    /// For a service that the locator is to keep alive.
    template <class T, class Service>
    void Set(std::shared_ptr<Service> service) {
        Set(typeid(T), Engine::Ref<T>(service.get()).template As<Engine::Tracked>(), service);
    }
    void Clear() { m_Services.clear(); }

private:
    struct Entry {
        Engine::Ref<Engine::Tracked> service;
        std::shared_ptr<void> keptAlive;
    };

    Engine::Ref<Engine::Tracked> Get(std::type_index type) const;
    void Set(std::type_index type, Engine::Ref<Engine::Tracked> service, std::shared_ptr<void> keptAlive);

    std::unordered_map<std::type_index, Entry> m_Services;
};

}  // namespace Patterns

/// The application's services, which their modules' initializers register.
class CoreServices {
public:
    template <class T>
    static Engine::Ref<T> Get() {
        return Services().Get<T>();
    }
    template <class T, class Service>
    static void Set(Service service) {
        Services().Set<T>(std::move(service));
    }

private:
    static Patterns::ServiceLocator& Services() { return Engine::AppState<Patterns::ServiceLocator>(); }
};

}  // namespace Tavix::Core
