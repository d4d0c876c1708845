/*
 * Keeps routines in a list and resumes each when its wait is over. Start and Resume both run them
 * through Advance, which goes on until the routine waits or ends, while IsDue judges the wait.
 * Stopping only sets a flag; the state stays listed until Sweep.
 */
#include "engine/scene/runtime/RoutineScheduler.h"

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace Engine {

RoutineHandle RoutineScheduler::Start(Ref<const Tracked> owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->stack.push_back(std::move(routine));
    // Listed before its first step, so that a StopAll made within that step finds it.
    m_Routines.push_back(state);
    Advance(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::StopAll(Ref<const Tracked> owner) {
    for (const auto& state : m_Routines) state->isStopped |= state->owner == owner;
}

void RoutineScheduler::Resume(Moment moment) {
    const size_t count = m_Routines.size();  // those started meanwhile have had their first step
    // Goes by index because a routine may start another, and the push_back can move the list's
    // storage. The state itself stays put on the heap.
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *m_Routines[i];
        if (state.IsRunning() && !state.isPaused && IsDue(state, moment)) Advance(state);
    }
}

void RoutineScheduler::Sweep() {
    // Freed only after the list is in order again: a routine's locals may start others as they go.
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& state : m_Routines) {
        if (!state->IsRunning()) ended.push_back(std::move(state));
    }
    std::erase(m_Routines, nullptr);
    // Frames are destroyed from the innermost outwards.
    for (const auto& state : ended) {
        while (!state->stack.empty()) state->stack.pop_back();
    }
}

bool RoutineScheduler::IsDue(RoutineState& state, Moment moment) {
    using Wait = RoutineState::Wait;
    if (moment == Moment::AfterFixedUpdate) return state.wait == Wait::FixedUpdate;
    if (moment == Moment::EndOfFrame) return state.wait == Wait::EndOfFrame;
    if (state.wait == Wait::Operation) return state.operation->IsDone();
    if (state.wait == Wait::OtherRoutine) return !state.otherRoutine.IsRunning();
    // A timed or one-frame wait cannot end in the frame in which it began.
    if (state.waitingSinceFrame == Time::FrameCount()) return false;
    // Asking also counts down, so this must run once per frame for each waiting routine. Resume
    // tests isPaused first, which stops the clock of a paused one.
    if (state.wait == Wait::Seconds) return (state.secondsLeft -= Time::DeltaTime()) <= 0.0f;
    if (state.wait == Wait::RealSeconds) return (state.secondsLeft -= Time::UnscaledDeltaTime()) <= 0.0f;
    return state.wait == Wait::Frame;
}

void RoutineScheduler::Advance(RoutineState& state) {
    state.wait = RoutineState::Wait::None;
    state.operation.reset();
    // With an outer and an inner routine on the stack, the inner one runs first; once done it is
    // popped, and the outer one goes on in the same call.
    while (state.IsRunning() && state.wait == RoutineState::Wait::None) {
        // A copy of the handle, since the stack may grow and move its elements during resume.
        const Routine::Frame frame = state.stack.back().m_Frame;
        frame.promise().m_State = &state;
        frame.resume();
        if (frame.done()) state.stack.pop_back();
    }
    if (state.failure) Guarded([&] { std::rethrow_exception(std::exchange(state.failure, nullptr)); });
}

}  // namespace Engine
