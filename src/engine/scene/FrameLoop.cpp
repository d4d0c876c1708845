/*
 * Runs a frame as a fixed sequence of phase events, component updates and routine resumptions.
 * Subscribers reach a phase's event through At, and Step raises the phases in the order of the
 * enum, so moving an enumerator moves the work. RunNextFrame queues into the same app-wide
 * Schedule, which Step empties before the fixed steps.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/scene/runtime/ComponentScheduler.h"
#include "engine/scene/runtime/FrameTime.h"
#include "engine/scene/runtime/Lifetimes.h"
#include "engine/scene/runtime/RoutineScheduler.h"

namespace Engine {
namespace {

struct Schedule {
    // Sized by Present, which has to stay the last enumerator: a phase after it would index past
    // the end.
    std::array<Event<>, static_cast<size_t>(FramePhase::Present) + 1> phases;
    std::vector<Action<>> nextFrame;
};

void RunPhases(FramePhase first, FramePhase last) {
    for (auto phase = static_cast<size_t>(first); phase <= static_cast<size_t>(last); ++phase) {
        Guarded(AppState<Schedule>().phases[phase]);
    }
}

}  // namespace

Event<>& FrameLoop::At(FramePhase phase) {
    return AppState<Schedule>().phases[static_cast<size_t>(phase)];
}

void FrameLoop::RunNextFrame(Action<> work) {
    AppState<Schedule>().nextFrame.push_back(std::move(work));
}

void FrameLoop::Step() {
    using Moment = RoutineScheduler::Moment;
    auto& time = AppState<FrameTime>();
    auto& components = AppState<ComponentScheduler>();
    auto& routines = AppState<RoutineScheduler>();

    time.BeginFrame();
    RunPhases(FramePhase::Input, FramePhase::Completions);
    // The list is swapped out before it is walked, so work that queues more work adds to the next
    // frame's list and leaves this loop intact.
    for (const Action<>& work : std::exchange(AppState<Schedule>().nextFrame, {})) Guarded(work);

    while (time.NextFixedStep()) {
        components.FixedUpdate();
        Guarded(At(FramePhase::Physics));
        routines.Resume(Moment::AfterFixedUpdate);
    }

    components.Update();
    RunPhases(FramePhase::Events, FramePhase::Tweens);
    routines.Resume(Moment::AfterUpdate);
    RunPhases(FramePhase::Animators, FramePhase::Timelines);
    components.LateUpdate();
    RunPhases(FramePhase::LateTweens, FramePhase::Overlay);
    routines.Resume(Moment::EndOfFrame);

    AppState<Lifetimes>().EndFrame();
    Guarded(At(FramePhase::Present));
}

void LogCurrentException() {
    try {
        // Rethrows the exception in flight to sort it by type. With no exception being handled,
        // `throw;` ends the program.
        throw;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    } catch (...) {
        Log::Error("An exception of an unknown kind was thrown.");
    }
}

}  // namespace Engine
