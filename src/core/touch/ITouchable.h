#pragma once

#include "core/touch/TouchEvent.h"

/// The owner of a drag, slide or raw touch target.
class ITouchable {
public:
    virtual ~ITouchable() = default;

    /// True claims the finger.
    virtual bool OnTouchBegan(const TouchEvent& touch) = 0;
    virtual void OnTouchMoved(const TouchEvent& touch) = 0;
    /// The finger was lifted or cancelled.
    virtual void OnTouchEnded(const TouchEvent& touch) = 0;
};
