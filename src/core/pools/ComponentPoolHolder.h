#pragma once

#include <memory>

#include "core/pools/ComponentPool.h"

/// Gives component pools a place in the scene.
class ComponentPoolHolder final : public Engine::Component {
public:
    ComponentPoolHolder() : Component(Passive{}) {}

    /// A pool that is ready for use, and keeps its idle instances below this object.
    template <class T>
    std::shared_ptr<ComponentPool<T>> Init() {
        const auto pool = std::make_shared<ComponentPool<T>>(GetGameObject());
        pool->Init();
        return pool;
    }
};
