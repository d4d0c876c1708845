/*
 * Grants a list of crates and then plays their openings one at a time. OnViewLoaded reads the
 * lists, and OnViewOpened grants and saves everything before the first reveal. From there
 * RevealNextCrate and OnCrateOpened take turns: one starts the sequence for the front reward, the
 * other removes it on SequenceComplete, until the list is empty and ClosePopup leaves. The
 * navigation bar's counters are held back meanwhile and set to the real balances in OnViewClosed.
 */
#include "game/meta/economy/crates/FreeCrateRewardPopupView.h"

#include "core/time/DelayCall.h"
#include "game/meta/economy/counters/CurrencyCounter.h"
#include "game/meta/economy/crates/CrateRewardContext.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/telemetry/Telemetry.h"
#include "game/player/boosts/BoostDataManager.h"
#include "game/run/gameover/GameOverData.h"
#include "persistence/save/SaveManager.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"

using namespace Engine;
using sRewardInfo = CrateConfig::sRewardInfo;
using VisualType = CrateConfig::VisualType;

ENGINE_CLASS(FreeCrateRewardPopupView, View);

namespace {

// Seconds between the last crate and the action that leaves the screen. It also applies when no
// reward was passed at all.
constexpr float kCloseDelay = 0.5f;

// Looked up on each use; the view keeps no reference to the bar.
Ref<NavBarUI> NavBar() {
    return PersistentObjectManager::Instance()->PersistentNavBarUI();
}

}  // namespace

void FreeCrateRewardPopupView::Describe(Fields<FreeCrateRewardPopupView>& fields) {
    fields.Required("m_CrateRewardContext", &FreeCrateRewardPopupView::m_CrateRewardContext);
}

void FreeCrateRewardPopupView::Awake() {
    View::Awake();
    m_CrateRewardContext->SequenceComplete.Add(this, &FreeCrateRewardPopupView::OnCrateOpened);
}

void FreeCrateRewardPopupView::OnDestroy() {
    // The context may already be gone when the view is torn down.
    if (m_CrateRewardContext)
        m_CrateRewardContext->SequenceComplete.Remove(this, &FreeCrateRewardPopupView::OnCrateOpened);
    View::OnDestroy();
}

void FreeCrateRewardPopupView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    m_Rewards = parameters.Get(REWARD_INFO_PARAMETER).AsOr<std::vector<sRewardInfo>>();
    m_CrateVisuals = parameters.Get(CRATE_VISUAL).AsOr<std::vector<VisualType>>();
    m_CrateTiers = parameters.Get(CRATE_TIER).AsOr<std::vector<int>>();
    m_IsEventReward = parameters.Get(FlowManagerUtility::IS_EVENT_REWARD, false);
    const std::shared_ptr<GameOverData> run = GameOverData::From(parameters);
    // Without run data the boss counts as not defeated, which affects both the menu music and the
    // way out in ClosePopup.
    m_IsBossDefeated = run && run->BossDefeated;

    for (const eCurrencies currency : EnumValues<eCurrencies>()) NavBar()->GetCounter(currency)->Initialize();
    NavBar()->SetPlayMenuMusicOnStart(!m_IsBossDefeated);
    NavBar()->Hide(true);
    NavBar()->HideCurrencyCounters(true);
}

void FreeCrateRewardPopupView::OnViewOpened() {
    View::OnViewOpened();
    // Taken before the grants, since the crate sequence needs the old amounts to start from. With
    // 100 soft currency and a crate of 50, this keeps 100 while PlayerFunds already holds 150.
    const sRewardInfo balances{.HardCurrency = PlayerFunds::GetAmount<HardCurrency>(),
                               .SoftCurrency = PlayerFunds::GetAmount<SoftCurrency>(),
                               .Fuel = PlayerFunds::GetAmount<Fuel>()};
    // Switched off before the grants below change the balances.
    for (const eCurrencies currency : {HardCurrency::Id, SoftCurrency::Id, Fuel::Id})
        NavBar()->GetCounter(currency)->SetAnimateCounter(false);
    for (const sRewardInfo& reward : m_Rewards) Grant(reward);
    // Before the save, so that the grant and its receipt reach the disk together.
    if (m_IsEventReward) TavixStudios::Velkar::WorldWideEvents::EventManager::Instance()->OnCratesAwarded();
    SaveManager::Instance()->Save();

    m_CrateRewardContext->SetInitialValues(balances);
    RevealNextCrate();
}

void FreeCrateRewardPopupView::Grant(const sRewardInfo& reward) const {
    constexpr eCurrencies currencies[] = {HardCurrency::Id, SoftCurrency::Id, Fuel::Id};
    // Each grant's change event takes up its counter's ignored refresh, also a grant of 0.
    for (const eCurrencies currency : currencies) NavBar()->GetCounter(currency)->DisableNextCounterRefresh();
    const std::string location = fmt::format("{0}_{1}", "CrateReward", reward.CrateType);
    for (const eCurrencies currency : currencies) PlayerFunds::GiveCurrency(currency, location, reward.Total(currency));
    BoostDataManager::Instance()->UpgradePickup(reward.Upgrade, false);
}

// Starts one sequence and returns; the next step comes from OnCrateOpened. Once the looks run out,
// a crate opens as NORMAL at tier 0. With two rewards, the single look SMALL and no tiers, the
// first opens as SMALL and the second as NORMAL, both at tier 0.
void FreeCrateRewardPopupView::RevealNextCrate() {
    if (m_Rewards.empty()) {
        DelayCall::BySeconds(kCloseDelay, {this, &FreeCrateRewardPopupView::ClosePopup});
    } else if (m_CrateVisuals.empty()) {
        m_CrateRewardContext->StartRewardSequence(m_Rewards.front(), VisualType::NORMAL, 0);
    } else {
        m_CrateRewardContext->StartRewardSequence(m_Rewards.front(), m_CrateVisuals.front(),
                                                  m_CrateTiers.empty() ? 0 : m_CrateTiers.front());
    }
}

void FreeCrateRewardPopupView::OnCrateOpened(const sRewardInfo& openedReward, VisualType visual) {
    if (openedReward.CrateType == CrateConfig::eCrateType::BOSS) Telemetry::Run_Completed_RewardEarned_Tapped();
    // Removes a single match by value, so two equal rewards still take two rounds. The NORMAL that
    // RevealNextCrate fills in is not in the list of looks, and then nothing is removed there.
    // Tiers are not reported back, so the front one goes.
    if (const auto shown = std::ranges::find(m_Rewards, openedReward); shown != m_Rewards.end()) m_Rewards.erase(shown);
    if (const auto look = std::ranges::find(m_CrateVisuals, visual); look != m_CrateVisuals.end())
        m_CrateVisuals.erase(look);
    if (!m_CrateTiers.empty()) m_CrateTiers.erase(m_CrateTiers.begin());
    RevealNextCrate();
}

void FreeCrateRewardPopupView::ClosePopup() const {
    // A defeated boss outranks an event reward: with both flags set, the leaderboard comes next.
    FlowManager::Instance()->TriggerAction(m_IsBossDefeated  ? FlowManagerUtility::GO_TO_BOSS_LEADERBOARD
                                           : m_IsEventReward ? FlowManagerUtility::CLOSE
                                                             : FlowManagerUtility::GO_TO_CHARACTER_SELECT);
}

void FreeCrateRewardPopupView::OnViewClosed() {
    // The balances may have moved meanwhile, as when fuel refills.
    for (const eCurrencies currency : EnumValues<eCurrencies>())
        NavBar()->GetCounter(currency)->ForceAmount(PlayerFunds::GetAmount(currency));
    // Undoes the hiding from OnViewLoaded, after the amounts are corrected, so that the bar
    // returns with current numbers. After an event reward this view does not bring it back.
    if (!m_IsEventReward) NavBar()->Show();
    View::OnViewClosed();
}
