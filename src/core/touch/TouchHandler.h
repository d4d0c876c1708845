#pragma once

#include <string>

#include "core/touch/TouchEvent.h"
#include "engine/base/EnumNames.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/GameObject.h"

/// Implemented by every touch component.
class ITouchHandler {
public:
    virtual ~ITouchHandler() = default;

    /// True claims the finger.
    virtual bool FingerBegin(const TouchEvent& touch) = 0;
    virtual void FingerMove(const TouchEvent& touch) = 0;
    virtual void FingerEnd(const TouchEvent& touch) = 0;
    virtual void FingerCancel(const TouchEvent& touch) = 0;
    /// The object that carries the collider.
    virtual Engine::Ref<Engine::GameObject> Owner() const = 0;
};

/// The touch manager's view of one element: its priority, its flags and the fingers that it holds.
class TouchHandler final : public Engine::Tracked {
public:
    /// A lower one is served first, whatever the depth.
    enum class Priority {
        Critical,
        Interface1,
        Interface2,
        Interface3,
        Interface4,
        Interface5,
        Interface6,
        High,
        High2,
        Medium,
        Low,
        Low2,
        Lowest
    };
    friend ENGINE_ENUM(Priority, Critical, Interface1, Interface2, Interface3, Interface4, Interface5, Interface6, High,
                       High2, Medium, Low, Low2, Lowest);

    static constexpr Priority DEFAULT_PRIORITY = Priority::Lowest;
    static constexpr Priority HIGHEST_PRIORITY = Priority::Critical;

    /// The delegate owns this handler.
    explicit TouchHandler(ITouchHandler& delegate) : m_delegate(delegate) {}

    Engine::Ref<Engine::GameObject> Owner() const { return m_delegate.Owner(); }
    Priority GetPriority() const { return m_Priority; }
    void SetPriority(Priority priority) { m_Priority = priority; }
    /// By finger, each with the event with which it was claimed.
    const Engine::OrderedMap<int, TouchEvent>& ClaimedTouches() const { return m_ClaimedTouches; }

    /// Offers a new finger. True when the delegate wants it.
    bool TouchBegan(const TouchEvent& touch);
    void TouchMoved(const TouchEvent& touch);
    void TouchEnded(const TouchEvent& touch);
    void TouchCanceled(const TouchEvent& touch);
    /// Cancels every finger but the given one, and lets go of all.
    void CancelPreviousTouches(const TouchEvent& current);
    void CancelAllTouches();
    /// Lets go of every finger without telling the delegate.
    void ForgetTouches() { m_ClaimedTouches.Clear(); }

    std::string ToString() const;

    bool m_swallowsTouches = false;  // nothing behind it is offered a finger that it claims
    bool m_IsEnabled = true;
    bool m_HandleMultipleTouch = false;    // may claim a finger while others are down
    bool m_CancelPreviousTouches = false;  // with multi-touch: a new finger cancels those that it holds

private:
    friend class TouchManager;

    ITouchHandler& m_delegate;
    Priority m_Priority = DEFAULT_PRIORITY;
    Engine::OrderedMap<int, TouchEvent> m_ClaimedTouches;
};
