/*
 * Supplies a scene pool with copies of its prefab, and marks each with a tag that leads back to
 * the pool.
 */
#include "core/pools/GameObjectPool.h"

using Engine::GameObject;
using Engine::Ref;

ENGINE_CLASS(GameObjectPool, Engine::Component);
ENGINE_CLASS(GameObjectPoolTag, Engine::Component);

void GameObjectPool::Describe(Engine::Fields<GameObjectPool>& fields) {
    fields.Optional("m_Prefab", &GameObjectPool::m_Prefab);
}

void GameObjectPool::Awake() {
    // Comes before Open is given the factory, so that instances made with it find the handler in
    // place.
    ActionOnCreate.Add(this, &GameObjectPool::AddTag);
    Open(this, {this, &GameObjectPool::MakeInstance}, "GameObjectPool", GetGameObject());
}

Ref<GameObject> GameObjectPool::MakeInstance() {
    // Without a prefab it makes a plain object, so AddTag still has something to tag.
    return m_Prefab ? PoolContainer::Clone(m_Prefab) : GameObject::Create("GameObject");
}

void GameObjectPool::AddTag(Ref<GameObject> instance) {
    instance->GetOrAddComponent<GameObjectPoolTag>()->SetPool(this);
}

void GameObjectPoolTag::Release() {
    if (m_Pool) m_Pool->Release(GetGameObject());
}
