#pragma once

#include "core/pools/Pool.h"
#include "core/pools/PoolContainer.h"
#include "core/time/Timer.h"
#include "engine/scene/Component.h"

/// What the pools of scene objects and of components share. An instance lies switched off below the pool's container
/// while idle, and is an active root of the scene while in use.
template <class T>
class ScenePool : public Pool<Engine::Ref<T>> {
public:
    using Instance = Engine::Ref<T>;

    Engine::Ref<Engine::GameObject> Prefab() const { return m_Prefab; }
    void SetPrefab(Engine::Ref<Engine::GameObject> prefab) { m_Prefab = prefab; }

    std::string ContainerName() const { return m_Container.Name(); }
    std::string GetContainerName() const { return ContainerName(); }
    void SetContainerName(std::string name) { m_Container.SetName(std::move(name)); }

    /// Makes one instance each `interval` scaled seconds until `count` have been made in all. The target never falls.
    void TemporalFill(int count, float interval) {
        m_TemporalFillTargetCount = std::max(m_TemporalFillTargetCount, count);
        m_TemporalFillTimer.Start(interval);
    }

    void UpdateTemporalFillTimer() { m_TemporalFillTimer.Update(); }

    /// Destroys the idle instances.
    void Clear() {
        while (this->CountInactive() > 0) Engine::Destroy(ObjectOf(this->Get()));
    }

protected:
    /// `owner` is the derived pool, whose lifetime the handlers share.
    void Open(const Engine::Tracked* owner, Engine::Callback<Instance()> factory, std::string containerName,
              Engine::Ref<Engine::GameObject> parent) {
        m_TemporalFillTimer.m_OnDone.Add(owner, [this] { OnTemporalFillStep(); });
        m_Container.Create(std::move(containerName), parent);
        this->SetFactory(std::move(factory));

        const Engine::Action<Instance> store(owner, [this](Instance each) { m_Container.Store(ObjectOf(each)); });
        this->ActionOnCreate.Add(store);
        this->ActionOnRelease.Add(store);
        this->ActionOnGet.Add(owner, [this](Instance each) { m_Container.TakeOut(ObjectOf(each)); });
    }

    Engine::Ref<Engine::GameObject> m_Prefab;

private:
    static Engine::Ref<Engine::GameObject> ObjectOf(const Instance& instance) {
        if constexpr (std::is_same_v<T, Engine::GameObject>) {
            return instance;
        } else {
            return instance ? instance->GetGameObject() : nullptr;
        }
    }

    void OnTemporalFillStep() {
        this->Create();
        if (this->CountAll() < m_TemporalFillTargetCount) m_TemporalFillTimer.Restart();
    }

    PoolContainer m_Container;
    Timer m_TemporalFillTimer;
    int m_TemporalFillTargetCount = 0;
};
