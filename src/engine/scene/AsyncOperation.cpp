/*
 * Lets callers wait for work that ends later, and ties a piece of work to the next frame.
 */
#include "engine/scene/AsyncOperation.h"

#include "engine/scene/FrameLoop.h"

namespace Engine {

std::shared_ptr<AsyncOperation> AsyncOperation::NextFrame(Action<> work) {
    auto operation = std::make_shared<AsyncOperation>();
    FrameLoop::RunNextFrame({operation, [self = operation.get(), work] {
                                 Guarded(work);
                                 self->Finish();
                             }});
    return operation;
}

void AsyncOperation::WhenDone(const Action<>& callback) {
    if (m_IsDone) {
        callback();
    } else {
        m_Completed.Add(callback);
    }
}

void AsyncOperation::Finish() {
    // Set before the callbacks run, so one added by a callback is called at once. Emptying the
    // list first keeps a second Finish from repeating them.
    m_IsDone = true;
    std::exchange(m_Completed, {}).Raise();
}

}  // namespace Engine
