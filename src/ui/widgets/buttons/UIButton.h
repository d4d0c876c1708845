#pragma once

#include <optional>

#include "core/touch/BaseTouchable.h"
#include "core/touch/ButtonComponent.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace Engine {
class AudioClip;
}
class TavixSprite;

/// The touch button of menus, popups and the run. Its object needs a collider. Listen to ButtonFiredResponse, or
/// observe the button and ask IsFired; the responses run first.
class UIButton : public BaseTouchable, public IButton {
public:
    using ButtonState = ButtonComponent::ButtonState;
    using UIButtonResponse = Engine::Action<>;

    static void Describe(Engine::Fields<UIButton>& fields);

    /// Whether it can be pressed, which also chooses its sprites. A press that is under way goes on.
    /// These two hide the component's own switch, which a button has no use for.
    bool IsEnabled() const { return m_IsEnabled; }
    virtual void SetEnabled(bool isEnabled);
    virtual void RefreshVisualStartState();
    /// An empty name changes nothing.
    virtual void SwitchSprite(const std::string& name);
    virtual void SwitchIconSprite(const std::string& name);

    /// ButtonIdle, except while responses and observers run.
    ButtonState State() const { return m_ButtonCtrl ? m_ButtonCtrl->m_ButtonState : ButtonState::ButtonIdle; }
    /// Empty until the button has woken.
    Engine::Ref<TouchHandler> GetTouchHandler();
    TouchHandler::Priority TouchPriority() const { return m_TouchPriority; }
    void SetTouchPriority(TouchHandler::Priority priority);
    /// Ignored until the button has woken.
    void SetSwallowsTouches(bool swallowsTouches);
    /// The pixels that a finger may travel before the press is cancelled; 0 for any distance.
    float CancelThreshold() const { return m_CancelThreshold; }
    void SetCancelThreshold(float pixels);
    /// Ends a press, so that lifting the finger does nothing.
    void CancelButton();

    /// Comes again with every move of a finger that stays on the button.
    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void OnButtonCancel() override;

    /// Null, or any button state, sends the present state; anything else is passed on as it is.
    void NotifyObservers(const Engine::Value& args) override;
    bool IsFired(Engine::Ref<ISubject> subject, const Engine::Value& args) const;
    bool IsDown(Engine::Ref<ISubject> subject, const Engine::Value& args) const;
    bool IsUp(Engine::Ref<ISubject> subject, const Engine::Value& args) const;
    bool IsCanceled(Engine::Ref<ISubject> subject, const Engine::Value& args) const;

    void OnValidate() override;

    Engine::Event<> ButtonDownResponse;
    Engine::Event<> ButtonUpResponse;
    Engine::Event<> ButtonFiredResponse;
    Engine::Event<> ButtonCancelResponse;

    // Authored, and open to the screens that restyle their buttons.
    Engine::Ref<TavixSprite> m_Sprite;  // the first on or below the object, unless set
    Engine::Ref<TavixSprite> m_IconSprite;
    std::string m_ButtonUpSpriteName;
    std::string m_ButtonDownSpriteName;
    std::string m_ButtonDisableSpriteName;
    std::string m_IconEnableSpriteName;
    std::string m_IconDisableSpriteName;
    Engine::Ref<Engine::AudioClip> m_ButtonFireSFX;
    Engine::Ref<Engine::AudioClip> m_ButtonDownSFX;
    bool m_MuteSFX = false;
    int m_UIButtonID = 0;     // for the screen to tell its buttons apart
    bool m_IsEnabled = true;  // set alone, it lets or refuses presses and leaves the sprites as they are
    std::string m_ActionKey;  // for derived buttons and screens to trigger

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Transform> m_IconObject;
    Engine::Vector3 m_IconObjectDownOffset{0.0f};
    bool m_IsPlaySFXOneShot = true;
    bool m_TelemetryEnabled = false;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Lowest;
    bool m_SwallowsTouches = true;
    bool m_UseMultiTouches = true;
    bool m_CancelPreviousTouches = false;
    float m_CancelThreshold = 0.0f;
    std::optional<ButtonComponent> m_ButtonCtrl;

private:
    bool Reports(ButtonState state, Engine::Ref<ISubject> subject, const Engine::Value& args) const;
    void SetState(ButtonState state);
    void ShowEnabledState();
    /// Runs the response, then puts the icon back when asked, then tells the observers.
    void Announce(ButtonState state, const Engine::Event<>& response, bool releaseIcon);
    void PressIcon();
    void ReleaseIcon();
    void PlaySound(Engine::Ref<Engine::AudioClip> clip) const;

    std::optional<Engine::Vector3> m_IconObjectInitialPosition;  // while the icon is pressed
};

/// The state tests of a button, for observers that hold the button: UIButtonExtensions::IsFired(button, subject, args).
struct UIButtonExtensions {
    static bool IsFired(const Engine::Ref<UIButton>& button, Engine::Ref<ISubject> subject, const Engine::Value& args) {
        return button && button->IsFired(subject, args);
    }
    static bool IsDown(const Engine::Ref<UIButton>& button, Engine::Ref<ISubject> subject, const Engine::Value& args) {
        return button && button->IsDown(subject, args);
    }
    static bool IsUp(const Engine::Ref<UIButton>& button, Engine::Ref<ISubject> subject, const Engine::Value& args) {
        return button && button->IsUp(subject, args);
    }
    static bool IsCanceled(const Engine::Ref<UIButton>& button, Engine::Ref<ISubject> subject,
                           const Engine::Value& args) {
        return button && button->IsCanceled(subject, args);
    }
};
