/*
 * Declares the component with two separate layers, an arrow and a popup, each under its own
 * anchor. Callers give the level through TurnOn before the popup is opened, because opening does
 * not refresh the badge or the multipliers. The buttons then drive the private handlers, and
 * callers can take the same paths through ManuallyEnable and ForceCloseEvolvePopup.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
class Collider;
class Renderer;
}  // namespace Engine
class BoundedText;
class EvolvePopupAnimator;
class EvolveTextScaler;
class MultiColorRampInitilizer;
class TavixSprite;
class UIButton;
class UIPanel;

/// The arrow beside the badge of a hero that can evolve, and the popup that it opens. The stat display makes the
/// purchase.
class EvolvePopup final : public Engine::Component {
public:
    static constexpr const char* LEVEL_SPRITE_NAME = "FlatLV{0}_Grayscale";
    // Starting, testing and stopping the loop all go by this one key.
    static constexpr const char* EVOLVE_POPUP_LOOPING_SFX_KEY = "EvolvePopup";
    static constexpr const char* MULTIPLY_PROPERTY = "_Multiplier";
    static constexpr float LEVEL_INFO_MULTIPLIER_VALUE = 2.0f;
    // Compared with the level on offer, so the arrow changes for a hero who is still at level
    // nine.
    static constexpr int LEVEL_TEN = 10;

    static void Describe(Engine::Fields<EvolvePopup>& fields);

    /// Shows the arrow, for the next level counted from 1.
    void TurnOn(int level);
    // Only x and y of the position are used.
    void TurnOn(int level, Engine::Vector3 upgradeArrowPosition);
    void TurnOff();
    /// The popup is open and takes touches.
    bool IsOn() const;
    void ManuallyEnable() { Open(); }
    // Plays the closing animation and restores the menus, unlike TurnOff, which just hides the
    // popup.
    void ForceCloseEvolvePopup() { Close(); }
    void SetOpenPopupButtonEnabled(bool isEnabled);
    /// The menus around the popup.
    void ShowUI(bool show);

    Engine::Ref<UIButton> EvolveButton() const { return m_EvolveButton; }
    Engine::Ref<EvolvePopupAnimator> PopupAnimator() const { return m_PopupAnimator; }
    const std::string& ColorRampProfile() const { return m_ColorRampProfile; }
    // Takes effect at the next Open, which passes the profile to the colour ramp; a popup already
    // open keeps its colours.
    void SetColorRampProfile(std::string_view profile) { m_ColorRampProfile = profile; }

private:
    void Awake() override;
    void OnDestroy() override;
    void Open();
    void Close();
    void OnClosed();
    void OnEvolveButtonFired();
    void ShowMultipliers(int level);
    void SetPopupButtonsEnabled(bool isEnabled);
    void SetArrowsEnabled(bool isEnabled);
    void StopLoopingSound() const;
    void ReleaseBackButton();

    Engine::Ref<Engine::GameObject> m_ArrowAnchor;
    // Active from Open until OnClosed or TurnOff, so it is still active during the closing
    // animation.
    Engine::Ref<Engine::GameObject> m_PopupAnchor;
    Engine::Ref<Engine::Transform> m_UpgradeArrowAnchor;
    Engine::Ref<UIButton> m_OpenPopupButton;
    Engine::Ref<UIButton> m_CloseButton;
    Engine::Ref<UIButton> m_EvolveButton;
    // Has no handler of its own here; it is enabled and disabled along with the close and evolve
    // buttons.
    Engine::Ref<UIButton> m_TouchBlocker;
    Engine::Ref<UIButton> m_NavigateRight;
    Engine::Ref<UIButton> m_NavigateLeft;
    std::vector<Engine::Ref<TavixSprite>> m_LevelSprites;
    Engine::Ref<TavixSprite> m_EvolveArrowLevelSprite;
    Engine::Ref<Engine::Collider> m_ScrollTouchCollider;
    std::vector<Engine::Ref<UIPanel>> m_UIPanels;
    Engine::Ref<BoundedText> m_CurrentScoreMultiplierText;
    Engine::Ref<BoundedText> m_CurrentSoftCurrencyMultiplierText;
    Engine::Ref<BoundedText> m_NextScoreMultiplierText;
    // The outlines may be left unbound, while the texts they double are required.
    Engine::Ref<BoundedText> m_NextScoreMultiplierTextOutline;
    Engine::Ref<BoundedText> m_NextSoftCurrencyMultiplierText;
    Engine::Ref<BoundedText> m_NextSoftCurrencyMultiplierTextOutline;
    std::vector<Engine::Ref<EvolveTextScaler>> m_TextScalers;
    Engine::Ref<EvolvePopupAnimator> m_PopupAnimator;
    Engine::Ref<Engine::AudioClip> m_PopupOpenStartSFX;
    Engine::Ref<Engine::AudioClip> m_PopupOpenLoopSFX;
    Engine::Ref<Engine::AudioClip> m_PopupOpenEndSFX;
    Engine::Ref<MultiColorRampInitilizer> m_ColorRampInitializer;
    std::vector<Engine::Ref<Engine::Renderer>> m_LevelInfoSprites;
    std::string m_ColorRampProfile;
    // The two-digit badge sits a little lower and smaller on the arrow.
    Engine::Vector3 LEVEL_TEN_EVOLVE_ARROW_POSITION_OFFSET{-2.1f, -4.1f, -0.1f};
    Engine::Vector3 LEVEL_TEN_EVOLVE_ARROW_SCALE_CHANGE{0.8f, 0.8f, 1.0f};
};
