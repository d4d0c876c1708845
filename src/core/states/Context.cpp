/*
 * Runs one State at a time. Awake gives the states their context, SetCurrentState ends one and
 * begins another, and the two updates drive the current one.
 */
#include "core/states/Context.h"

#include "core/pausing/PauseManager.h"
#include "engine/assets/Fields.h"

using namespace Engine;

ENGINE_CLASS(Context, SubjectObserver);

void Context::Describe(Fields<Context>& fields) {
    fields.Optional("m_States", &Context::m_States);
}

void Context::SetCurrentState(TypeSafeEnum stateId) {
    if (m_CurrentState) m_CurrentState->OnEnd();
    // An idle machine has no state to record, so the previous identifier stays.
    if (m_CurrentState) m_PreviousStateId = m_CurrentState->StateId();
    m_CurrentState = GetState(stateId);
    if (m_CurrentState) m_CurrentState->OnBegin();
}

void Context::AssignContextToAllStates() {
    std::erase(m_States, nullptr);
    // Looping over a copy lets a state change m_States while it is assigned.
    for (const Ref<State>& state : std::vector(m_States)) state->AssignContext(this);
}

Ref<State> Context::GetState(const TypeSafeEnum& stateId) const {
    for (const Ref<State>& state : m_States) {
        if (state && state->StateId() == stateId) return state;
    }
    return nullptr;
}

void Context::Update() {
    if (!m_CurrentState || PauseManager::Instance()->IsPaused()) return;
    if (m_CurrentState->IsDone()) SetCurrentState(m_CurrentState->GetNextStateId());
    // Checked again because the switch may have found no state; a new one gets its first update in
    // this same frame.
    if (m_CurrentState) m_CurrentState->UpdateState();
}

void Context::LateUpdate() {
    if (m_CurrentState && !PauseManager::Instance()->IsPaused()) m_CurrentState->LateUpdateState();
}
