#pragma once

#include "core/pools/ScenePool.h"
#include "engine/assets/Fields.h"

/// Pools copies of a template. Each gets a GameObjectPoolTag, through which it can return itself.
class GameObjectPool : public Engine::Component, public ScenePool<Engine::GameObject> {
public:
    static void Describe(Engine::Fields<GameObjectPool>& fields);

protected:
    void Awake() override;
    void Update() override { UpdateTemporalFillTimer(); }

private:
    Engine::Ref<Engine::GameObject> MakeInstance();
    void AddTag(Engine::Ref<Engine::GameObject> instance);
};

class GameObjectPoolTag final : public Engine::Component {
public:
    GameObjectPoolTag() : Component(Passive{}) {}

    Engine::Ref<GameObjectPool> GetPool() const { return m_Pool; }
    void SetPool(Engine::Ref<GameObjectPool> pool) { m_Pool = pool; }

    /// Returns this object to its pool, if that still exists.
    void Release();

private:
    Engine::Ref<GameObjectPool> m_Pool;
};
