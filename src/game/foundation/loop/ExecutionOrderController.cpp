/*
 * Passes one engine callback on to a list of components in a fixed order. Each callback names its
 * phase and the dispatchers return unless that equals m_FunctionType, so a controller serves a
 * single phase. AWAKE and START reach every ordered entry, while the per-frame phases also need
 * the run gate open and the entry enabled or marked to run while disabled.
 */
#include "game/foundation/loop/ExecutionOrderController.h"

#include "engine/assets/Fields.h"
#include "engine/scene/FrameLoop.h"
#include "game/foundation/loop/ExecutionOrderParent.h"

ENGINE_CLASS(ExecutionOrderController, Engine::Component);

void ExecutionOrderController::Describe(Engine::Fields<ExecutionOrderController>& fields) {
    fields.Optional("m_FunctionType", &ExecutionOrderController::m_FunctionType);
}

// Skips null and repeated entries, also those repeated within addedBehaviors, and appends the rest
// in their given order.
void ExecutionOrderController::AddBehaviors(const Behaviors& addedBehaviors) {
    if (addedBehaviors.empty()) return;
    for (const Engine::Ref<Component>& behavior : addedBehaviors) {
        if (behavior && std::ranges::count(m_Behaviors, behavior) == 0) m_Behaviors.push_back(behavior);
    }
    CacheBehaviours();
}

void ExecutionOrderController::RemoveBehaviors(const Behaviors& removedBehaviors) {
    if (removedBehaviors.empty()) return;
    // Besides the listed entries, this drops those without ordered steps. An empty argument
    // returns earlier and leaves them in.
    std::erase_if(m_Behaviors, [&removedBehaviors](const Engine::Ref<Component>& behavior) {
        return !behavior.As<IOrderableExecution>() || std::ranges::count(removedBehaviors, behavior) > 0;
    });
    CacheBehaviours();
}

void ExecutionOrderController::CacheBehaviours() {
    m_CastedBehaviours.clear();
    for (const Engine::Ref<Component>& behavior : m_Behaviors) {
        // A failed cast is stored as null rather than skipped, or DispatchToEnabled would test the
        // enabled state of the wrong component.
        m_CastedBehaviours.push_back(behavior.As<IOrderableExecution>());
    }
}

void ExecutionOrderController::Awake() {
    DispatchOnce(eFunctionType::AWAKE, &IOrderableExecution::OnAwake);
    if (m_FunctionType == eFunctionType::LATE_FIXED_UPDATE) StartRoutine(LateFixedUpdate());
}

void ExecutionOrderController::Start() {
    DispatchOnce(eFunctionType::START, &IOrderableExecution::OnStart);
}

void ExecutionOrderController::Update() {
    DispatchWhileRunning(eFunctionType::UPDATE, &IOrderableExecution::OnUpdate);
}

void ExecutionOrderController::LateUpdate() {
    DispatchWhileRunning(eFunctionType::LATE_UPDATE, &IOrderableExecution::OnLateUpdate);
}

void ExecutionOrderController::FixedUpdate() {
    DispatchWhileRunning(eFunctionType::FIXED_UPDATE, &IOrderableExecution::OnFixedUpdate);
}

Engine::Routine ExecutionOrderController::LateFixedUpdate() {
    for (;;) {
        co_await Engine::WaitForFixedUpdate();
        // A failing step ends this walk, but must not end the routine.
        Engine::Guarded([this] {
            DispatchWhileRunning(eFunctionType::LATE_FIXED_UPDATE, &IOrderableExecution::OnLateFixedUpdate);
        });
    }
}

void ExecutionOrderController::DispatchOnce(eFunctionType phase, Step step) {
    if (phase != m_FunctionType) return;
    // Walks by index and reads the size anew each time, because a step that adds or removes
    // behaviours rebuilds this list and would invalidate iterators.
    for (std::size_t i = 0; i < m_CastedBehaviours.size(); ++i) {
        if (IOrderableExecution* entry = m_CastedBehaviours[i].Get()) (entry->*step)();
    }
}

void ExecutionOrderController::DispatchWhileRunning(eFunctionType phase, Step step) {
    if (phase == m_FunctionType && ExecutionOrderParent::IsGameSceneRunning()) DispatchToEnabled(step);
}

void ExecutionOrderController::DispatchToEnabled(Step step) {
    for (std::size_t i = 0; i < m_CastedBehaviours.size(); ++i) {
        IOrderableExecution* entry = m_CastedBehaviours[i].Get();
        if (entry && (m_Behaviors[i]->IsEnabled() || entry->RunsWhileDisabled())) (entry->*step)();
    }
}
