/*
 * Turns the touch controller's down, up, fire and cancel calls into sprites, sounds, icon
 * movement, telemetry and notifications. The controller exists from Awake to OnDestroy, and code
 * outside that span must check for it. Each step goes through Announce, which raises the step's
 * own event, then tells the observers the state and returns the button to idle. Observers
 * recognise a step by passing what they received to IsFired, IsDown and the like.
 */
#include "ui/widgets/buttons/UIButton.h"

#include "engine/audio/AudioClip.h"
#include "media/audio/AudioManager.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"
#include "telemetry/front/TavixTelemetry.h"

using namespace Engine;

ENGINE_CLASS(UIButton, BaseTouchable);

void UIButton::Describe(Fields<UIButton>& fields) {
    fields.Optional("m_Sprite", &UIButton::m_Sprite);
    fields.Optional("m_IconSprite", &UIButton::m_IconSprite);
    fields.Optional("m_IconObject", &UIButton::m_IconObject);
    fields.Optional("m_IsEnabled", &UIButton::m_IsEnabled);
    fields.Optional("m_UIButtonID", &UIButton::m_UIButtonID);
    fields.Optional("m_ButtonFireSFX", &UIButton::m_ButtonFireSFX);
    fields.Optional("m_ButtonDownSFX", &UIButton::m_ButtonDownSFX);
    fields.Optional("m_IsPlaySFXOneShot", &UIButton::m_IsPlaySFXOneShot);
    fields.Optional("m_TelemetryEnabled", &UIButton::m_TelemetryEnabled);
    fields.Optional("m_MuteSFX", &UIButton::m_MuteSFX);
    fields.Optional("m_ButtonUpSpriteName", &UIButton::m_ButtonUpSpriteName);
    fields.Optional("m_ButtonDownSpriteName", &UIButton::m_ButtonDownSpriteName);
    fields.Optional("m_ButtonDisableSpriteName", &UIButton::m_ButtonDisableSpriteName);
    fields.Optional("m_IconEnableSpriteName", &UIButton::m_IconEnableSpriteName);
    fields.Optional("m_IconDisableSpriteName", &UIButton::m_IconDisableSpriteName);
    fields.Optional("m_IconObjectDownOffset", &UIButton::m_IconObjectDownOffset);
    fields.Optional("m_TouchPriority", &UIButton::m_TouchPriority);
    fields.Optional("m_SwallowsTouches", &UIButton::m_SwallowsTouches);
    fields.Optional("m_UseMultiTouches", &UIButton::m_UseMultiTouches);
    fields.Optional("m_CancelPreviousTouches", &UIButton::m_CancelPreviousTouches);
    fields.Optional("m_CancelThreshold", &UIButton::m_CancelThreshold);
    fields.Optional("m_ActionKey", &UIButton::m_ActionKey);
}

// Tells each sprite's atlas which names this button will ask for; empty names mean "no change" and
// are skipped.
void UIButton::OnValidate() {
    const auto expect = [](Ref<TavixSprite> sprite, const std::string& name) {
        if (sprite && sprite->AtlasData() && !name.empty()) sprite->AtlasData()->ExpectSprite(name);
    };
    for (const auto& name : {m_ButtonUpSpriteName, m_ButtonDownSpriteName, m_ButtonDisableSpriteName})
        expect(m_Sprite, name);
    for (const auto& name : {m_IconEnableSpriteName, m_IconDisableSpriteName}) expect(m_IconSprite, name);
}

// Copies the authored touch settings to the new controller and its handler, including values set
// through SetTouchPriority or SetCancelThreshold before this ran.
void UIButton::Awake() {
    m_ButtonCtrl.emplace(*this);
    m_ButtonCtrl->RegisterTouchComponent(m_TouchPriority);
    m_ButtonCtrl->m_CancelThreshold = m_CancelThreshold;

    TouchHandler& handler = *m_ButtonCtrl->getTouchHandler();
    handler.m_swallowsTouches = m_SwallowsTouches;
    handler.m_HandleMultipleTouch = m_UseMultiTouches;
    handler.m_CancelPreviousTouches = m_CancelPreviousTouches;
}

void UIButton::Start() {
    RefreshVisualStartState();
}

// The base class cleans up while the controller still exists; afterwards the empty optional turns
// the guarded methods into no-ops.
void UIButton::OnDestroy() {
    BaseTouchable::OnDestroy();
    m_ButtonCtrl.reset();
}

// Null before Awake and after OnDestroy.
Ref<TouchHandler> UIButton::GetTouchHandler() {
    return m_ButtonCtrl ? m_ButtonCtrl->getTouchHandler() : nullptr;
}

// The field is written even without a controller, so that Awake can register with the new
// priority.
void UIButton::SetTouchPriority(TouchHandler::Priority priority) {
    m_TouchPriority = priority;
    if (m_ButtonCtrl) GetTouchHandler()->SetPriority(priority);
}

void UIButton::SetSwallowsTouches(bool swallowsTouches) {
    if (m_ButtonCtrl) GetTouchHandler()->m_swallowsTouches = m_SwallowsTouches = swallowsTouches;
}

void UIButton::SetCancelThreshold(float pixels) {
    m_CancelThreshold = pixels;
    if (m_ButtonCtrl) m_ButtonCtrl->m_CancelThreshold = pixels;
}

// The handler drops its touches before the cancel is announced, so listeners find the press
// already over.
void UIButton::CancelButton() {
    if (!m_ButtonCtrl) return;
    GetTouchHandler()->ForgetTouches();
    OnButtonCancel();
}

// Changes the flag and the look only. A press already under way is not cancelled; the flag is
// tested when the next one begins.
void UIButton::SetEnabled(bool isEnabled) {
    m_IsEnabled = isEnabled;
    ShowEnabledState();
}

// A sprite assigned in the scene wins; the search among the children is only the fallback.
void UIButton::RefreshVisualStartState() {
    if (!m_Sprite) m_Sprite = GetComponentInChildren<TavixSprite>();
    ShowEnabledState();
}

void UIButton::ShowEnabledState() {
    SwitchSprite(m_IsEnabled ? m_ButtonUpSpriteName : m_ButtonDisableSpriteName);
    SwitchIconSprite(m_IsEnabled ? m_IconEnableSpriteName : m_IconDisableSpriteName);
}

// An empty name leaves the current sprite, so a button without a pressed or disabled picture keeps
// the one it shows.
void UIButton::SwitchSprite(const std::string& name) {
    if (m_Sprite && !name.empty()) m_Sprite->SwitchSprite(name);
}

void UIButton::SwitchIconSprite(const std::string& name) {
    if (m_IconSprite && !name.empty()) m_IconSprite->SwitchSprite(name);
}

// False declines the touch, with no look, sound or notification changed.
bool UIButton::OnButtonDown() {
    if (!IsActive() || !m_IsEnabled) return false;

    SetState(ButtonState::ButtonDown);
    m_State = BaseTouchableState::isActive;
    SwitchSprite(m_ButtonDownSpriteName);
    PressIcon();  // before the listeners, who may cancel the press
    PlaySound(m_ButtonDownSFX);
    Announce(ButtonState::ButtonDown, ButtonDownResponse, false);
    return true;
}

void UIButton::OnButtonUp() {
    SetState(ButtonState::ButtonUp);
    SwitchSprite(m_ButtonUpSpriteName);
    Announce(ButtonState::ButtonUp, ButtonUpResponse, true);
}

// The event and observers come before the sound and the icon's return. The sound plays even if a
// listener destroyed the controller.
void UIButton::OnButtonFire() {
    SwitchSprite(m_ButtonUpSpriteName);
    if (m_TelemetryEnabled) {
        const bool hasContext = TavixTelemetry::HasContext();
        // A button "Buy" within the context "Shop" logs "Shop.Buy_Tapped"; without a context it
        // logs "Buy_Tapped".
        TavixTelemetry::LogEvent((hasContext ? TavixTelemetry::GetCurrentContext()->ContextName() + "." : "") + Name() +
                                 "_Tapped");
    }
    if (m_ButtonCtrl) {
        m_State = BaseTouchableState::isDeactive;
        Announce(ButtonState::ButtonFire, ButtonFiredResponse, false);
    }
    PlaySound(m_ButtonFireSFX);
    ReleaseIcon();
}

void UIButton::OnButtonCancel() {
    SetState(ButtonState::ButtonCancel);
    m_State = BaseTouchableState::isDeactive;
    // A disabled button keeps its disabled sprite when a press is cancelled.
    if (m_IsEnabled) SwitchSprite(m_ButtonUpSpriteName);
    Announce(ButtonState::ButtonCancel, ButtonCancelResponse, true);
}

// The state is set before the event, so listeners can read it, and again after it, so observers
// are told of this step and not of one that a listener caused. NotifyObservers comes last because
// it resets the state to idle.
void UIButton::Announce(ButtonState state, const Event<>& response, bool releaseIcon) {
    SetState(state);
    response.Raise();
    SetState(state);  // a response that switched touches off has cancelled this button in between
    if (releaseIcon) ReleaseIcon();
    NotifyObservers({});
}

void UIButton::SetState(ButtonState state) {
    if (m_ButtonCtrl) m_ButtonCtrl->m_ButtonState = state;
}

// Null or a ButtonState is replaced by the button's current state, so the value passed in is not
// what observers get. Any other value goes through unchanged and leaves the state alone.
void UIButton::NotifyObservers(const Value& args) {
    if (!args.IsNull() && !args.Is<ButtonState>()) return BaseTouchable::NotifyObservers(args);
    if (!m_ButtonCtrl) return;
    BaseTouchable::NotifyObservers(State());
    SetState(ButtonState::ButtonIdle);
}

// The stored position doubles as the "pressed" mark. With an offset of -4 an icon at y = 10 moves
// to 6, and a second press without a release leaves it there instead of moving it to 2.
void UIButton::PressIcon() {
    if (!m_IconObject || m_IconObjectInitialPosition) return;
    m_IconObjectInitialPosition = m_IconObject->LocalPosition();
    m_IconObject->SetLocalPosition(*m_IconObjectInitialPosition + m_IconObjectDownOffset);
}

// Clears the mark even if the icon is gone, so the next press starts afresh. Calling it twice does
// no harm.
void UIButton::ReleaseIcon() {
    if (m_IconObject && m_IconObjectInitialPosition) m_IconObject->SetLocalPosition(*m_IconObjectInitialPosition);
    m_IconObjectInitialPosition.reset();
}

void UIButton::PlaySound(Ref<AudioClip> clip) const {
    if (clip && !m_MuteSFX) AudioManager::Instance()->PlayUISFX(clip, m_IsPlaySFXOneShot);
}

// Compares the arguments of the notification and not the button's live state, which is idle again
// once the observers have been told.
bool UIButton::Reports(ButtonState state, Ref<ISubject> subject, const Value& args) const {
    return subject.Get() == this && args == Value(state);
}

bool UIButton::IsFired(Ref<ISubject> subject, const Value& args) const {
    return Reports(ButtonState::ButtonFire, subject, args);
}

bool UIButton::IsDown(Ref<ISubject> subject, const Value& args) const {
    return Reports(ButtonState::ButtonDown, subject, args);
}

bool UIButton::IsUp(Ref<ISubject> subject, const Value& args) const {
    return Reports(ButtonState::ButtonUp, subject, args);
}

bool UIButton::IsCanceled(Ref<ISubject> subject, const Value& args) const {
    return Reports(ButtonState::ButtonCancel, subject, args);
}
