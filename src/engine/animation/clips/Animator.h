#pragma once

#include "engine/animation/clips/AnimatorBase.h"

namespace Engine {

/// A state machine in which every state is entered, from anywhere, by the trigger of its own name.
class Animator final : public AnimatorBase {
public:
    /// Of several set before one animation step, the last counts. An unknown one is an error.
    void SetTrigger(const std::string& name);
    void ResetTrigger(std::string_view name);
    void ResetTriggers() { CancelRequest(); }
};

}  // namespace Engine
