#pragma once

#include "engine/base/Value.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// A call that content wires up, as a button's: `{target: /Menu, method: OnPlayPressed, argument: 2}`.
struct MethodCall {
    static void Describe(Fields<MethodCall>& fields);

    /// Calls the method on each component of the target that describes it, active or not, and logs an error if none
    /// does.
    void Invoke() const;

    Ref<GameObject> target;
    std::string method;
    Value argument;
};

}  // namespace Engine
