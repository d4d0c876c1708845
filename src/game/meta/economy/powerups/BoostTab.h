#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/player/boosts/BoostConfig.h"

namespace Engine {
class AudioClip;
class ParticleSystem;
class TextRenderer;
class TimelineDirector;
}  // namespace Engine
class BoostsView;
class BoundedText;
class PulseAlpha;
class TavixSprite;
class UIButton;

namespace TavixStudios::Velkar::MainMenu {

/// One power-up with its level notches. The power-up screen sells upgrades through it, and a crate shows one with it.
class BoostTab final : public Engine::Component {
public:
    static constexpr Engine::Vector3 PUNCH_AMOUNT{3, 3, 0};
    static constexpr float NOTCH_ANIMATING_Z_DEPTH = -1;
    static constexpr float PUNCH_SCALE_DURATION = 0.3f;
    static constexpr float LOCKED_ALPHA_VALUE = 0.5f;

    /// The colour of the tab's effects for one power-up.
    struct sParticleColor {
        static void Describe(Engine::Fields<sParticleColor>& fields);

        ePickup Boost = ePickup::MAGNET_PICKUP;
        Engine::Color Color{0, 0, 0, 0};
    };

    static void Describe(Engine::Fields<BoostTab>& fields);

    void Init(ePickup type, int level, const Engine::Action<ePickup>& onButtonDown, bool updateUpgradeButtons);
    /// `view` is the screen the tab belongs to, if any: an upgrade then refreshes every tab of it.
    void Init(int level, const Engine::Action<ePickup>& onButtonDown, Engine::Ref<BoostsView> view,
              bool updateUpgradeButtons);
    ePickup Type() const { return m_Type; }
    Engine::Ref<TavixSprite> BoostIcon() const { return m_BoostIcon; }
    void RefreshButtons();

    /// The notches as they were before the last upgrade.
    void ShowPreviousState() { SetNotchLevel(m_Level - 1); }
    void BeginUpgradeSequence(const Engine::Action<>& onDone);
    void ShowUnlockSequence() { ShowUpgradeSequence(); }
    void KillSequence();
    void PlayTrail(bool play);
    void PlayBurst(bool play);

private:
    void SetNotchLevel(int level);
    const std::string& FullNotch(int level) const;
    void SetUpgradeButtonState();
    void OnUpgradeButtonPressed();
    void OnInfoClicked();
    void ShowUpgradeSequence();
    void FinishUpgradeSequence();

    ePickup m_Type = ePickup::MAGNET_PICKUP;
    Engine::Ref<BoundedText> m_BoostName;
    Engine::Ref<TavixSprite> m_BoostIcon;
    std::vector<Engine::Ref<TavixSprite>> m_Notches;
    std::vector<std::string> m_FullNotches;  // spread over the row
    std::string m_EmptyNotch;
    std::string m_LockedNotch;
    Engine::Ref<Engine::ParticleSystem> m_Burst;
    Engine::Ref<Engine::ParticleSystem> m_Trail;
    std::vector<sParticleColor> m_ParticleColors;
    Engine::Ref<Engine::TimelineDirector> m_Director;
    Engine::Ref<UIButton> m_InfoButton;
    // A tab that only shows has none of these.
    Engine::Ref<Engine::TextRenderer> m_CostText;
    Engine::Ref<UIButton> m_UpgradeSCButton;
    Engine::Ref<UIButton> m_UpgradeHCButton;
    Engine::Ref<Engine::GameObject> m_SoftCurrencyUpgradeVisuals;
    Engine::Ref<Engine::GameObject> m_HardCurrencyUpgradeVisuals;
    Engine::Ref<PulseAlpha> m_UpgradeSCHintPulse;
    Engine::Ref<PulseAlpha> m_UpgradeHCHintPulse;
    Engine::Ref<Engine::GameObject> m_MaxedUpgradeVisuals;
    Engine::Ref<Engine::GameObject> m_LockedUpgradeVisuals;
    Engine::Ref<Engine::AudioClip> m_BoostIconAppearSFX;
    Engine::Ref<Engine::AudioClip> m_NotchIncrementSFX;
    Engine::Ref<Engine::AudioClip> m_InsufficientFundsSFX;

    Engine::Action<ePickup> m_OnButtonDown;
    Engine::Ref<Engine::Transform> m_AnimatingNotch;
    int m_Level = 0;
    BoostConfig::sCostTuple m_UpgradeCost;
    int m_DelayCallID = -1;  // a delayed call of the sequence, cancelled when it is stopped
    Engine::Action<> m_OnUpgradeSequenceDone;
    Engine::Ref<BoostsView> m_BoostView;
};

}  // namespace TavixStudios::Velkar::MainMenu

using TavixStudios::Velkar::MainMenu::BoostTab;
