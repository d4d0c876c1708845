#pragma once

#include "game/meta/economy/crates/CrateConfig.h"
#include "ui/flow/screens/View.h"

class CrateRewardContext;

/// The crate reward screen. It grants every crate as it opens, so leaving early loses nothing, and then shows them in
/// turn.
class FreeCrateRewardPopupView final : public View {
public:
    // Parallel std::vectors of sRewardInfo, VisualType and int. The last two may be shorter.
    static constexpr std::string_view REWARD_INFO_PARAMETER = "RewardInfo";
    static constexpr std::string_view CRATE_VISUAL = "CrateVisual";
    static constexpr std::string_view CRATE_TIER = "CrateTier";

    static void Describe(Engine::Fields<FreeCrateRewardPopupView>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnViewOpened() override;
    void OnViewClosed() override;
    void Grant(const CrateConfig::sRewardInfo& reward) const;
    void RevealNextCrate();
    void OnCrateOpened(const CrateConfig::sRewardInfo& openedReward, CrateConfig::VisualType visual);
    void ClosePopup() const;

    Engine::Ref<CrateRewardContext> m_CrateRewardContext;
    std::vector<CrateConfig::sRewardInfo> m_Rewards;
    std::vector<CrateConfig::VisualType> m_CrateVisuals;
    std::vector<int> m_CrateTiers;
    bool m_IsEventReward = false;
    bool m_IsBossDefeated = false;
};
