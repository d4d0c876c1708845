/*
 * Shows the timed gift, lets one advertisement multiply it, and pays it out on closing. Loading
 * reads the amounts for the current boss difficulty and hooks up the timers, the advertisement
 * callbacks and the watch button. Without an advertisement, closing pays at once; after one, the
 * amounts grow first, a routine redraws them and triggers CLOSE, and the payout waits for a short
 * timer. Both paths meet in GiveReward, which pays once, records the time from which the next gift
 * is counted, and starts the delay that ends in the base class's closing sequence.
 */
#include "core/time/VelkarTimer.h"
#include "engine/animation/tween/Tweens.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/meta/economy/counters/CurrencyCounter.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroselect/CharacterSelectView.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/offers/BaseUpsellPopupView.h"
#include "game/meta/progression/offers/TimeBasedRewardConfig.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementCallbacks.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar {

/// The gift of every few hours on hero select, which an advertisement doubles before it is collected.
class TimeBasedRewardPopup final : public BaseUpsellPopupView {
public:
    // Runs from the payout to the base class's closing sequence.
    static constexpr float CLOSE_DELAY_TIME_SECONDS = 1.5f;
    // Wait between the start of closing and the payout, used only after a watched advertisement.
    static constexpr float COUNTER_BOUNCE_TOTAL_TIME_SECONDS = 0.6f;
    // DoubleRewards waits this long twice, before the hints spin and after the new amounts are
    // drawn, so 1.5 seconds in all.
    static constexpr float COUNTER_BOUNCE_DELAY = 0.75f;
    static constexpr float COUNTER_BOUNCE_SINGLE_TIME_SECONDS = 0.8f;
    static constexpr const char* TIME_BASE_REWARD_LOCATION = "TimeBasedRewardPopup";

    static void Describe(Fields<TimeBasedRewardPopup>& fields);

    void OnViewLoaded(const Table& parameters) override;

private:
    void Update() override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void StartClosingSequence() override;
    void OnDestroy() override;
    void SetButtonsEnabled(bool isEnabled);
    void WatchAdPressed();
    void WatchAdSuccess();
    void WatchAdFailure();
    void StartDoublingWhenDue();
    Routine DoubleRewards();
    void GiveReward();
    void CacheCurrencies();

    Ref<UIButton> m_WatchAdButton;
    Ref<UIButton> m_ClosePopupButton;
    Ref<UIButton> m_BackgroundButton;
    Ref<Transform> m_HardCurrencyIcon;
    Ref<Transform> m_SoftCurrencyIcon;
    Ref<BoundedText> m_HardCurrencyDisplayAmount;
    Ref<BoundedText> m_SoftCurrencyDisplayAmount;
    Ref<Transform> m_HardCurrencyPulseHint;
    Ref<Transform> m_SoftCurrencyPulseHint;
    Ref<GameObject> m_YouGotTitle;
    // Both starting amounts are overwritten in OnViewLoaded before they are drawn or paid.
    int m_SoftCurrencyEarned = 10;
    int m_HardCurrencyEarned = 200;
    bool m_WatchedAdThisTime = false;
    bool m_IsDoublingDue = false;  // a success that came while the popup was not open on top
    // Set by the first GiveReward, so that a second close neither pays again nor restarts the
    // closing delay.
    bool m_IsGiven = false;
    VelkarTimer m_DelayTimerClosePopup{CLOSE_DELAY_TIME_SECONDS, false};
    VelkarTimer m_CounterBounceDelay{COUNTER_BOUNCE_TOTAL_TIME_SECONDS, false};
    // Kept so that OnDestroy can stop a doubling that is still waiting.
    RoutineHandle m_DoubleRoutine;
    std::unique_ptr<Common::AdvertisementCallbacks> m_AdCallbacks;
};

ENGINE_CLASS(TimeBasedRewardPopup, BaseUpsellPopupView);

// The methods below use these references without a null test, so each one is registered as
// required.
void TimeBasedRewardPopup::Describe(Fields<TimeBasedRewardPopup>& fields) {
    using Self = TimeBasedRewardPopup;
    fields.Required("m_WatchAdButton", &Self::m_WatchAdButton);
    fields.Required("m_ClosePopupButton", &Self::m_ClosePopupButton);
    fields.Required("m_BackgroundButton", &Self::m_BackgroundButton);
    fields.Required("m_HardCurrencyIcon", &Self::m_HardCurrencyIcon);
    fields.Required("m_SoftCurrencyIcon", &Self::m_SoftCurrencyIcon);
    fields.Required("m_HardCurrencyDisplayAmount", &Self::m_HardCurrencyDisplayAmount);
    fields.Required("m_SoftCurrencyDisplayAmount", &Self::m_SoftCurrencyDisplayAmount);
    fields.Required("m_HardCurrencyPulseHint", &Self::m_HardCurrencyPulseHint);
    fields.Required("m_SoftCurrencyPulseHint", &Self::m_SoftCurrencyPulseHint);
    fields.Required("m_YouGotTitle", &Self::m_YouGotTitle);
}

void TimeBasedRewardPopup::OnViewLoaded(const Table& parameters) {
    using PlayerInsights::PlayerProfile;
    // The base class is named outright: a call to the override would go back to GiveReward, which
    // does nothing the second time, and the popup would stay open.
    m_DelayTimerClosePopup.m_OnDone.Add(this, [this] { BaseUpsellPopupView::StartClosingSequence(); });
    m_CounterBounceDelay.m_OnDone.Add(this, &TimeBasedRewardPopup::GiveReward);
    ShowOnlyCurrencyCounters(false);
    m_AdCallbacks = std::make_unique<Common::AdvertisementCallbacks>();
    m_AdCallbacks->AddOnAdSuccess({this, &TimeBasedRewardPopup::WatchAdSuccess});
    m_AdCallbacks->AddOnAdFailure({this, &TimeBasedRewardPopup::WatchAdFailure});
    m_WatchAdButton->ButtonFiredResponse.Add(this, &TimeBasedRewardPopup::WatchAdPressed);
    // The prompt counts from loading, whether or not the advertisement is then watched.
    // UpsellController reads the flag and the loop count: the flag holds back the free crate and
    // unforced character offers, and the count must grow again before a free crate is due.
    SaveManager::Instance()->SetTriedToShowRewardedAd(true);
    GameStatistics::Instance()->SetLoopsSinceAdPrompt(0);
    PlayerProfile::Instance()->CurrentPlayerProfile.OnAdPrompted(FlowManagerUtility::AD_DOUBLE_TIME_BASED_REWARD);
    PlayerProfile::Instance()->SaveProfile();

    const auto reward =
        ConfigLoader::Instance()->GetTimeBasedRewardConfig()->GetReward(BossDataManager::Instance()->DifficultyLevel());
    m_HardCurrencyEarned = reward.HardCurrency;
    m_SoftCurrencyEarned = reward.SoftCurrency;
    CacheCurrencies();
    BaseUpsellPopupView::OnViewLoaded(parameters);
}

void TimeBasedRewardPopup::Update() {
    // Both timers are ticked here; the payout after an advertisement and the final close depend on
    // them.
    BaseUpsellPopupView::Update();
    m_DelayTimerClosePopup.Update();
    m_CounterBounceDelay.Update();
}

void TimeBasedRewardPopup::OnViewOpened() {
    BaseUpsellPopupView::OnViewOpened();
    StartDoublingWhenDue();
}

// Opening and regaining focus both retry a doubling that was put off.
void TimeBasedRewardPopup::OnFocusGain() {
    BaseUpsellPopupView::OnFocusGain();
    StartDoublingWhenDue();
}

// WatchAdSuccess changes the amounts at once, but the old numbers stay on screen until
// DoubleRewards calls this.
void TimeBasedRewardPopup::CacheCurrencies() {
    m_HardCurrencyDisplayAmount->UpdateText(std::to_string(m_HardCurrencyEarned));
    m_SoftCurrencyDisplayAmount->UpdateText(std::to_string(m_SoftCurrencyEarned));
}

void TimeBasedRewardPopup::SetButtonsEnabled(bool isEnabled) {
    for (const Ref<UIButton>& button : {m_WatchAdButton, m_ClosePopupButton, m_BackgroundButton}) {
        button->SetEnabled(isEnabled);
    }
}

void TimeBasedRewardPopup::WatchAdPressed() {
    using PlayerInsights::PlayerProfile;
    using Tavix::Advertisements::AdvertisementHelper;
    m_ClosePopupButton->CancelButton();
    m_BackgroundButton->CancelButton();
    // With the handler gone, a second press cannot ask for a second advertisement. WatchAdFailure
    // puts it back.
    m_WatchAdButton->ButtonFiredResponse.Remove(this, &TimeBasedRewardPopup::WatchAdPressed);
    SetButtonsEnabled(false);
    PlayerProfile::Instance()->CurrentPlayerProfile.OnAdWatched();
    PlayerProfile::Instance()->SaveProfile();
    // Set before the advertisement is shown, so that it is in place whenever a failure is
    // reported.
    CharacterSelectView::ShouldShowErrorOnAdFail = true;
    AudioManager::Instance()->OnAdStarted();
    const std::string location(FlowManagerUtility::AD_DOUBLE_TIME_BASED_REWARD);
    AdvertisementHelper::PreloadAdvertisement(location, false);
    AdvertisementHelper::ShowAdvertisement(location, 1.0f, "", false);
}

void TimeBasedRewardPopup::WatchAdSuccess() {
    // A repeated success report would multiply the amounts again, for example from 10 to 20 to 40
    // with a multiplier of 2.
    if (m_WatchedAdThisTime) return;
    m_WatchedAdThisTime = true;
    MissionsUtilities::WatchedRewardedAd();
    m_ClosePopupButton->GetGameObject()->SetActive(false);
    // Fractions are cut off: 15 becomes 30 with a multiplier of 2, and 22 with 1.5. The amounts
    // change ahead of the animation, so a payout from here on uses the multiplied sums.
    const float multiplier = ConfigLoader::Instance()->GetTimeBasedRewardConfig()->ExtraRewardsMultiplier;
    for (int* amount : {&m_HardCurrencyEarned, &m_SoftCurrencyEarned}) {
        *amount = static_cast<int>(std::trunc(multiplier * static_cast<float>(*amount)));
    }
    // A success reported while the advertisement still covers the popup waits for it to be back on top.
    m_IsDoublingDue = true;
    StartDoublingWhenDue();
}

// Called on success, on opening and on regained focus, because these may come in any order. The
// flag is cleared before the routine starts, so one success starts one doubling.
void TimeBasedRewardPopup::StartDoublingWhenDue() {
    if (!m_IsDoublingDue || (State() != eStateId::OPENED)) return;
    m_IsDoublingDue = false;
    m_DoubleRoutine = StartRoutine(DoubleRewards());
}

// The buttons are still disabled from WatchAdPressed, so it is the CLOSE at the end that moves the
// popup on.
Routine TimeBasedRewardPopup::DoubleRewards() {
    m_YouGotTitle->SetActive(false);
    co_await WaitForRealSeconds(COUNTER_BOUNCE_DELAY);
    for (const Ref<Transform>& hint : {m_HardCurrencyPulseHint, m_SoftCurrencyPulseHint}) {
        Tweens::PunchRotation(hint, {180.0f, 0.0f, 0.0f}, COUNTER_BOUNCE_SINGLE_TIME_SECONDS, 10, 1.0f)
            .SetUnscaled()
            .SetUpdate(TweenUpdate::Normal);
    }
    CacheCurrencies();
    co_await WaitForRealSeconds(COUNTER_BOUNCE_DELAY);
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::CLOSE);
}

void TimeBasedRewardPopup::WatchAdFailure() {
    // Removing before adding leaves a single registration even if the handler was still there, so
    // one press asks for one advertisement.
    m_WatchAdButton->ButtonFiredResponse.Remove(this, &TimeBasedRewardPopup::WatchAdPressed);
    m_WatchAdButton->ButtonFiredResponse.Add(this, &TimeBasedRewardPopup::WatchAdPressed);
    SetButtonsEnabled(true);
    CharacterSelectView::ReportAdFailure();
}

// A player who skips the advertisement still gets the plain amounts here. After a watched one,
// m_CounterBounceDelay calls GiveReward 0.6 seconds later.
void TimeBasedRewardPopup::StartClosingSequence() {
    m_WatchAdButton->CancelButton();
    SetButtonsEnabled(false);
    if (m_WatchedAdThisTime) {
        m_CounterBounceDelay.Start();
    } else {
        GiveReward();
    }
}

void TimeBasedRewardPopup::GiveReward() {
    if (std::exchange(m_IsGiven, true)) return;
    // The wait for the next gift starts at the payout, not when the popup opens.
    UpsellController::Instance()->SetLastTimedRewardAppearance(DateTime::Now());
    const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    // The positions are set before the currency is given, so that a counter that animates on the
    // change starts from the popup's icons.
    navBar->HardCurrencyCounter()->SetAnimationPosition(m_HardCurrencyIcon->Position());
    navBar->SoftCurrencyCounter()->SetAnimationPosition(m_SoftCurrencyIcon->Position());
    PlayerFunds::GiveCurrency<HardCurrency>(TIME_BASE_REWARD_LOCATION, m_HardCurrencyEarned);
    PlayerFunds::GiveCurrency<SoftCurrency>(TIME_BASE_REWARD_LOCATION, m_SoftCurrencyEarned);
    m_WatchAdButton->GetGameObject()->SetActive(false);
    m_DelayTimerClosePopup.Start();
}

void TimeBasedRewardPopup::OnDestroy() {
    BaseUpsellPopupView::OnDestroy();
    // The callbacks and the routine both refer to this popup, so neither may outlive it.
    m_AdCallbacks.reset();
    m_DoubleRoutine.Stop();
}

}  // namespace TavixStudios::Velkar
