#pragma once

#include "core/states/Context.h"
#include "engine/base/OrderedMap.h"
#include "game/meta/economy/crates/CrateConfig.h"
#include "game/meta/economy/crates/states/CrateRewardState.h"

namespace Engine {
class ParticleSystem;
}
namespace TavixStudios::TavixAnimations {
class TavixAnimator;
}
namespace TavixStudios::Velkar::Timeline {
class TimelineFade;
}
class FreeCrateCurrencyRewardIcon;
class LocalizedText;
class MultiColorRampInitilizer;
class UIButton;

/// Shows one crate at a time. It only shows: the rewards have been granted already, and the navigation bar's counters
/// are driven from here so that they seem to receive them.
class CrateRewardContext final : public Context {
public:
    using Icon = Engine::Ref<FreeCrateCurrencyRewardIcon>;
    using sRewardInfo = CrateConfig::sRewardInfo;
    using VisualType = CrateConfig::VisualType;

    /// Added to the crate's and the platform's places to put them out of sight.
    static constexpr Engine::Vector3 OFFSCREEN_CRATE_POSITION{0, 3000, 0};
    static constexpr Engine::Vector3 OFFSCREEN_PLATFORM_POSITION{0, -3000, 0};

    static void Describe(Engine::Fields<CrateRewardContext>& fields);

    /// The balances from before the rewards, from which the counters rise.
    void SetInitialValues(const sRewardInfo& initialValues);
    void StartRewardSequence(const sRewardInfo& rewardInfo, VisualType visual, int eventTier);
    /// The player's tap, or the back key.
    void Skip();

    // For the states.
    void ShowCrate(bool show);
    void OnRewardIconSequenceComplete(Icon icon);
    void CompleteSequence();
    const std::vector<Icon>& ActiveRewardIcons() const { return m_RewardIcons; }
    const sRewardInfo& RewardInfo() const { return m_RewardInfo; }
    Engine::Ref<TavixStudios::TavixAnimations::TavixAnimator> CrateAnimator() const;
    /// None while the present state is of another kind.
    Engine::Ref<CrateRewardState> CurrentCrateRewardState() const { return CurrentState().As<CrateRewardState>(); }

    Engine::Event<const sRewardInfo&, VisualType> SequenceComplete;

private:
    void Awake() override;
    void OnDestroy() override;
    void BuildCrate(int eventTier);
    std::string ColorProfile(int eventTier) const;
    void BuildRewardIcons();
    void ShowTitle();
    void ClearStage();

    Engine::Ref<TavixStudios::TavixAnimations::TavixAnimator> m_CrateAnimator;  // a new crate's for each crate
    Engine::Ref<TavixStudios::TavixAnimations::TavixAnimator> m_PlatformAnimator;
    Engine::Ref<TavixStudios::Velkar::Timeline::TimelineFade> m_CrateFade;
    Engine::Ref<LocalizedText> m_RewardText;
    Engine::Ref<LocalizedText> m_Subtitle;
    Engine::Ref<MultiColorRampInitilizer> m_CrateColorRamp;
    Icon m_HardCurrencyIcon;
    Icon m_SoftCurrencyIcon;
    Icon m_FuelIcon;
    Engine::Ref<Engine::ParticleSystem> m_HardCurrencyParticle;
    Engine::Ref<Engine::ParticleSystem> m_SoftCurrencyParticle;
    Engine::Ref<Engine::ParticleSystem> m_FuelParticle;
    Engine::Ref<Engine::Transform> m_LeftRevealExtent;
    Engine::Ref<Engine::Transform> m_RightRevealExtent;
    Engine::Ref<UIButton> m_SkipButton;
    Engine::Ref<Engine::GameObject> m_FreeCratePrefab;
    Engine::Ref<Engine::GameObject> m_DroskCratePrefab;

    sRewardInfo m_RewardInfo;
    sRewardInfo m_InitialAmountForCurrentCrate;
    VisualType m_CrateVisual = VisualType::NORMAL;
    std::vector<Icon> m_RewardIcons;
    Engine::Vector3 m_InitialCratePosition{0};
    Engine::Vector3 m_InitialPlatformPosition{0};
    /// The colour profile of each look; DROSK's takes the last boss beaten, EVENT's the tier counted from 1.
    Engine::OrderedMap<VisualType, std::string> m_CrateVisualDict{{VisualType::LUCKY, "Lucky_Visual"},
                                                                  {VisualType::NORMAL, "Normal_Visual"},
                                                                  {VisualType::SMALL, "Small_Visual"},
                                                                  {VisualType::DROSK, "Drosk_Visual_{0}"},
                                                                  {VisualType::EVENT, "Event_Tier_{0}"}};
};
