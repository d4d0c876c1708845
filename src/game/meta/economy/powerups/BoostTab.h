#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarUtilities.h"

namespace Engine {
class AudioClip;
class ParticleSystem;
class TextRenderer;
}  // namespace Engine
class BoundedText;
class PulseAlpha;
class TavixSprite;
class UIButton;

/// One power-up with its level notches. The power-up screen sells upgrades through it, and a crate shows one with it.
class BoostTab final : public Engine::Component {
public:
    static void Describe(Engine::Fields<BoostTab>& fields);

    void Init(ePickup type, int level, const Engine::Action<ePickup>& onButtonDown, bool updateUpgradeButtons);
    ePickup Type() const { return m_Type; }
    void RefreshButtons();

    /// The notches as they were before the last upgrade.
    void ShowPreviousState() { SetNotchLevel(m_Level - 1); }
    void BeginUpgradeSequence(const Engine::Action<>& onDone);
    void KillSequence() { m_OnUpgradeSequenceDone = nullptr; }
    void PlayTrail(bool play);
    void PlayBurst(bool play);

    /// After the player has paid, which changes what every tab can afford.
    Engine::Event<> Upgraded;

private:
    void Awake() override;
    void SetNotchLevel(int level);
    const std::string& FullNotch(int index) const;
    void OnUpgradeButtonPressed();
    void ShowUpgradeSequence();

    ePickup m_Type = ePickup::MAGNET_PICKUP;
    Engine::Ref<BoundedText> m_BoostName;
    Engine::Ref<TavixSprite> m_BoostIcon;
    std::vector<Engine::Ref<TavixSprite>> m_Notches;
    std::vector<std::string> m_FullNotches;  // spread over the row
    std::string m_EmptyNotch;
    std::string m_LockedNotch;
    Engine::Ref<Engine::ParticleSystem> m_Burst;
    Engine::Ref<Engine::ParticleSystem> m_Trail;
    std::map<std::string, Engine::Color> m_ParticleColors;  // by ePickup name
    Engine::Ref<UIButton> m_InfoButton;
    // A tab that only shows has none of these.
    Engine::Ref<UIButton> m_UpgradeSCButton;
    Engine::Ref<UIButton> m_UpgradeHCButton;
    Engine::Ref<Engine::TextRenderer> m_CostText;
    Engine::Ref<PulseAlpha> m_UpgradeHintPulse;
    Engine::Ref<Engine::GameObject> m_MaxedUpgradeVisuals;
    Engine::Ref<Engine::AudioClip> m_NotchIncrementSFX;
    Engine::Ref<Engine::AudioClip> m_InsufficientFundsSFX;

    int m_Level = 0;
    Engine::Action<ePickup> m_OnButtonDown;
    Engine::Action<> m_OnUpgradeSequenceDone;
};
