#pragma once

#include "core/logging/Detavix.h"
#include "core/pools/ScenePool.h"
#include "engine/base/TypeName.h"

/// On a template: how many copies its pool should at least be filled with.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual int StartingPoolSize() const = 0;
};

/// Pools copies of a template by their component T. Its owner calls Init once and Update each frame.
template <class T>
class ComponentPool : public Engine::Tracked, public ScenePool<T> {
public:
    static constexpr std::string_view HEALTH_BAR_POOL_TAG = "HEALTH_BAR_POOL";

    explicit ComponentPool(Engine::Ref<Engine::GameObject> parent) : m_Parent(parent) {}
    ComponentPool(const ComponentPool&) = delete;
    ComponentPool& operator=(const ComponentPool&) = delete;

    virtual void Init() { this->Open(this, {this, &ComponentPool::MakeInstance}, Engine::TypeName<T>(), m_Parent); }
    virtual void Update() { this->UpdateTemporalFillTimer(); }

    void Fill(int count) {
        const Engine::Ref<Engine::GameObject> prefab = this->Prefab();
        const Engine::Ref<IPoolable> poolable = prefab ? prefab->GetComponent<IPoolable>() : nullptr;
        ScenePool<T>::Fill(poolable ? std::max(count, poolable->StartingPoolSize()) : count);
    }

private:
    Engine::Ref<T> MakeInstance() {
        if (this->Prefab()) return PoolContainer::Clone(this->Prefab())->template GetComponent<T>();
        Detavix::LogError(HEALTH_BAR_POOL_TAG, "No prefab was provided to create the pool.");
        return nullptr;
    }

    Engine::Ref<Engine::GameObject> m_Parent;
};
