#pragma once

#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarStats.h"

class BaseFiringComponent;
class CarContext;

/// Sets a previewed hero's gun up, to fire as it does in a run.
class CarPreviewInitializer final : public Engine::Component {
public:
    /// The world scale at which a parked form's visuals stand: the forms are authored in world units and parked under
    /// an unscaled anchor, so a firing anchor is moved only as far as the visuals are scaled beyond that.
    static constexpr float UI_SCALE = 1.0f;
    static constexpr float BULLET_SPEED_SCALE = 0.5f;

    static void Describe(Engine::Fields<CarPreviewInitializer>& fields);

    void Initialize(Engine::Ref<CarContext> carContext, const CarStats& carStats);

private:
    Engine::Ref<BaseFiringComponent> m_FiringComponent;
    Engine::Ref<Engine::Transform> m_LeftCanon;
    Engine::Ref<Engine::Transform> m_RightCanon;
    float m_BulletSpeed = 40;
    Engine::Ref<CarContext> m_CarContext;
};
