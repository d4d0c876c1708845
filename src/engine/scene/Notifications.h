#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// How the engine's systems reach the components' protected steps.
class Notifications {
public:
    /// Reaches the awake components of the object, enabled or not.
    static void VisibilityChanged(GameObject& object, bool isVisible);
    static void ParentChanged(GameObject& object);
    static void ChildrenChanged(GameObject& object);

    static void ApplicationPaused(bool isPaused);
    static void ApplicationFocused(bool hasFocus);
    static void ApplicationQuitting();

private:
    template <class Step>
    static void ToObject(GameObject& object, Step step);
    template <class Step>
    static void ToEveryone(Step step);
};

}  // namespace Engine
