/*
 * Passes a call wired up in content to the target's components by name, and does nothing without a
 * target.
 */
#include "engine/scene/MethodCall.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

void MethodCall::Describe(Fields<MethodCall>& fields) {
    fields.Required("target", &MethodCall::target);
    fields.Required("method", &MethodCall::method);
    fields.Optional("argument", &MethodCall::argument);
}

void MethodCall::Invoke() const {
    if (!target) return;
    // Copied before the calls, since a called method may destroy the target and the error below
    // still needs its name.
    const std::string targetName = target->Name();
    bool wasReceived = false;
    for (const Ref<Component>& component : target->GetComponents<Component>()) {
        if (component) wasReceived |= CallMethod(*component, method, argument);
    }
    if (!wasReceived) Log::Error("No component of '{}' has a method '{}'.", targetName, method);
}

}  // namespace Engine
