#pragma once

#include <string_view>

#include "core/time/Timer.h"
#include "engine/base/Color.h"
#include "services/settings/agegate/AgeGate.h"

namespace Engine {
class Sprite;
}
namespace TavixStudios::TavixUI {
class ITXUIButton;
}
namespace TavixStudios::TavixUI {
class TXUIButton;
}
namespace TavixStudios::TavixUI {
class TXUIImage;
}

/// The age question of a game played by children and grown-ups alike: up to three digits, a clear key, and a check
/// mark that lights up once a plausible age is typed. Passing it is remembered, and whether the player is a grown-up
/// is reported when the gate goes.
class MixedAudienceAgeGate : public AgeGate {
public:
    static constexpr std::string_view PASSED_MIXED_AUDIENCE_AGE_GATE = "PASSED_MIXED_AUDIENCE_AGE_GATE";
    static constexpr int MAX_INPUT_LENGTH = 3;

    static void Describe(Engine::Fields<MixedAudienceAgeGate>& fields);

    void OnButtonReleased(const std::string& value, const std::string& localizedValue) override;
    void UpdateTimers(float deltaTime) override;
    bool HasSucceededGate() const { return m_HasSucceededGate; }
    /// Whether the check mark is lit.
    bool IsValidateButtonActive() const { return m_IsValidateButtonActive; }
    void OnClearReleased(TavixStudios::TavixUI::ITXUIButton&);
    void OnValidateReleased(TavixStudios::TavixUI::ITXUIButton&);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnChallengeSucceeded() override;
    void BackspaceInput();

private:
    void OnKeyboardRelease(const std::string& value, const std::string& localizedValue);
    void SetValidateButtonActive();
    void SetValidateButtonNormal();

    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_ClearButton;
    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_ValidateButton;
    Engine::Ref<TavixStudios::TavixUI::TXUIImage> m_ValidateButtonImage;
    Engine::Ref<Engine::Sprite> m_ValidatedCheckmarkSpriteUnpressed;
    Engine::Ref<Engine::Sprite> m_ValidatedCheckmarkSpritePressed;
    Engine::Color m_ValidatedCheckmarkSpritePressedColor = Engine::Color::White;
    Engine::Ref<Engine::Sprite> m_CheckmarkSpriteUnpressed;
    Engine::Ref<Engine::Sprite> m_CheckmarkSpritePressed;
    Engine::Color m_CheckmarkSpriteUnPressedColor = Engine::Color::White;
    Timer m_ValidAgeTimer;
    bool m_HasSucceededGate = false;
    bool m_IsValidateButtonActive = false;
};

/// The product's mixed-audience gate: its check mark takes no taps once the gate is passed.
class QZMixedAudienceAgeGate final : public MixedAudienceAgeGate {
public:
    static void Describe(Engine::Fields<QZMixedAudienceAgeGate>& fields);

protected:
    void OnChallengeSucceeded() override;

private:
    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_CheckMarkButton;
};
