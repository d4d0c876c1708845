/*
 * Marks a state as running between OnBegin and OnEnd, and raises an event in each.
 */
#include "core/states/State.h"

#include "engine/assets/Fields.h"

ENGINE_CLASS(State, SubjectObserver);

void State::Describe(Engine::Fields<State>& fields) {
    fields.Optional("m_StateId", &State::m_StateId);
    fields.Optional("m_NextStateID", &State::m_NextStateID);
}

void State::OnBegin() {
    m_OnStateBegin(this);
    m_IsRunning = true;
    m_IsDone = false;
}

void State::OnEnd() {
    m_IsRunning = false;
    // Emptied before the raise, so a handler added meanwhile waits for the next end.
    std::exchange(OnStateDone, {}).Raise();
}
