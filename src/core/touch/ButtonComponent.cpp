/*
 * Turns the fingers claimed by a button's handler into down, up, cancel and fire calls on its
 * owner. Moves and lifts check which claimed fingers have the owner's object among their raycast
 * hits.
 */
#include "core/touch/ButtonComponent.h"

#include "core/touch/TouchManager.h"

ButtonComponent::ButtonComponent(IButton& owner)
    : BaseTouchComponent(dynamic_cast<Engine::Component*>(&owner), true), m_ButtonObj(owner) {}

bool ButtonComponent::FingerBegin(const TouchEvent& touch) {
    m_FingerBeginPosition = touch.position;
    return m_ButtonObj.OnButtonDown();
}

void ButtonComponent::FingerMove(const TouchEvent& touch) {
    if (m_CancelThreshold > 0.0f && glm::distance(m_FingerBeginPosition, touch.position) >= m_CancelThreshold) {
        const Engine::Ref<TouchHandler> handler = getTouchHandler();
        handler->CancelAllTouches();
        // The owner may drop this component on hearing the cancel, and then no member may be used.
        // If it survives, no claims are left, so OnButtonUp follows.
        if (!handler) return;
    }

    if (FingersOverButton().empty()) {
        m_ButtonObj.OnButtonUp();
    } else {
        m_ButtonObj.OnButtonDown();
    }
}

void ButtonComponent::FingerEnd(const TouchEvent& touch) {
    // The lifted finger still counts, as the manager releases it after this call. With fingers 0
    // and 1 on the button, lifting 0 does nothing and lifting 1 then fires.
    const std::vector<int> fingers = FingersOverButton();
    if (fingers.empty()) {
        m_ButtonObj.OnButtonCancel();
    } else if (fingers == std::vector{touch.fingerId}) {
        m_ButtonObj.OnButtonFire();
    }
}

std::vector<int> ButtonComponent::FingersOverButton() const {
    std::vector<int> fingers;
    for (const auto& [fingerId, claim] : m_TouchHandler.ClaimedTouches()) {
        const std::vector<sTouchHit>& hits = TouchManager::Instance()->GetRaycastHitsList(fingerId);
        if (std::ranges::any_of(hits, [&](const sTouchHit& hit) { return hit.HitObject() == m_Owner; })) {
            fingers.push_back(fingerId);
        }
    }
    return fingers;
}
