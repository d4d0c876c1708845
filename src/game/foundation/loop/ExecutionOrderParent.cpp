/*
 * Hands the ordered list to the controllers below it and keeps the application-wide flag that
 * opens their per-frame phases. The flag starts closed, so no such phase runs until
 * SetIsGameSceneRunning opens it.
 */
#include "game/foundation/loop/ExecutionOrderParent.h"

#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"

ENGINE_CLASS(ExecutionOrderParent, Engine::Component);

namespace {

struct RunGate {
    bool isGameSceneRunning = false;
};

}  // namespace

void ExecutionOrderParent::Describe(Engine::Fields<ExecutionOrderParent>& fields) {
    fields.Optional("m_Behaviors", &ExecutionOrderParent::m_Behaviors);
}

bool ExecutionOrderParent::IsGameSceneRunning() {
    return Engine::AppState<RunGate>().isGameSceneRunning;
}

void ExecutionOrderParent::SetIsGameSceneRunning(bool isRunning) {
    Engine::AppState<RunGate>().isGameSceneRunning = isRunning;
}

void ExecutionOrderParent::OnAfterLoad() {
    BehaviorsChanged();
}

void ExecutionOrderParent::OnValidate() {
    for (std::size_t i = 0; i < m_Behaviors.size(); ++i) {
        if (!m_Behaviors[i].As<IOrderableExecution>()) {
            Engine::Log::Error("Entry {} of the ordered list on '{}' has no ordered steps.", i, Name());
        }
    }
}

// Passes on only the difference from the previous list: going from A, B, C to A, C, D removes B
// and appends D. On the first call nothing is removed. Controllers keep known entries in place, so
// a mere reordering does not reach them.
void ExecutionOrderParent::BehaviorsChanged() {
    ExecutionOrderController::Behaviors removed = m_PreviousBehaviors;
    std::erase_if(removed, [this](const auto& behavior) { return std::ranges::count(m_Behaviors, behavior) > 0; });

    for (const auto& controller : GetComponentsInChildren<ExecutionOrderController>()) {
        controller->AddBehaviors(m_Behaviors);
        controller->RemoveBehaviors(removed);
    }
    m_PreviousBehaviors = m_Behaviors;
}
