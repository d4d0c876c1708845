#pragma once

#include "ui/flow/toolkit/TXUIButtonEffect.h"

/// Trembles its object round its resting place while its button is selected. It starts disabled: whoever wants a
/// button to call for attention enables it.
class ShakeButtonEffect final : public TavixStudios::TavixUI::TXUIButtonEffect {
public:
    static void Describe(Engine::Fields<ShakeButtonEffect>& fields);

    void Shake(bool enable);
    /// One frame of trembling.
    void ShakeUpdate();
    bool IsShaking() const { return m_ShakeEnabled; }

private:
    void Awake() override;
    void OnButtonDeselected(TavixStudios::TavixUI::ITXUIButton& button) override { Shake(false); }
    void OnButtonSelected(TavixStudios::TavixUI::ITXUIButton& button) override { Shake(true); }
    Engine::Routine Trembling();

    float m_HorizontalShakeDistance = 2.0f;
    float m_HorizontalShakeMultiplier = 15.0f;
    float m_VerticalShakeDistance = 2.0f;
    float m_VerticalShakeMultiplier = 15.0f;
    Engine::Vector3 m_InitialPosition{0.0f};
    Engine::Vector3 m_CurrentPosition{0.0f};
    float m_HorizontalShakeTimer = 0.0f;
    float m_VerticalShakeTimer = 0.0f;
    bool m_ShakeEnabled = false;
    Engine::RoutineHandle m_Trembling;
};
