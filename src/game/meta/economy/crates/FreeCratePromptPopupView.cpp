/*
 * Offers the player an advertisement and, once it succeeds, draws a crate by weight and passes it
 * on through the FREE_CRATE action. Control runs from OnViewLoaded, which registers the callbacks,
 * through WatchAd to either WatchedAdFailure, which puts the button's handler back, or
 * WatchedAdSuccess, which draws, saves the drawn look and triggers the action. DrawCrate
 * dereferences m_Random, so OnViewLoaded or SeedRandom must have set it first. When focus comes
 * back from the crate or the failed ad, the popup closes itself.
 */
#include "game/meta/economy/crates/FreeCratePromptPopupView.h"

#include "services/network/button/TavixNetworkHubButton.h"

#include "core/random/Root.h"
#include "core/random/WeightedSelection.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/meta/economy/crates/FreeCrateRewardPopupView.h"
#include "game/meta/economy/heroselect/CharacterSelectView.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementCallbacks.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;
using Tavix::Advertisements::AdvertisementHelper;
using namespace TavixStudios::Velkar;
using PlayerInsights::PlayerProfile;
using VisualType = CrateConfig::VisualType;

ENGINE_CLASS(FreeCratePromptPopupView, BaseUpsellPopupView);

void FreeCratePromptPopupView::Describe(Fields<FreeCratePromptPopupView>& fields) {
    fields.Required("m_WatchAdButton", &FreeCratePromptPopupView::m_WatchAdButton);
}

void FreeCratePromptPopupView::OnViewLoaded(const Table& parameters) {
    BaseUpsellPopupView::OnViewLoaded(parameters);
    ShowOnlyCurrencyCounters(true);
    m_Random = SeededRandom::Root::GetRandomInstance(*this);
    m_WatchAdButton->ButtonFiredResponse.Add(this, &FreeCratePromptPopupView::WatchAd);

    GameStatistics::Instance()->SetLoopsSinceAdPrompt(0);
    m_AdvertisementCallbacks = std::make_unique<TavixStudios::Velkar::Common::AdvertisementCallbacks>();
    m_AdvertisementCallbacks->AddOnAdSuccess({this, &FreeCratePromptPopupView::WatchedAdSuccess});
    m_AdvertisementCallbacks->AddOnAdFailure({this, &FreeCratePromptPopupView::WatchedAdFailure});
    SaveManager::Instance()->SetTriedToShowRewardedAd(true);
    PlayerProfile::Instance()->CurrentPlayerProfile.OnAdPrompted(FlowManagerUtility::AD_FREE_CRATE);
    PlayerProfile::Instance()->SaveProfile();
}

// Replaces the generator that OnViewLoaded took from the root; later draws use this one.
void FreeCratePromptPopupView::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    m_Random = random->GetRandomInstance(*this);
}

void FreeCratePromptPopupView::WatchAd() {
    // Runs on the tap, before the ad's outcome is known, so a failed ad and its retry each make
    // this call.
    PlayerProfile::Instance()->CurrentPlayerProfile.OnAdWatched();
    PlayerProfile::Instance()->SaveProfile();
    CharacterSelectView::ShouldShowErrorOnAdFail = true;
    AudioManager::Instance()->OnAdStarted();
    AdvertisementHelper::PreloadAdvertisement(std::string(FlowManagerUtility::AD_FREE_CRATE), false);
    AdvertisementHelper::ShowAdvertisement(std::string(FlowManagerUtility::AD_FREE_CRATE), 1.0f, "", false);
    // A second tap does nothing until the advertisement fails.
    m_WatchAdButton->ButtonFiredResponse.Remove(this, &FreeCratePromptPopupView::WatchAd);
}

void FreeCratePromptPopupView::OnDestroy() {
    // The reference may already be empty during teardown. The handler is still registered if the
    // player never tapped or if the last ad failed.
    if (m_WatchAdButton) m_WatchAdButton->ButtonFiredResponse.Remove(this, &FreeCratePromptPopupView::WatchAd);
    m_AdvertisementCallbacks.reset();
    BaseUpsellPopupView::OnDestroy();
}

void FreeCratePromptPopupView::WatchedAdFailure() {
    // Undoes the removal in WatchAd, so that the player can try again.
    m_WatchAdButton->ButtonFiredResponse.Add(this, &FreeCratePromptPopupView::WatchAd);
    CharacterSelectView::ReportAdFailure();
}

void FreeCratePromptPopupView::WatchedAdSuccess() {
    MissionsUtilities::WatchedRewardedAd();
    ScaleParent()->GetGameObject()->SetActive(false);

    const CrateConfig::WeightedRewardInfo crate = DrawCrate();
    // Must follow the draw, because DrawCrate reads the previous look from the same key. A NORMAL
    // crate overwrites the stored look too, so the draw after it uses the configured weights.
    SaveManager::Instance()->Save(LAST_CRATE_TYPE_KEY, EnumName(crate.Visual));
    TavixStudios::TavixNetwork::TavixNetworkHubButtonManager::Instance()->RemoveTavixNetworkHubButton(true);
    // The receiver takes lists, so the one crate travels as two vectors of one entry each. No
    // tiers are passed, which makes the reward screen use tier 0.
    FlowManager::Instance()->TriggerAction(
        "FREE_CRATE", {{std::string(FreeCrateRewardPopupView::REWARD_INFO_PARAMETER), std::vector{crate.RewardInfo}},
                       {std::string(FreeCrateRewardPopupView::CRATE_VISUAL), std::vector{crate.Visual}}});
}

CrateConfig::WeightedRewardInfo FreeCratePromptPopupView::DrawCrate() {
    // A saved value that does not parse counts as NORMAL, which leaves the weights unchanged.
    const auto lastLook = TryParseEnum<VisualType>(SaveManager::Instance()->Load(LAST_CRATE_TYPE_KEY, ""));
    m_WeightedAdCrates =
        GetDrawTable(ConfigLoader::Instance()->FreeCrateConfig()->WeightedAdCrateRewards(),
                     BossDataManager::Instance()->UpdateDifficultyLevel(), lastLook.value_or(VisualType::NORMAL));

    std::vector<float> weights;
    for (const CrateConfig::WeightedRewardInfo& entry : m_WeightedAdCrates) weights.push_back(entry.Weight);
    const std::optional<size_t> drawn = WeightedSelection::SelectIndex(*m_Random, weights);
    // If no index is drawn, the player still gets a SMALL crate, with its other fields at their
    // defaults.
    return drawn ? m_WeightedAdCrates[*drawn] : CrateConfig::WeightedRewardInfo{.Visual = VisualType::SMALL};
}

// Works on a copy, so the configured weights stay intact and the reduction does not build up from
// draw to draw. With weights 10 and 4 and the second entry's look drawn last, the weights become
// 10 and 2: that entry's share falls from 4/14 to 2/12.
CrateConfig::CrateTable FreeCratePromptPopupView::GetDrawTable(const std::vector<CrateConfig::CrateTable>& tables,
                                                               int level, VisualType lastLook) {
    CrateConfig::CrateTable table;
    // A negative level reads as 0. With three tables, level 1 takes tables[1] as it is, while
    // level 5 searches down from tables[2] to the first table with entries. If none has any, the
    // result is empty and DrawCrate falls back to its default crate.
    if (const int wanted = std::max(level, 0); wanted < std::ssize(tables)) {
        table = tables[wanted];
    } else {
        for (int tried = std::ssize(tables) - 1; tried >= 0 && table.empty(); --tried) table = tables[tried];
    }
    for (CrateConfig::WeightedRewardInfo& entry : table) {
        if (lastLook != VisualType::NORMAL && entry.Visual == lastLook) entry.Weight *= LAST_CRATE_CHANCE_FACTOR;
    }
    return table;
}

void FreeCratePromptPopupView::OnFocusGain() {
    const std::string lastView = FlowManager::Instance()->LastActiveViewKey();
    BaseUpsellPopupView::OnFocusGain();
    // Coming back from either of these views means that the offer has run its course. After any
    // other view the prompt stays open.
    if (lastView == "FREE_CRATE" || lastView == FlowManagerUtility::FAILED_AD)
        FlowManager::Instance()->TriggerAction("CLOSE");
}
