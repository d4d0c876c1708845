#pragma once

#include "core/states/State.h"

/// A state machine. Each frame, unless the game is paused, it replaces a state that is done and updates the current
/// one.
class Context : public SubjectObserver {
public:
    static void Describe(Engine::Fields<Context>& fields);

    /// Ends the current state and begins that one, even if it is the same. An unknown one leaves the machine idle.
    virtual void SetCurrentState(TypeSafeEnum stateId);
    virtual void AssignContextToAllStates();
    virtual Engine::Ref<State> GetState(const TypeSafeEnum& stateId) const;

    Engine::Ref<State> CurrentState() const { return m_CurrentState; }
    const TypeSafeEnum& PreviousStateId() const { return m_PreviousStateId; }

protected:
    void Awake() override { AssignContextToAllStates(); }
    void Update() override;
    void LateUpdate() override;

    std::vector<Engine::Ref<State>> m_States;
    Engine::Ref<State> m_CurrentState;
    TypeSafeEnum m_PreviousStateId;
};
