#pragma once

#include <string>

#include "engine/scene/GameObject.h"

/// The object under which a pool keeps its idle instances.
class PoolContainer {
public:
    static constexpr std::string_view CLONE_TAG = "(Clone)";

    /// A copy of the template at the world's origin, under the template's own name.
    static Engine::Ref<Engine::GameObject> Clone(Engine::Ref<Engine::GameObject> prefab);

    void Create(std::string name, Engine::Ref<Engine::GameObject> parent);

    /// Empty without the object.
    std::string Name() const;
    void SetName(std::string name);

    /// Both keep the instance's local placement, and pass over an empty one.
    void Store(Engine::Ref<Engine::GameObject> instance) const;
    void TakeOut(Engine::Ref<Engine::GameObject> instance) const;

private:
    Engine::Ref<Engine::GameObject> m_Object;
};
