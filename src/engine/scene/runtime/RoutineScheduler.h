#pragma once

#include <vector>

#include "engine/scene/Routine.h"

namespace Engine {

struct RoutineState {
    enum class Wait { None, Frame, Seconds, RealSeconds, Operation, OtherRoutine, FixedUpdate, EndOfFrame };

    bool IsRunning() const { return !isStopped && !stack.empty() && owner; }

    Ref<const Tracked> owner;
    std::vector<Routine> stack;  // the outermost first
    std::exception_ptr failure;  // on its way from an inner routine to the one that awaits it

    Wait wait = Wait::None;
    int waitingSinceFrame = 0;
    float secondsLeft = 0.0f;
    std::shared_ptr<AsyncOperation> operation;
    RoutineHandle otherRoutine;

    bool isPaused = false;
    bool isStopped = false;
};

/// Resumes routines in the order in which they were started.
class RoutineScheduler {
public:
    enum class Moment { AfterUpdate, AfterFixedUpdate, EndOfFrame };

    RoutineHandle Start(Ref<const Tracked> owner, Routine routine);
    void StopAll(Ref<const Tracked> owner);
    void Resume(Moment moment);
    /// Frees the routines that have ended.
    void Sweep();

private:
    static bool IsDue(RoutineState& state, Moment moment);
    static void Advance(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> m_Routines;
};

}  // namespace Engine
