#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Keeps its object where an anchor is.
class LockPositionToAnchor final : public Engine::Component {
public:
    static void Describe(Engine::Fields<LockPositionToAnchor>& fields);

private:
    void LateUpdate() override;

    Engine::Ref<Engine::Transform> m_Anchor;
};

/// Keeps its object at one place in the world, wherever its parent goes.
class LockWorldPosition final : public Engine::Component {
public:
    static void Describe(Engine::Fields<LockWorldPosition>& fields);

private:
    void Update() override;

    Engine::Vector3 m_InitialPosition{0.0f};
};
