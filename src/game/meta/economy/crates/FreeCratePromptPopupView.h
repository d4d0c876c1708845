#pragma once

#include <memory>

#include "core/random/Random.h"
#include "game/meta/economy/crates/CrateConfig.h"
#include "game/meta/progression/offers/BaseUpsellPopupView.h"

class UIButton;
namespace TavixStudios::Velkar::Common {
class AdvertisementCallbacks;
}

/// Offers a crate for watching an advertisement.
class FreeCratePromptPopupView final : public BaseUpsellPopupView, public SeededRandom::ISeed {
public:
    static constexpr std::string_view LAST_CRATE_TYPE_KEY = "LAST_CRATE_TYPE";
    /// A special look is this much as likely straight after itself.
    static constexpr float LAST_CRATE_CHANCE_FACTOR = 0.5f;

    static void Describe(Engine::Fields<FreeCratePromptPopupView>& fields);

    /// The entries to draw from at a boss difficulty level; past the last level, those of the highest level that has
    /// any. A special look is half as likely straight after itself.
    static CrateConfig::CrateTable GetDrawTable(const std::vector<CrateConfig::CrateTable>& tables, int level,
                                                CrateConfig::VisualType lastLook);

    void OnViewLoaded(const Engine::Table& parameters) override;
    void WatchedAdSuccess();
    void WatchedAdFailure();

    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return 0; }

private:
    void OnFocusGain() override;
    void OnDestroy() override;
    void WatchAd();
    CrateConfig::WeightedRewardInfo DrawCrate();

    Engine::Ref<UIButton> m_WatchAdButton;
    CrateConfig::CrateTable m_WeightedAdCrates;  // the entries of the last draw, with their weights
    std::shared_ptr<SeededRandom::Random> m_Random;
    std::unique_ptr<TavixStudios::Velkar::Common::AdvertisementCallbacks> m_AdvertisementCallbacks;
};
