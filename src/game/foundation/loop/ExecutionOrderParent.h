#pragma once

#include "game/foundation/loop/ExecutionOrderController.h"

/// Holds the run's central objects in the order of their steps. As the scene loads, before anything wakes, it hands
/// that list to the controllers on and below its object, one for each phase of the frame.
class ExecutionOrderParent final : public Engine::Component {
public:
    ExecutionOrderParent() : Component(Passive{}) {}

    static void Describe(Engine::Fields<ExecutionOrderParent>& fields);

    /// The gate of every per-frame phase: open from the moment the game scene has loaded until it closes.
    static bool IsGameSceneRunning();
    static void SetIsGameSceneRunning(bool isRunning);

    void OnAfterLoad() override;
    void OnValidate() override;

private:
    void BehaviorsChanged();

    ExecutionOrderController::Behaviors m_Behaviors;
    ExecutionOrderController::Behaviors m_PreviousBehaviors;
};
