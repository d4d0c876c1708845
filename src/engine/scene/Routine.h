#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/base/Ref.h"

namespace Engine {

class AsyncOperation;
struct RoutineState;

/// Resumes after the next frame's updates.
struct WaitForNextFrame {};
/// Resumes after this frame has been drawn.
struct WaitForEndOfFrame {};
/// Resumes after the next fixed step.
struct WaitForFixedUpdate {};
/// Scaled time. Always lets at least one frame pass.
struct WaitForSeconds {
    explicit WaitForSeconds(float duration) : seconds(duration) {}
    float seconds;
};
/// Unscaled time. Always lets at least one frame pass.
struct WaitForRealSeconds {
    explicit WaitForRealSeconds(float duration) : seconds(duration) {}
    float seconds;
};

/// Names a started routine. An empty handle, or one whose routine has ended, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_State(std::move(state)) {}

    bool IsRunning() const;
    /// A routine may stop itself: it then ends at its next wait.
    void Stop() const;
    /// A paused routine is not resumed, and the time it waits for stands still.
    void SetPaused(bool isPaused) const;

private:
    std::weak_ptr<RoutineState> m_State;
};

/// A function that can wait. Started by Component::StartRoutine, it runs at once up to its first wait. It can
/// `co_await` the waits above, another Routine (run inside this one), a RoutineHandle, or a shared AsyncOperation.
/// Take parameters by value: the caller's are gone after the first wait. For the same reason a routine is a method or
/// a function, never a lambda with captures. To wait for a condition: `while (!done) co_await WaitForNextFrame();`
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine() {
        if (m_Frame) m_Frame.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// Tells the scheduler what each `co_await` waits for; the scheduler does all the resuming.
class Routine::promise_type {
public:
    struct Wait {
        bool await_ready() const noexcept { return isOver; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;

        RoutineState* state;
        bool isOver;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Wait await_transform(WaitForNextFrame);
    Wait await_transform(WaitForEndOfFrame);
    Wait await_transform(WaitForFixedUpdate);
    Wait await_transform(WaitForSeconds wait);
    Wait await_transform(WaitForRealSeconds wait);
    Wait await_transform(Routine inner);
    Wait await_transform(RoutineHandle other);
    Wait await_transform(std::shared_ptr<AsyncOperation> operation);

private:
    friend class RoutineScheduler;

    RoutineState* m_State = nullptr;
};

/// Starts a routine for an owner that is not a component. It ends when the owner does.
RoutineHandle StartRoutine(Ref<const Tracked> owner, Routine routine);
void StopAllRoutines(Ref<const Tracked> owner);

}  // namespace Engine
