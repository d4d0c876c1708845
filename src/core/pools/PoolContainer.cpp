/*
 * Makes the copies that a pool hands out, and moves instances between an inactive place below the
 * container object and an active one at the scene root.
 */
#include "core/pools/PoolContainer.h"

#include "engine/base/Strings.h"
#include "engine/scene/Instantiate.h"

using Engine::GameObject;
using Engine::Ref;

Ref<GameObject> PoolContainer::Clone(Ref<GameObject> prefab) {
    const Ref<GameObject> clone = Engine::Instantiate(prefab, Engine::Vectors::Zero, Engine::Quaternions::Identity);
    // For example, "Coin(Clone)" becomes "Coin".
    clone->SetName(Engine::Strings::Replace(clone->Name(), CLONE_TAG, ""));
    return clone;
}

void PoolContainer::Create(std::string name, Ref<GameObject> parent) {
    m_Object = GameObject::Create(std::move(name), parent->GetTransform());
}

std::string PoolContainer::Name() const {
    return m_Object ? m_Object->Name() : "";
}

void PoolContainer::SetName(std::string name) {
    // An empty name is ignored, as is a call made before Create.
    if (m_Object && !name.empty()) m_Object->SetName(std::move(name));
}

void PoolContainer::Store(Ref<GameObject> instance) const {
    if (!instance) return;
    // Switched off before the move, so that it does not arrive below the container still active.
    instance->SetActive(false);
    // Without the container, the instance is only switched off and keeps its parent.
    if (m_Object) instance->GetTransform()->SetParent(m_Object->GetTransform(), Engine::Keep::Local);
}

void PoolContainer::TakeOut(Ref<GameObject> instance) const {
    if (!instance) return;
    instance->SetActive(true);
    if (m_Object) instance->GetTransform()->SetParent(nullptr, Engine::Keep::Local);
}
