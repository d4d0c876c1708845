/*
 * Flips a button between an on and an off look, and lets a group keep one choice lit. The touch
 * callbacks redraw, record the control's state and notify observers, after which the state falls
 * back to idle. Initialize makes the control on first need, and its presence tells the other
 * methods that setup has run. A fire flips the button before observers hear of it, so a group,
 * which acts on that payload alone, has the last word on which toggles stay on; it then passes the
 * identifier to its own observers.
 */
#include "ui/widgets/buttons/UIToggleButton.h"

#include "engine/audio/AudioClip.h"
#include "media/audio/AudioManager.h"
#include "presentation/sprites/animation/TavixAnimatedSprite.h"

using namespace Engine;
using ButtonState = ButtonComponent::ButtonState;

ENGINE_CLASS(UIToggleButton, BaseTouchable);
ENGINE_CLASS(ToggleButtonGroup, Subject);

void UIToggleButton::Describe(Fields<UIToggleButton>& fields) {
    fields.Optional("m_UIButtonID", &UIToggleButton::m_UIButtonID);
    fields.Optional("m_ButtonFireSFX", &UIToggleButton::m_ButtonFireSFX);
    fields.Optional("m_ButtonIsDownSFX", &UIToggleButton::m_ButtonIsDownSFX);
    fields.Optional("m_ButtonOnAnimationId", &UIToggleButton::m_ButtonOnAnimationId);
    fields.Optional("m_ButtonOffAnimationId", &UIToggleButton::m_ButtonOffAnimationId);
    fields.Optional("m_ButtonOnSpriteName", &UIToggleButton::m_ButtonOnSpriteName);
    fields.Optional("m_ButtonOffSpriteName", &UIToggleButton::m_ButtonOffSpriteName);
    fields.Optional("m_TouchPriority", &UIToggleButton::m_TouchPriority);
    fields.Optional("m_SwallowsTouches", &UIToggleButton::m_SwallowsTouches);
    fields.Optional("m_UseMultiTouches", &UIToggleButton::m_UseMultiTouches);
    fields.Optional("m_ButtonOn", &UIToggleButton::m_ButtonOn);
    fields.Optional("m_Sprite", &UIToggleButton::m_Sprite);
    fields.Optional("m_IconSprite", &UIToggleButton::m_IconSprite);
    fields.Optional("m_ButtonOnIconSpriteName", &UIToggleButton::m_ButtonOnIconSpriteName);
    fields.Optional("m_ButtonOffIconSpriteName", &UIToggleButton::m_ButtonOffIconSpriteName);
    fields.Optional("m_UseButtonPressState", &UIToggleButton::m_UseButtonPressState);
    fields.Optional("m_SwitchIconOnButtonPress", &UIToggleButton::m_SwitchIconOnButtonPress);
}

void UIToggleButton::Initialize() {
    // The control doubles as the mark of a finished setup, so repeated calls neither register the
    // touch component twice nor look up the sprites again.
    if (m_ButtonCtrl) return;

    m_ButtonCtrl.emplace(*this);
    m_ButtonCtrl->RegisterTouchComponent(m_TouchPriority);
    m_ButtonCtrl->getTouchHandler()->m_swallowsTouches = m_SwallowsTouches;
    m_ButtonCtrl->getTouchHandler()->m_HandleMultipleTouch = m_UseMultiTouches;
    m_AnimatedSprite = GetComponent<TavixAnimatedSprite>();
    if (!m_Sprite) m_Sprite = GetComponent<TavixSprite>();
}

void UIToggleButton::OnDestroy() {
    BaseTouchable::OnDestroy();
    m_ButtonCtrl.reset();
}

void UIToggleButton::SetButtonOn(bool buttonOn) {
    // Must come first: it finds the sprites that ShowLook draws on. It also lets callers set the
    // look before Start, which then sees the control and leaves that look alone.
    Initialize();
    m_ButtonOn = buttonOn;
    ShowLook(buttonOn, true);
}

void UIToggleButton::ShowLook(bool isOn, bool withIcon) {
    const std::string& body = isOn ? m_ButtonOnSpriteName : m_ButtonOffSpriteName;
    // An animated sprite takes precedence, and the body sprite names then go unused. An empty name
    // leaves the present picture standing.
    if (m_AnimatedSprite) {
        m_AnimatedSprite->Play(isOn ? m_ButtonOnAnimationId : m_ButtonOffAnimationId);
    } else if (m_Sprite && !body.empty()) {
        m_Sprite->SwitchSprite(body);
    }

    const std::string& icon = isOn ? m_ButtonOnIconSpriteName : m_ButtonOffIconSpriteName;
    if (withIcon && m_IconSprite && !icon.empty()) m_IconSprite->SwitchSprite(icon);
}

void UIToggleButton::ShowPressed(bool isPressed) {
    if (m_UseButtonPressState && !m_ButtonOn) ShowLook(isPressed, m_SwitchIconOnButtonPress);
}

void UIToggleButton::CancelButton() {
    if (!m_ButtonCtrl) return;
    m_ButtonCtrl->getTouchHandler()->ForgetTouches();
    OnButtonCancel();
}

bool UIToggleButton::OnButtonDown() {
    if (!IsActive()) return false;
    ShowPressed(true);
    if (m_ButtonCtrl) {
        // Set before the notice, because NotifyObservers puts the state back to ButtonIdle as it
        // returns.
        m_ButtonCtrl->m_ButtonState = ButtonState::ButtonDown;
        SetIsTouchLocked(true);
        NotifyObservers(ButtonState::ButtonDown);
    }
    return true;
}

void UIToggleButton::OnButtonUp() {
    ShowPressed(false);
    if (!m_ButtonCtrl) return;
    m_ButtonCtrl->m_ButtonState = ButtonState::ButtonUp;
    NotifyObservers(ButtonState::ButtonUp);
}

void UIToggleButton::OnButtonCancel() {
    ShowPressed(false);
    if (!m_ButtonCtrl) return;
    m_ButtonCtrl->m_ButtonState = ButtonState::ButtonCancel;
    SetIsTouchLocked(false);
    NotifyObservers(ButtonState::ButtonCancel);
}

void UIToggleButton::NotifyObservers(const Value& args) {
    BaseTouchable::NotifyObservers(args);
    // Tested after the base call, so that a control reset during the callbacks is not
    // dereferenced.
    if (m_ButtonCtrl) m_ButtonCtrl->m_ButtonState = ButtonState::ButtonIdle;
}

void UIToggleButton::OnButtonFire() {
    // Picked before the flip, so m_ButtonOn still holds the old state: a button that is on plays
    // m_ButtonIsDownSFX and then turns off. A null clip plays nothing.
    if (const Ref<AudioClip> clip = m_ButtonOn ? m_ButtonIsDownSFX : m_ButtonFireSFX)
        AudioManager::Instance()->PlayUISFX(clip);
    // Flipping ahead of the notice matters in a group: firing the toggle that is already on turns
    // it off here, and SetActiveButton, reached through the notice, turns it on again.
    SetButtonOn(!m_ButtonOn);
    if (!m_ButtonCtrl) return;
    m_ButtonCtrl->m_ButtonState = ButtonState::ButtonFire;
    SetIsTouchLocked(false);
    NotifyObservers(ButtonState::ButtonFire);
}

void ToggleButtonGroup::Describe(Fields<ToggleButtonGroup>& fields) {
    fields.Optional("m_ToggleBtnList", &ToggleButtonGroup::m_ToggleBtnList);
    fields.Optional("m_Priority", &ToggleButtonGroup::m_Priority);
}

void ToggleButtonGroup::Start() {
    for (const Ref<UIToggleButton>& toggle : m_ToggleBtnList) {
        if (toggle) toggle->RegisterObserver(this);
    }
}

void ToggleButtonGroup::OnDestroy() {
    Subject::OnDestroy();
    m_ToggleBtnList.clear();
}

void ToggleButtonGroup::SetActiveButton(int btnId) {
    // SetButtonOn notifies nobody, so this cannot loop back into OnNotify. Toggles sharing the
    // identifier all turn on; an identifier that matches none turns them all off.
    for (const Ref<UIToggleButton>& toggle : m_ToggleBtnList) {
        if (toggle) toggle->SetButtonOn(toggle->UIButtonID() == btnId);
    }
}

void ToggleButtonGroup::OnNotify(Ref<ISubject> subject, const Value& args) {
    const Ref<UIToggleButton> toggle = subject.As<UIToggleButton>();
    if (!toggle || args != Value(ButtonState::ButtonFire)) return;
    SetActiveButton(toggle->UIButtonID());
    NotifyObservers(toggle->UIButtonID());
}
