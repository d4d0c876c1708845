/*
 * Turns each `co_await` in a routine into a record of what it waits for. The await_transform
 * overloads write the kind of wait, its first frame and its seconds into the RoutineState, and the
 * RoutineScheduler resumes the routine later. Failures travel through the same state. Handles hold
 * it weakly, so they do nothing once it is gone.
 */
#include "engine/scene/Routine.h"

#include "engine/base/AppState.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Time.h"
#include "engine/scene/runtime/RoutineScheduler.h"

namespace Engine {
namespace {

using Promise = Routine::promise_type;

Promise::Wait BeginWait(RoutineState* state, RoutineState::Wait wait, float seconds = 0.0f) {
    state->wait = wait;
    state->waitingSinceFrame = Time::FrameCount();
    state->secondsLeft = seconds;
    // Not over yet, so the routine suspends even for a wait of zero seconds.
    return {state, false};
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto state = m_State.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const {
    // Only a flag is set and no coroutine frame is destroyed here, so a running routine can stop
    // itself.
    if (const auto state = m_State.lock()) state->isStopped = true;
}

void RoutineHandle::SetPaused(bool isPaused) const {
    if (const auto state = m_State.lock()) state->isPaused = isPaused;
}

void Promise::Wait::await_resume() const {
    // The failure is taken out of the state before it is rethrown, so a routine that catches it
    // does not meet it again at its next wait.
    if (state->failure) std::rethrow_exception(std::exchange(state->failure, nullptr));
}

void Promise::unhandled_exception() {
    m_State->failure = std::current_exception();
}

Promise::Wait Promise::await_transform(WaitForNextFrame) {
    return BeginWait(m_State, RoutineState::Wait::Frame);
}

Promise::Wait Promise::await_transform(WaitForEndOfFrame) {
    return BeginWait(m_State, RoutineState::Wait::EndOfFrame);
}

Promise::Wait Promise::await_transform(WaitForFixedUpdate) {
    return BeginWait(m_State, RoutineState::Wait::FixedUpdate);
}

Promise::Wait Promise::await_transform(WaitForSeconds wait) {
    return BeginWait(m_State, RoutineState::Wait::Seconds, wait.seconds);
}

Promise::Wait Promise::await_transform(WaitForRealSeconds wait) {
    return BeginWait(m_State, RoutineState::Wait::RealSeconds, wait.seconds);
}

Promise::Wait Promise::await_transform(Routine inner) {
    // The stack owns the inner routine from here on. Wait::None says that there is no time or
    // event to wait for.
    m_State->stack.push_back(std::move(inner));
    return BeginWait(m_State, RoutineState::Wait::None);
}

Promise::Wait Promise::await_transform(RoutineHandle other) {
    // A routine that has ended is over at once, and the caller goes on without suspending.
    if (!other.IsRunning()) return {m_State, true};
    m_State->otherRoutine = std::move(other);
    return BeginWait(m_State, RoutineState::Wait::OtherRoutine);
}

Promise::Wait Promise::await_transform(std::shared_ptr<AsyncOperation> operation) {
    // An empty operation counts as done.
    if (!operation || operation->IsDone()) return {m_State, true};
    m_State->operation = std::move(operation);
    return BeginWait(m_State, RoutineState::Wait::Operation);
}

RoutineHandle StartRoutine(Ref<const Tracked> owner, Routine routine) {
    return AppState<RoutineScheduler>().Start(owner, std::move(routine));
}

void StopAllRoutines(Ref<const Tracked> owner) {
    AppState<RoutineScheduler>().StopAll(owner);
}

}  // namespace Engine
