#pragma once

#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarStats.h"

class BaseFiringComponent;
class CarContext;

/// Sets a previewed hero's gun up, to fire as it does in a run.
class CarPreviewInitializer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CarPreviewInitializer>& fields);

    void Initialize(Engine::Ref<CarContext> carContext, const CarStats& carStats);

private:
    Engine::Ref<BaseFiringComponent> m_FiringComponent;
    Engine::Ref<Engine::Transform> m_LeftCanon;
    Engine::Ref<Engine::Transform> m_RightCanon;
    float m_BulletSpeed = 40;
};
