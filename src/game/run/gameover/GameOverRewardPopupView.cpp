/*
 * Shows the run's collected currencies, offers to multiply them for an advertisement, and pays
 * them out on closing. Loading hooks up the button and the ad callbacks, records the prompt and
 * displays the amounts. A successful ad changes the amounts in the run data at once, while the
 * reveal waits for the OPENED state and then triggers CLOSE. GiveRewardAndClose pays whatever the
 * run data holds by then, so the same path serves closing with and without an ad.
 */
#include "game/run/gameover/GameOverRewardPopupView.h"

#include "engine/animation/tween/Tweens.h"
#include "game/meta/economy/counters/CurrencyCounter.h"
#include "game/meta/economy/heroselect/CharacterSelectView.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "game/run/gameover/GameOverDataManager.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementCallbacks.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/localized/LocalizedText.h"

using namespace Engine;
using namespace TavixStudios::Velkar;
using PlayerInsights::PlayerProfile;

ENGINE_CLASS(GameOverRewardPopupView, BaseUpsellPopupView);

namespace {

Ref<NavBarUI> NavBar() {
    return PersistentObjectManager::Instance()->PersistentNavBarUI();
}

// Runs on unscaled time, so the icon turns even when the game's time scale is zero.
Tween Flip(Ref<Transform> icon) {
    return Tweens::PunchRotation(icon, {180.0f, 0.0f, 0.0f},
                                 GameOverRewardPopupView::COUNTER_BOUNCE_SINGLE_TIME_SECONDS)
        .SetUnscaled()
        .SetUpdate(TweenUpdate::Normal);
}

}  // namespace

void GameOverRewardPopupView::Describe(Fields<GameOverRewardPopupView>& fields) {
    using Self = GameOverRewardPopupView;
    fields.Required("m_WatchAdButton", &Self::m_WatchAdButton);
    fields.Required("m_CloseButton", &Self::m_CloseButton);
    fields.Required("m_HardCurrencyIcon", &Self::m_HardCurrencyIcon);
    fields.Required("m_CollectedHardCurrencyText", &Self::m_CollectedHardCurrencyText);
    fields.Required("m_SoftCurrencyIcon", &Self::m_SoftCurrencyIcon);
    fields.Required("m_CollectedSoftCurrencyText", &Self::m_CollectedSoftCurrencyText);
    fields.Required("m_YouGotTitle", &Self::m_YouGotTitle);
    fields.Required("m_RewardTitle", &Self::m_RewardTitle);
}

void GameOverRewardPopupView::OnViewLoaded(const Table& parameters) {
    m_WatchAdButton->ButtonFiredResponse.Add(this, &GameOverRewardPopupView::WatchAdPressed);
    m_AdCallbacks = std::make_unique<TavixStudios::Velkar::Common::AdvertisementCallbacks>();
    m_AdCallbacks->AddOnAdSuccess({this, &GameOverRewardPopupView::WatchedAdSuccess});
    m_AdCallbacks->AddOnAdFailure({this, &GameOverRewardPopupView::WatchedAdFailure});
    // The offer counts as made once the popup loads, whether or not the player accepts it.
    // SaveProfile comes after OnAdPrompted so that the saved profile includes the prompt.
    SaveManager::Instance()->SetTriedToShowRewardedAd(true);
    GameStatistics::Instance()->SetLoopsSinceAdPrompt(0);
    PlayerProfile::Instance()->CurrentPlayerProfile.OnAdPrompted(FlowManagerUtility::AD_DOUBLE_REWARD);
    PlayerProfile::Instance()->SaveProfile();
    ShowOnlyCurrencyCounters(false);

    m_InGameRunData = GameOverData::From(parameters);
    ShowAmounts();
    BaseUpsellPopupView::OnViewLoaded(parameters);
}

void GameOverRewardPopupView::ShowAmounts() {
    // Without run data the texts keep what they showed before.
    if (!m_InGameRunData) return;
    m_CollectedHardCurrencyText->UpdateText(std::to_string(m_InGameRunData->HardCurrencyCollected));
    m_CollectedSoftCurrencyText->UpdateText(std::to_string(m_InGameRunData->SoftCurrencyCollected));
}

void GameOverRewardPopupView::SetButtonsActive(bool isActive) {
    for (const Ref<UIButton>& button : {m_WatchAdButton, m_CloseButton}) button->SetEnabled(isActive);
}

void GameOverRewardPopupView::WatchAdPressed() {
    using Tavix::Advertisements::AdvertisementHelper;
    // Unhooked before the ad is requested, so a second press cannot request another one;
    // WatchedAdFailure hooks it up again.
    m_WatchAdButton->ButtonFiredResponse.Remove(this, &GameOverRewardPopupView::WatchAdPressed);
    SetButtonsActive(false);
    PlayerProfile::Instance()->CurrentPlayerProfile.OnAdWatched();
    PlayerProfile::Instance()->SaveProfile();
    CharacterSelectView::ShouldShowErrorOnAdFail = true;
    AudioManager::Instance()->OnAdStarted();
    const std::string location(FlowManagerUtility::AD_DOUBLE_REWARD);
    AdvertisementHelper::PreloadAdvertisement(location, false);
    AdvertisementHelper::ShowAdvertisement(location, 1.0f, "", false);
}

void GameOverRewardPopupView::WatchedAdFailure() {
    // Remove before Add leaves exactly one handler, whether or not WatchAdPressed has already
    // taken it off. Two handlers would request two ads with one press.
    m_WatchAdButton->ButtonFiredResponse.Remove(this, &GameOverRewardPopupView::WatchAdPressed);
    m_WatchAdButton->ButtonFiredResponse.Add(this, &GameOverRewardPopupView::WatchAdPressed);
    SetButtonsActive(true);
    CharacterSelectView::ReportAdFailure();
}

void GameOverRewardPopupView::OnDestroy() {
    // The callbacks hold handlers bound to this popup, so they go before the base tears the view
    // down.
    m_AdCallbacks.reset();
    BaseUpsellPopupView::OnDestroy();
}

void GameOverRewardPopupView::WatchedAdSuccess() {
    MissionsUtilities::WatchedRewardedAd();
    MissionEvent::ForMission(MissionsUtilities::MISSION_DOUBLE_DOUBLE_KEY).Dispatch();
    if (m_InGameRunData) {
        const float multiplier = GameOverDataManager::Instance()->Data().RewardBonusMultiplier;
        // Writes through pointers into the run data, so the displayed texts and the later payment
        // use the same result. With a multiplier of 2, amounts of 40 and 3 become 80 and 6.
        for (int* amount : {&m_InGameRunData->HardCurrencyCollected, &m_InGameRunData->SoftCurrencyCollected}) {
            *amount = Mathf::ToInt(multiplier * static_cast<float>(*amount));
        }
    }
    // Set before the attempt: if the popup is not OPENED yet, the flag stays up and OnViewOpened
    // or OnFocusGain starts the reveal later.
    m_HasPendingDoubleRewards = true;
    StartPendingDoubleRewards();
}

void GameOverRewardPopupView::StartPendingDoubleRewards() {
    // The state is tested first, so a call that comes too early leaves the flag alone. The
    // exchange lowers it, so one success starts one reveal although three methods call this.
    if (State() != eStateId::OPENED || !std::exchange(m_HasPendingDoubleRewards, false)) return;
    StartRoutine(DoubleRewards());
}

// Soft currency flips at 0.75 s and hard currency 0.1 s later (0.9 - 0.8). CLOSE follows at 1.5 s,
// shortly before the second flip ends at 1.65 s.
Routine GameOverRewardPopupView::DoubleRewards() {
    m_YouGotTitle->SetActive(false);
    m_RewardTitle->SetKey(std::string(FlowManagerUtility::REWARD_HERE));
    co_await WaitForRealSeconds(COUNTER_BOUNCE_DELAY);
    Flip(m_SoftCurrencyIcon);
    Flip(m_HardCurrencyIcon).SetDelay(COUNTER_BOUNCE_TOTAL_TIME_SECONDS - COUNTER_BOUNCE_SINGLE_TIME_SECONDS);
    ShowAmounts();
    co_await WaitForRealSeconds(COUNTER_BOUNCE_DELAY);
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::CLOSE);
}

void GameOverRewardPopupView::StartClosingSequence() {
    // Keeps the buttons from being pressed during the waits of GiveRewardAndClose.
    SetButtonsActive(false);
    StartRoutine(GiveRewardAndClose());
}

Routine GameOverRewardPopupView::GiveRewardAndClose() {
    co_await WaitForRealSeconds(COUNTER_BOUNCE_TOTAL_TIME_SECONDS);
    if (m_InGameRunData) {
        // The counters learn the icons' positions before the payment, so that they are set when
        // the currencies change.
        NavBar()->HardCurrencyCounter()->SetAnimationPosition(m_HardCurrencyIcon->Position());
        NavBar()->SoftCurrencyCounter()->SetAnimationPosition(m_SoftCurrencyIcon->Position());
        m_InGameRunData->GiveCollectedCurrencies();
        // Holds the popup for another 2.5 s after the payment before the base closes it.
        co_await WaitForRealSeconds(CLOSE_DELAY_TIME_SECONDS);
    } else {
        Log::Error("m_InGameRunData is null");
    }
    // Reached without run data too, so a missing reward does not keep the popup open.
    BaseUpsellPopupView::StartClosingSequence();
}

void GameOverRewardPopupView::OnViewOpened() {
    BaseUpsellPopupView::OnViewOpened();
    StartPendingDoubleRewards();
}

void GameOverRewardPopupView::OnFocusGain() {
    BaseUpsellPopupView::OnFocusGain();
    // Coming back from the failed-ad view closes the popup instead of repeating the offer; the
    // amounts are then paid unmultiplied.
    if (FlowManager::Instance()->LastActiveViewKey() == FlowManagerUtility::FAILED_AD) {
        FlowManager::Instance()->TriggerAction(FlowManagerUtility::CLOSE);
        return;
    }
    StartPendingDoubleRewards();
}

void GameOverRewardPopupView::OnViewClosed() {
    // Undoes the ShowOnlyCurrencyCounters call made on loading.
    NavBar()->HideCurrencyCounters();
    BaseUpsellPopupView::OnViewClosed();
}
