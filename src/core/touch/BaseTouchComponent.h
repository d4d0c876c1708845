#pragma once

#include "core/touch/TouchHandler.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/Component.h"

/// Connects a scene component to the touch manager. The component owns it, usually in a std::unique_ptr or a
/// std::optional, and its object needs a collider on a layer that a registered camera sees.
class BaseTouchComponent : public ITouchHandler {
public:
    ~BaseTouchComponent() override { UnregisterTouchComponent(); }
    BaseTouchComponent(const BaseTouchComponent&) = delete;
    BaseTouchComponent& operator=(const BaseTouchComponent&) = delete;

    Engine::Ref<Engine::GameObject> Owner() const final { return m_Owner; }
    Engine::Ref<TouchHandler> getTouchHandler() { return &m_TouchHandler; }

    /// It never creates the touch manager: while there is none, only the priority is stored.
    void RegisterTouchComponent(TouchHandler::Priority priority = TouchHandler::DEFAULT_PRIORITY);
    void UnregisterTouchComponent();

protected:
    /// Throws for none, which is what a cast of an owner that is no scene component gives.
    BaseTouchComponent(const Engine::Component* owner, bool swallowsTouches);

    template <class Interface>
    static Interface& Require(Engine::Component& owner, std::string_view complaint) {
        if (auto* implementation = dynamic_cast<Interface*>(&owner)) return *implementation;
        throw Engine::Exception(complaint);
    }

    bool HoldsAnyFinger() const { return !m_TouchHandler.ClaimedTouches().empty(); }

    Engine::Ref<Engine::GameObject> m_Owner;
    TouchHandler m_TouchHandler{*this};
};
