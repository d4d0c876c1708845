/*
 * Declares what a Context drives: OnBegin, then the two updates in each unpaused frame, and OnEnd
 * when another state takes over. The context polls IsDone and then asks GetNextStateId where to
 * go.
 */
#pragma once

#include "core/observer/SubjectObserver.h"
#include "core/states/TypeSafeEnum.h"
#include "engine/base/Event.h"

// Context.h includes this header, so the class can only be declared here.
class Context;

/// One state of a Context's machine. It leaves by setting IsDone.
class State : public SubjectObserver {
public:
    static void Describe(Engine::Fields<State>& fields);

    virtual Engine::Ref<Context> CurrentContext() const { return m_CurrentContext; }
    virtual void SetCurrentContext(Engine::Ref<Context> context) { m_CurrentContext = context; }
    virtual void AssignContext(Engine::Ref<Context> context) { m_CurrentContext = context; }

    virtual void OnBegin();
    virtual void OnEnd();
    virtual void UpdateState() {}
    virtual void LateUpdateState() {}
    // An override can choose the successor at run time.
    virtual TypeSafeEnum GetNextStateId() { return m_NextStateID; }

    bool IsRunning() const { return m_IsRunning; }
    bool IsDone() const { return m_IsDone; }
    // The context acts on it in its next unpaused Update. OnBegin clears it after raising
    // m_OnStateBegin, so a value set by a handler there is lost.
    void SetIsDone(bool isDone) { m_IsDone = isDone; }
    const TypeSafeEnum& StateId() const { return m_StateId; }
    void SetStateId(TypeSafeEnum id) { m_StateId = std::move(id); }
    const TypeSafeEnum& NextStateID() const { return m_NextStateID; }
    void SetNextStateID(TypeSafeEnum id) { m_NextStateID = std::move(id); }

    /// Raised at the next end, and then cleared.
    Engine::Event<> OnStateDone;

protected:
    State() = default;

    // Unlike OnStateDone, it keeps its handlers from one begin to the next.
    Engine::Event<Engine::Ref<State>> m_OnStateBegin;
    bool m_IsRunning = false;
    bool m_IsDone = false;
    Engine::Ref<Context> m_CurrentContext;
    TypeSafeEnum m_NextStateID;

private:
    TypeSafeEnum m_StateId;
};
