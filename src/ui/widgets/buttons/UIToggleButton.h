#pragma once

#include <optional>

#include "core/touch/BaseTouchable.h"
#include "core/touch/ButtonComponent.h"

namespace Engine {
class AudioClip;
}
class TavixAnimatedSprite;
class TavixSprite;

/// A button that flips between on and off when it fires. Observers get the same states as a UIButton's.
class UIToggleButton : public BaseTouchable, public IButton {
public:
    static void Describe(Engine::Fields<UIToggleButton>& fields);

    int UIButtonID() const { return m_UIButtonID; }
    bool IsButtonOn() const { return m_ButtonOn; }
    virtual void SetButtonOn(bool buttonOn);
    virtual void CancelButton();

    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void OnButtonCancel() override;
    /// Passes the payload on; the state reads ButtonIdle again afterwards.
    void NotifyObservers(const Engine::Value& args) override;

protected:
    /// A toggle already set up before its first frame keeps the look it was given.
    void Start() override {
        if (!m_ButtonCtrl) SetButtonOn(m_ButtonOn);
        Initialize();
    }
    void OnDestroy() override;
    virtual void Initialize();

private:
    void ShowLook(bool isOn, bool withIcon);
    void ShowPressed(bool isPressed);

    int m_UIButtonID = 0;
    Engine::Ref<Engine::AudioClip> m_ButtonFireSFX;    // on turning on
    Engine::Ref<Engine::AudioClip> m_ButtonIsDownSFX;  // on turning off
    int m_ButtonOnAnimationId = 0;
    int m_ButtonOffAnimationId = 1;
    std::string m_ButtonOnSpriteName;
    std::string m_ButtonOffSpriteName;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Lowest;
    bool m_SwallowsTouches = true;
    bool m_UseMultiTouches = true;
    bool m_ButtonOn = true;
    Engine::Ref<TavixSprite> m_Sprite;
    Engine::Ref<TavixSprite> m_IconSprite;
    std::string m_ButtonOnIconSpriteName;
    std::string m_ButtonOffIconSpriteName;
    bool m_UseButtonPressState = true;  // while it is off, a press previews the on look
    bool m_SwitchIconOnButtonPress = false;

    std::optional<ButtonComponent> m_ButtonCtrl;
    Engine::Ref<TavixAnimatedSprite> m_AnimatedSprite;
};

/// Keeps only the toggles on that have the identifier of the one last fired, and tells its observers that identifier.
class ToggleButtonGroup : public Subject, public IObserver {
public:
    static void Describe(Engine::Fields<ToggleButtonGroup>& fields);

    virtual void SetActiveButton(int btnId);
    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<UIToggleButton>> m_ToggleBtnList;
    int m_Priority = 0;  // kept for the scenes that set it
};
