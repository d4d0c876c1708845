#pragma once

#include <memory>

#include "engine/base/Event.h"

namespace Engine {

/// Work that ends on a later frame. Operations are passed as shared pointers, which a routine can `co_await`.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    /// An operation that runs `work` early in the next frame, and is then done.
    static std::shared_ptr<AsyncOperation> NextFrame(Action<> work = nullptr);

    bool IsDone() const { return m_IsDone; }
    virtual float Progress() const { return m_IsDone ? 1.0f : 0.0f; }

    /// Calls back when the operation is done; at once if it already is.
    void WhenDone(const Action<>& callback);
    /// For whoever does the work.
    void Finish();

private:
    Event<> m_Completed;
    bool m_IsDone = false;
};

}  // namespace Engine
