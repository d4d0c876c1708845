/*
 * Claims each finger offered to it and leaves the later calls empty, so handlers sorted behind it
 * are not offered that finger.
 */
#pragma once

#include "core/touch/BaseTouchComponent.h"

/// Swallows every finger and does nothing with it.
class BlockingComponent final : public BaseTouchComponent {
public:
    explicit BlockingComponent(Engine::Component& owner) : BaseTouchComponent(&owner, true) {
        // Without this, a second finger would be refused and offered to what lies behind.
        m_TouchHandler.m_HandleMultipleTouch = true;
    }

    bool FingerBegin(const TouchEvent&) override { return true; }
    void FingerMove(const TouchEvent&) override {}
    void FingerEnd(const TouchEvent&) override {}
    void FingerCancel(const TouchEvent&) override {}
};
