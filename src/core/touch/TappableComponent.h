/*
 * Reports a finger to an ITappable owner as soon as it lands, without waiting for the lift.
 * Construction throws if the owner lacks that interface.
 */
#pragma once

#include "core/touch/BaseTouchComponent.h"

class ITappable {
public:
    virtual ~ITappable() = default;

    /// True claims the finger.
    virtual bool OnTapped(const TouchEvent& touch) = 0;
};

/// Tells its owner of each finger that lands.
class TappableComponent final : public BaseTouchComponent {
public:
    explicit TappableComponent(Engine::Component& owner)
        : BaseTouchComponent(&owner, true),
          m_TappableObj(Require<ITappable>(owner, "The object must implement ITappable to use a TappableComponent.")) {}

    // A true answer also ends the offer to handlers further back, as this component swallows
    // touches; false lets it go on.
    bool FingerBegin(const TouchEvent& touch) override { return m_TappableObj.OnTapped(touch); }
    void FingerMove(const TouchEvent&) override {}
    void FingerEnd(const TouchEvent&) override {}
    void FingerCancel(const TouchEvent&) override {}

private:
    ITappable& m_TappableObj;
};
