/*
 * Swallows presses on a store button that scrolling has carried past the edges of the list.
 */
#include "game/meta/economy/store/StoreUIButton.h"

#include "engine/physics/touch/Collider.h"

using namespace Engine;

ENGINE_CLASS(StoreUIButton, ActionUIButton);

void StoreUIButton::Describe(Fields<StoreUIButton>& fields) {
    fields.Optional("m_TopMargin", &StoreUIButton::m_TopMargin);
    fields.Optional("m_BottomMargin", &StoreUIButton::m_BottomMargin);
    fields.Required("m_MyCollider", &StoreUIButton::m_MyCollider);
    fields.Optional("m_TopCollider", &StoreUIButton::m_TopCollider);
    fields.Optional("m_BottomCollider", &StoreUIButton::m_BottomCollider);
}

void StoreUIButton::OnButtonFire() {
    // Comes before the check, so a press that is swallowed still gives the button its up sprite
    // back.
    SwitchSprite(m_ButtonUpSpriteName);
    if (IsButtonWithinBounds()) ActionUIButton::OnButtonFire();
}

bool StoreUIButton::IsButtonWithinBounds() const {
    const Bounds own = m_MyCollider->GetBounds();
    // A missing collider leaves its side open. With both margins at 10, a bottom edge at 100 and a
    // top edge at 900, the button must lie above 110 and below 910.
    return (!m_BottomCollider || own.Min().y > m_BottomCollider->GetBounds().Max().y + m_BottomMargin) &&
           (!m_TopCollider || own.Max().y < m_TopCollider->GetBounds().Min().y + m_TopMargin);
}
