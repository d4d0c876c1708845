#include "game/foundation/loop/PhysicsUpdateController.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Time.h"
#include "game/foundation/loop/ExecutionOrderParent.h"

ENGINE_CLASS(PhysicsUpdateController, ExecutionOrderController);

namespace {

/// A reloaded run scene may wake before the old one is gone, which must then leave the switches alone.
struct SteppingOwner {
    Engine::Ref<PhysicsUpdateController> controller;
};

void SetAutomaticStepping(bool isAutomatic) {
    Engine::Physics2D::SetAutoSimulation(isAutomatic);
    Engine::Physics2D::SetAutoSyncTransforms(isAutomatic);
    Engine::Tweens::SetDefaultUpdate(isAutomatic ? Engine::TweenUpdate::Normal : Engine::TweenUpdate::Manual);
    // The run's own tweens go with its objects. Those still running belong to the menus that loaded beside it, and
    // nothing steps manual tweens once the run has gone.
    if (isAutomatic) Engine::Tweens::MoveUpdate(Engine::TweenUpdate::Manual, Engine::TweenUpdate::Normal);
}

}  // namespace

void PhysicsUpdateController::RegisterBehaviour(Engine::Ref<Engine::Component> behaviour) {
    m_UpdateList.push_back({behaviour, behaviour.As<IPhysicsUpdate>()});
}

void PhysicsUpdateController::UnregisterBehaviour(Engine::Ref<Engine::Component> behaviour) {
    const auto entry = std::ranges::find(m_UpdateList, behaviour, &Listener::component);
    if (entry != m_UpdateList.end()) m_UpdateList.erase(entry);
}

void PhysicsUpdateController::OnAwake() {
    Engine::AppState<SteppingOwner>().controller = this;
    SetAutomaticStepping(false);
}

void PhysicsUpdateController::OnDestroy() {
    if (Engine::AppState<SteppingOwner>().controller == this) SetAutomaticStepping(true);
}

void PhysicsUpdateController::OnUpdate() {
    if (!ExecutionOrderParent::IsGameSceneRunning()) return;

    const float deltaTime = Engine::Time::DeltaTime();
    if (Engine::Time::Scale() == 0.0f && deltaTime == 0.0f) {
        // Tweens on unscaled time keep moving while the game stands still.
        Engine::Tweens::ManualUpdate(0.0f, Engine::Time::UnscaledDeltaTime());
        return;
    }

    DispatchToEnabled(&IOrderableExecution::OnPhysicsUpdate);
    StepListeners();
    Engine::Tweens::ManualUpdate(deltaTime, Engine::Time::UnscaledDeltaTime());
    Engine::Physics2D::SyncTransforms();
    Simulate(deltaTime);
    DispatchToEnabled(&IOrderableExecution::OnLatePhysicsUpdate);
}

void PhysicsUpdateController::StepListeners() {
    for (std::size_t i = 0; i < m_UpdateList.size(); ++i) {
        const auto [component, steps] = m_UpdateList[i];
        if (steps && component->GetGameObject()->IsActiveSelf() && component->IsEnabled()) steps->OnPhysicsUpdate();
    }
}

void PhysicsUpdateController::Simulate(float seconds) {
    while (seconds > 0.0f) {
        m_FixedDeltaTime = std::min(seconds, Engine::Time::FixedDeltaTime());
        seconds -= m_FixedDeltaTime;
        Engine::Physics2D::Simulate(m_FixedDeltaTime);
    }
}
