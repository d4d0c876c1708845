#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

namespace Detail {
template <class Handler>
std::vector<Handler*> EnabledHandlers(const Ref<GameObject>& object) {
    std::vector<Handler*> handlers;
    if (!object || !object->IsActiveInHierarchy()) return handlers;
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(component.Get())) handlers.push_back(handler);
    }
    return handlers;
}
}  // namespace Detail

template <class Handler, class Call>
bool ExecuteEvent(const Ref<GameObject>& object, Call call) {
    const std::vector<Handler*> handlers = Detail::EnabledHandlers<Handler>(object);
    for (Handler* handler : handlers) call(*handler);
    return !handlers.empty();
}

template <class Handler>
Ref<GameObject> GetEventHandler(const Ref<GameObject>& object) {
    for (Ref<Transform> at = object ? object->GetTransform() : nullptr; at; at = at->Parent()) {
        if (!Detail::EnabledHandlers<Handler>(at->GetGameObject()).empty()) return at->GetGameObject();
    }
    return nullptr;
}

}  // namespace Engine
