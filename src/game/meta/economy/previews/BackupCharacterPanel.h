#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarUtilities.h"

namespace Engine {
class Material;
class TextRenderer;
}  // namespace Engine
class BoundedText;
class MultiColorRamp;
class MultiColorRampInitilizer;
class TavixSprite;
class UIButton;

/// A card of the continue popup: a hero that can take over the run, how hard it will find the road, and what it costs.
class BackupCharacterPanel final : public Engine::Component {
public:
    enum class eContinueType { FREE, HARD_CURRENCY, AD };

    static constexpr const char* FREE_RAMP_KEY = "CharacterBox_Green";
    static constexpr const char* AD_RAMP_KEY = "CharacterBox_Green";
    static constexpr const char* FREE_PRESSED_RAMP_KEY = "CharacterBox_GreenPress";
    static constexpr const char* AD_PRESSED_RAMP_KEY = "CharacterBox_GreenPress";
    static constexpr const char* ACTIVE_RAMP_KEY = "CharacterBox_Pink";
    static constexpr const char* ACTIVE_PRESSED_RAMP_KEY = "CharacterBox_PinkPress";
    static constexpr const char* LOCKED_RAMP_KEY = "No Color Ramp";
    static constexpr const char* MULTIPLY_PROPERTY_NAME = "_Multiplier";
    static constexpr float BUTTON_MULTIPLY_VALUE = 1.25f;
    static constexpr float MAX_MULTIPLY_VALUE = 1.3f;
    static constexpr float SHINE_WAVE_DURATION = 1.0f;  // half a pulse
    static constexpr const char* FREE_CONTINUE_LOCALIZED_KEY = "STORE_FREE_MSG";
    /// The tint of a hero the player does not own.
    const Engine::Color PORTRAIT_DARKEN{0.5f, 0.5f, 0.5f, 1.0f};

    static void Describe(Engine::Fields<BackupCharacterPanel>& fields);

    /// May be called again. A locked hero's card is darkened and cannot be chosen.
    void Initialize(eCars character, const Engine::Action<eCars>& onSelected, eContinueType continueType,
                    int currencyCost);
    void SetButtonActive(bool isEnabled);

    eCars Character() const { return m_Character; }
    Engine::Ref<Engine::Transform> HintAnchor() const;

private:
    /// The select button's fired, down and up handlers, once each, for an unlocked hero; none for a locked one.
    void AttachButtonCallbacks(bool isUnlocked);
    void OnDestroy() override { std::exchange(m_PulseTween, {}).Kill(); }
    void ShowPortrait(bool isUnlocked);
    void ShowPrice(bool isUnlocked, int currencyCost);
    void ShowBox(bool isPressed);
    void ShowTutorialGlow(bool isFree);
    void ShowDifficulty();
    Engine::Ref<Engine::Material> FontMaterial(CarUtilities::eCharacterDifficulty difficulty) const;

    Engine::Ref<TavixSprite> m_CharacterPortrait;
    Engine::Ref<TavixSprite> m_BoxOverlay;
    Engine::Ref<MultiColorRamp> m_MultiRamp;
    Engine::Ref<TavixSprite> m_LevelHighlight;
    Engine::Ref<Engine::GameObject> m_LockedIcon;
    Engine::Ref<UIButton> m_SelectButton;
    Engine::Ref<Engine::TextRenderer> m_CurrencyCost;
    Engine::Ref<BoundedText> m_PanelTextBox;
    Engine::Ref<MultiColorRampInitilizer> m_EvolveLevel;
    Engine::Ref<TavixSprite> m_EvolveNumber;
    Engine::Ref<MultiColorRamp> m_FTUXMultiRampHighlight;
    Engine::Ref<Engine::GameObject> m_HardCurrencyIcon;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
    Engine::Ref<Engine::TextRenderer> m_CurrentBlasterLevel;
    Engine::Ref<Engine::TextRenderer> m_CurrentArmorLevel;
    Engine::Ref<Engine::TextRenderer> m_CurrentBlasterLevelBackground;
    Engine::Ref<Engine::TextRenderer> m_CurrentArmorLevelBackground;
    Engine::Ref<TavixSprite> m_BlasterIcon;
    Engine::Ref<TavixSprite> m_ArmorIcon;
    Engine::Ref<Engine::Material> m_EasyFontAsset;
    Engine::Ref<Engine::Material> m_MediumFontAsset;
    Engine::Ref<Engine::Material> m_HardFontAsset;

    eCars m_Character = eCars::ZARVO;
    eContinueType m_ContinueType = eContinueType::HARD_CURRENCY;
    Engine::Action<eCars> m_OnSelected;
    Engine::Tween m_PulseTween;
};
