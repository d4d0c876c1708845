#pragma once

#include "core/touch/BaseTouchComponent.h"

class IButton {
public:
    virtual ~IButton() = default;

    /// A finger landed, or moved over the button. True claims one that landed.
    virtual bool OnButtonDown() = 0;
    /// The finger moved while off the button.
    virtual void OnButtonUp() = 0;
    virtual void OnButtonFire() = 0;
    virtual void OnButtonCancel() = 0;
};

/// Fires when the last finger on the button lifts while still over it.
class ButtonComponent final : public BaseTouchComponent {
public:
    enum class ButtonState { ButtonIdle, ButtonDown, ButtonUp, ButtonCancel, ButtonFire };

    explicit ButtonComponent(IButton& owner);

    bool FingerBegin(const TouchEvent& touch) override;
    void FingerMove(const TouchEvent& touch) override;
    void FingerEnd(const TouchEvent& touch) override;
    void FingerCancel(const TouchEvent&) override { m_ButtonObj.OnButtonCancel(); }

    ButtonState m_ButtonState = ButtonState::ButtonIdle;  // the owner's to keep
    float m_CancelThreshold = 0.0f;                       // pixels that a finger may travel; 0 for any distance

private:
    std::vector<int> FingersOverButton() const;

    IButton& m_ButtonObj;
    Engine::Vector2 m_FingerBeginPosition{0.0f};
};
