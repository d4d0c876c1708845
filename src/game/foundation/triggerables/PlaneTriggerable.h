#pragma once

#include "game/foundation/triggerables/FlyingBossTriggerable.h"

/// Brings in a plane, and lends it the shadow that has crossed the road ahead of it.
class PlaneTriggerable final : public FlyingBossTriggerable {
public:
    static void Describe(Engine::Fields<PlaneTriggerable>& fields);

    void Trigger(Engine::Ref<GameEntity> ge, const Engine::List& parameters) override;

private:
    Engine::Ref<Engine::Transform> m_Renderer;
};
