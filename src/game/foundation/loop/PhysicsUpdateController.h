#pragma once

#include <vector>

#include "game/foundation/loop/ExecutionOrderController.h"
#include "game/foundation/loop/IPhysicsUpdate.h"

/// Takes 2D physics and tweens over for the length of a run, so that movement, simulation and contact handling come
/// in one fixed order in every frame. It must itself stand in the ordered list, or nothing moves.
class PhysicsUpdateController final : public ExecutionOrderController, public IOrderableExecution {
public:
    PhysicsUpdateController() : ExecutionOrderController(eFunctionType::PHYSICS_UPDATE) {}

    /// The component is stepped once for each time it is registered, while it is enabled and its own object active.
    /// Both may be called from inside a step.
    void RegisterBehaviour(Engine::Ref<Engine::Component> behaviour);
    void UnregisterBehaviour(Engine::Ref<Engine::Component> behaviour);

    /// The length of the sub-step in progress, or of the last one.
    float FixedDeltaTime() const { return m_FixedDeltaTime; }

    bool RunsWhileDisabled() const override { return true; }
    void OnAwake() override;
    void OnUpdate() override;

private:
    struct Listener {
        Engine::Ref<Engine::Component> component;
        Engine::Ref<IPhysicsUpdate> steps;
    };

    void OnDestroy() override;
    void StepListeners();
    void Simulate(float seconds);

    std::vector<Listener> m_UpdateList;
    float m_FixedDeltaTime = 0.0f;
};
