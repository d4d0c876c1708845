/*
 * Lets one touch area drive two buttons as a left and right pair. Start registers the area for
 * touches; each touch is then turned into a direction, compared with the held one, and passed on
 * as a press of one button and a cancel of the other. Observers hear of the change after the
 * buttons do. Nothing here fires a button.
 */
#include "ui/widgets/buttons/UIDirectionalButton.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/physics/touch/BoxCollider.h"
#include "engine/render/Camera.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;

ENGINE_CLASS(UIDirectionalButton, BaseTouchable);

void UIDirectionalButton::Describe(Fields<UIDirectionalButton>& fields) {
    fields.Required("m_ButtonLeft", &UIDirectionalButton::m_ButtonLeft);
    fields.Required("m_ButtonRight", &UIDirectionalButton::m_ButtonRight);
    fields.Optional("m_TouchPriority", &UIDirectionalButton::m_TouchPriority);
    fields.Optional("m_SwallowsTouches", &UIDirectionalButton::m_SwallowsTouches);
    fields.Optional("m_UseMultiTouches", &UIDirectionalButton::m_UseMultiTouches);
}

void UIDirectionalButton::Start() {
    m_TouchableComponent.emplace(*this, m_SwallowsTouches);
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
    m_TouchableComponent->getTouchHandler()->m_HandleMultipleTouch = m_UseMultiTouches;
}

void UIDirectionalButton::OnDestroy() {
    BaseTouchable::OnDestroy();
    m_TouchableComponent.reset();
}

UIDirectionalButton::eDirection UIDirectionalButton::DirectionAt(Vector2 screenPosition) const {
    const Vector3 point = CameraManager::Instance()->GUICamera()->ScreenToWorldPoint({screenPosition, 0.0f});
    const Bounds bounds = GetComponent<Collider>()->GetBounds();
    // The point takes the depth of the collider's centre, so only x and y decide whether it is
    // inside. The centre line counts as right: with a centre at x 100, 99 is left and 100 is
    // right.
    if (!bounds.Contains(Vectors::WithZ(point, bounds.center.z))) return eDirection::NONE;
    return point.x < bounds.center.x ? eDirection::LEFT : eDirection::RIGHT;
}

bool UIDirectionalButton::OnTouchBegan(const TouchEvent& touch) {
    OnTouchMoved(touch);
    return true;
}

void UIDirectionalButton::OnTouchMoved(const TouchEvent& touch) {
    const eDirection direction = DirectionAt(touch.position);
    Log::Info("Dir: {}", EnumName(direction));
    // A finger that moves within one half stops here, so its button is not pressed again.
    if (direction == m_CurrentDirection) return;

    // Left is handled first whichever way the finger went, and a direction of NONE cancels both
    // buttons.
    for (const auto& [side, button] : {std::pair(eDirection::LEFT, m_ButtonLeft), {eDirection::RIGHT, m_ButtonRight}}) {
        if (side == direction) {
            button->OnButtonDown();
        } else {
            button->OnButtonCancel();
        }
    }
    // Stored before observers are told, so one that asks for Direction gets the new value.
    m_CurrentDirection = direction;
    NotifyObservers(direction);
}

void UIDirectionalButton::OnTouchEnded(const TouchEvent&) {
    // Lifting the finger cancels the held button. Observers get NONE even if the finger had
    // already left the collider.
    if (m_CurrentDirection == eDirection::LEFT) m_ButtonLeft->OnButtonCancel();
    if (m_CurrentDirection == eDirection::RIGHT) m_ButtonRight->OnButtonCancel();
    m_CurrentDirection = eDirection::NONE;
    NotifyObservers(eDirection::NONE);
}
