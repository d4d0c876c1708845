/*
 * Runs the navigation bar and the strip of currency counters, which slide in and out separately.
 * Each strip has a visible flag, a flag for having slid in, a show and a hide timeline, an event
 * of waiting callbacks for each direction, and one timer that raises them. Show plays its timeline
 * a frame later through ShowVisuals, which can bring the counters too, while hiding starts at
 * once. The class also remembers one previous state for ResetToPreviousState, and keeps the tabs
 * and their notification hints in step with the current view, the missions and the funds.
 */
#include "game/meta/navigation/NavBarUI.h"

#include "core/time/DelayCall.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "game/meta/economy/counters/CurrencyCounter.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/progression/fuel/FuelTimerUI.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/progression/tutorial/menus/FTUXUIButton.h"
#include "game/meta/telemetry/Telemetry.h"
#include "game/player/boosts/BoostDataManager.h"
#include "media/audio/UIAudioController.h"
#include "ui/flow/navigation/NotificationHint.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/flow/screens/View.h"

using namespace Engine;
using TavixStudios::Velkar::FTUXUIButton;
using TavixStudios::Velkar::MissionDataManager;
using TavixStudios::Velkar::FTUX::FTUXManager;

ENGINE_CLASS(NavBarUI, Component);

void NavBarUI::Describe(Fields<NavBarUI>& fields) {
    fields.Required("m_CharacterSelect", &NavBarUI::m_CharacterSelect);
    fields.Required("m_LeaderBoard", &NavBarUI::m_LeaderBoard);
    fields.Required("m_Store", &NavBarUI::m_Store);
    fields.Required("m_Missions", &NavBarUI::m_Missions);
    fields.Required("m_Boosts", &NavBarUI::m_Boosts);
    fields.Required("m_Events", &NavBarUI::m_Events);
    fields.Required("m_Buttons", &NavBarUI::m_Buttons);
    fields.Required("m_MissionNotification", &NavBarUI::m_MissionNotification);
    fields.Required("m_BoostsNotification", &NavBarUI::m_BoostsNotification);
    fields.Required("m_FuelCounter", &NavBarUI::m_FuelCounter);
    fields.Required("m_SoftCurrencyCounter", &NavBarUI::m_SoftCurrencyCounter);
    fields.Required("m_HardCurrencyCounter", &NavBarUI::m_HardCurrencyCounter);
    fields.Required("m_FuelTimerUI", &NavBarUI::m_FuelTimerUI);
    fields.Required("m_UIAudioController", &NavBarUI::m_UIAudioController);
    fields.Required("m_ShowNavBarAnimation", &NavBarUI::m_ShowNavBarAnimation);
    fields.Required("m_HideNavBarAnimation", &NavBarUI::m_HideNavBarAnimation);
    fields.Required("m_ShowCurrencyCountersAnimation", &NavBarUI::m_ShowCurrencyCountersAnimation);
    fields.Required("m_HideCurrencyCountersAnimation", &NavBarUI::m_HideCurrencyCountersAnimation);
}

void NavBarUI::Awake() {
    HideMissionNotifications(true);
    m_UIAudioController->Init();
    m_PlayMenuMusicOnStart = true;
    RegisterFundsCallbacks();
    // Update drives both timers; when one runs out, the callbacks waiting on that strip are
    // raised.
    m_NavBarCallbackTimer.m_OnDone.Add(this, &NavBarUI::OnNavBarTimerDone);
    m_CurrencyCounterCallbackTimer.m_OnDone.Add(this, &NavBarUI::OnCurrencyCounterTimerDone);
    // None of the timelines may run until a show or a hide starts it.
    for (const Ref<TimelineDirector>& timeline : {m_ShowNavBarAnimation, m_HideNavBarAnimation,
                                                  m_ShowCurrencyCountersAnimation, m_HideCurrencyCountersAnimation})
        timeline->Stop();
    InitializeTelemetryCalls();
    m_Events->GetGameObject()->SetActive(false);  // events are reached from hero select
}

void NavBarUI::OnDestroy() {
    UnregisterFundsCallbacks();
    ClearTelemetryCalls();
}

void NavBarUI::RegisterFundsCallbacks() {
    // UnregisterFundsCallbacks has to name the same currencies, or a callback would outlive this
    // object. Fuel is left out, so a change of fuel does not refresh the boosts hint.
    PlayerFunds::AddValueChanged<SoftCurrency>({this, &NavBarUI::OnFundsChanged});
    PlayerFunds::AddValueChanged<HardCurrency>({this, &NavBarUI::OnFundsChanged});
}

void NavBarUI::UnregisterFundsCallbacks() {
    PlayerFunds::RemoveValueChanged<SoftCurrency>({this, &NavBarUI::OnFundsChanged});
    PlayerFunds::RemoveValueChanged<HardCurrency>({this, &NavBarUI::OnFundsChanged});
}

void NavBarUI::InitializeTelemetryCalls() {
    m_CharacterSelect->ButtonFiredResponse.Add(this, &Telemetry::MainMenu_PlayTapped);
    m_LeaderBoard->ButtonFiredResponse.Add(this, &Telemetry::MainMenu_BossTapped);
    m_Missions->ButtonFiredResponse.Add(this, &Telemetry::MainMenu_MissionTapped);
}

void NavBarUI::ClearTelemetryCalls() {
    for (const Button& button : {m_CharacterSelect, m_LeaderBoard, m_Missions}) {
        // At teardown a button may be destroyed before the bar.
        if (button) button->ButtonFiredResponse.RemoveAll(this);
    }
}

void NavBarUI::Start() {
    // Relies on Awake having initialised the audio controller.
    if (m_PlayMenuMusicOnStart) m_UIAudioController->PlayMenuMusic();
}

void NavBarUI::Update() {
    m_NavBarCallbackTimer.Update();
    m_CurrencyCounterCallbackTimer.Update();
}

void NavBarUI::Show(Action<> onShown, bool showCurrencyCounter, bool immediate) {
    SetButtonsActive(true);
    // Only one earlier state is kept, so a second Show in a row records true.
    m_PreviousNavBarVisibility = std::exchange(m_IsNavBarVisible, true);
    SetSceneDepth();
    // A bar already in view skips to its timeline's end, or it would jump back and slide in again.
    m_ShowNavBarAnimation->SetInitialTime(immediate || m_HasNavBarSlidIn ? m_ShowNavBarAnimation->Duration() : 0.0f);
    // Showing cuts a running hide short, so callbacks waiting for its end are raised now and not
    // lost. The visible flag is already set when they run.
    DoCallback(m_NavBarHidden);
    m_HideNavBarAnimation->Stop();
    DelayCall::ByOneFrame({this, [=, this] { ShowVisuals(onShown, showCurrencyCounter); }});
}

void NavBarUI::ShowVisuals(Action<> shownCallback, bool showCurrencyCounter) {
    // A Hide during the frame of delay wins: the timeline, the counters and the callback are then
    // all left out.
    if (!m_IsNavBarVisible) return;
    m_HasNavBarSlidIn = true;
    m_ShowNavBarAnimation->Play();
    // SetCallback works from the timeline's current time, so the timeline is started first.
    if (shownCallback) SetCallback(m_NavBarShown, shownCallback, m_NavBarCallbackTimer, *m_ShowNavBarAnimation);
    if (showCurrencyCounter) ShowCurrencyCounters(nullptr, true);
}

// A strip that never slid in, and is not sliding out, is away already: its hide ends at once.
void NavBarUI::Hide(bool immediate, Action<> onHidden) {
    SetButtonsActive(false);
    m_PreviousNavBarVisibility = std::exchange(m_IsNavBarVisible, false);
    // The slid-in flag is cleared in every case, as the exchange is evaluated first. IsPlaying has
    // to be read before the Stop below, which would end a running hide.
    const bool isInView = std::exchange(m_HasNavBarSlidIn, false) || m_HideNavBarAnimation->IsPlaying();
    if (immediate) m_HideNavBarAnimation->Stop();
    m_HideNavBarAnimation->SetInitialTime(immediate || !isInView ? m_HideNavBarAnimation->Duration() : 0.0f);
    // A show cut short has its waiting callbacks raised here, as Show does for a hide.
    DoCallback(m_NavBarShown);
    m_ShowNavBarAnimation->Stop();
    m_HideNavBarAnimation->Play();
    if (onHidden) SetCallback(m_NavBarHidden, onHidden, m_NavBarCallbackTimer, *m_HideNavBarAnimation);
}

void NavBarUI::ShowCurrencyCounters(Action<> onShown, bool storeButtonsActive) {
    m_PreviousCountersVisibility = std::exchange(m_IsCountersVisible, true);
    SetSceneDepth();
    // A strip already in view skips to its timeline's end, or it would jump back and slide in again.
    m_ShowCurrencyCountersAnimation->SetInitialTime(m_HasCountersSlidIn ? m_ShowCurrencyCountersAnimation->Duration()
                                                                        : 0.0f);
    DoCallback(m_CurrencyCounterHidden);
    m_HideCurrencyCountersAnimation->Stop();
    // Set only after the initial time has been chosen from its old value.
    m_HasCountersSlidIn = true;
    m_ShowCurrencyCountersAnimation->Play();
    if (onShown) {
        SetCallback(m_CurrencyCounterShown, onShown, m_CurrencyCounterCallbackTimer, *m_ShowCurrencyCountersAnimation);
    }
    // Applied on each call, so a strip already in view can have its buy buttons switched on or
    // off.
    SetStoreButtonsActive(storeButtonsActive);
}

void NavBarUI::HideCurrencyCounters(bool immediate, Action<> onHidden) {
    m_PreviousCountersVisibility = std::exchange(m_IsCountersVisible, false);
    // Same order as in Hide: read the state, stop the old run, then choose where the timeline
    // starts.
    const bool isInView = std::exchange(m_HasCountersSlidIn, false) || m_HideCurrencyCountersAnimation->IsPlaying();
    if (immediate) m_HideCurrencyCountersAnimation->Stop();
    m_HideCurrencyCountersAnimation->SetInitialTime(immediate || !isInView ? m_HideCurrencyCountersAnimation->Duration()
                                                                           : 0.0f);
    DoCallback(m_CurrencyCounterShown);
    m_ShowCurrencyCountersAnimation->Stop();
    m_HideCurrencyCountersAnimation->Play();
    if (onHidden) {
        SetCallback(m_CurrencyCounterHidden, onHidden, m_CurrencyCounterCallbackTimer,
                    *m_HideCurrencyCountersAnimation);
    }
}

// With a timeline of 0.5 seconds standing at 0.2, the timer gets 0.3. When the timeline stands at
// its end and no timer is running, the callbacks are raised at once, which suits a show or hide
// that skipped the slide.
void NavBarUI::SetCallback(Event<>& memberCallback, const Action<>& newCallback, VelkarTimer& timer,
                           const TimelineDirector& animation) {
    memberCallback.Add(newCallback);
    if (!timer.IsStarted() && animation.Time() >= animation.Duration()) {
        DoCallback(memberCallback);
    } else {
        timer.Start(animation.Duration() - animation.Time());
    }
}

void NavBarUI::DoCallback(Event<>& callback) {
    // The event is emptied before it is raised, so each callback runs once, and one that is added
    // by a callback waits for the next raise.
    std::exchange(callback, {}).Raise();
}

// Both are taken first: what a shown callback adds by hiding must wait for its own timeline.
void NavBarUI::OnNavBarTimerDone() {
    Event<> shown = std::exchange(m_NavBarShown, {});
    Event<> hidden = std::exchange(m_NavBarHidden, {});
    DoCallback(shown);
    DoCallback(hidden);
}

void NavBarUI::OnCurrencyCounterTimerDone() {
    Event<> shown = std::exchange(m_CurrencyCounterShown, {});
    Event<> hidden = std::exchange(m_CurrencyCounterHidden, {});
    DoCallback(shown);
    DoCallback(hidden);
}

Ref<CurrencyCounter> NavBarUI::GetCounter(eCurrencies currency) const {
    if (currency == eCurrencies::FUEL) return m_FuelCounter;
    if (currency == eCurrencies::SOFT_CURRENCY) return m_SoftCurrencyCounter;
    // Any currency other than fuel and coins gets the gem counter.
    return m_HardCurrencyCounter;
}

void NavBarUI::SetSceneDepth() {
    const Ref<View> view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance()->CurrentView();
    if (!view) return;

    const Vector3 position = GetTransform()->Position();
    const Vector3 target = Vectors::WithZ(position, view->GetTransform()->Position().z + SCENE_DEPTH_OFFSET);
    if (m_PreviousDepth && position == target) return;
    // The first call has no earlier depth and stores the target; later ones store the position
    // being left. With views at depths 10 and then 20, the bar moves to 20 plus the offset and
    // remembers 10 plus the offset. A bar already in place returns above and keeps what it had
    // stored.
    m_PreviousDepth = m_PreviousDepth ? position : target;
    GetTransform()->SetPosition(target);
}

void NavBarUI::ResetToPreviousState() {
    if (!m_PreviousDepth) return;

    // Copied first, because Show and HideCurrencyCounters overwrite the m_Previous fields.
    const Vector3 position = *m_PreviousDepth;
    const bool hadCounters = m_PreviousCountersVisibility;
    if (m_PreviousNavBarVisibility) {
        Show(nullptr, hadCounters, false);
    } else {
        Hide(false, nullptr);
    }
    // Neither Hide nor a Show without counters takes away counters that are in view, so they are
    // hidden separately.
    if (!hadCounters) HideCurrencyCounters(false, nullptr);
    // Comes after Show, which moves the bar to the current view's depth.
    GetTransform()->SetPosition(position);
}

void NavBarUI::SetStoreButtonsActive(bool active) {
    for (const Ref<CurrencyCounter>& counter : {GetCounter(eCurrencies::FUEL), GetCounter(eCurrencies::SOFT_CURRENCY),
                                                GetCounter(eCurrencies::HARD_CURRENCY)}) {
        if (counter) counter->SetBuyButtonActive(active);
    }
}

void NavBarUI::SetButtonsActive(bool isActive) {
    for (const Button& button : m_Buttons) button->SetActive(isActive);
}

void NavBarUI::UpdateButtonStates() {
    // Selection comes first: the loop and the boosts hint both depend on it.
    SelectButtonOf(FlowManager::Instance()->CurrentView());
    for (const Button& button : m_Buttons) {
        if (button == m_CurrentSelectedButton) {
            // The current tab is disabled, so it cannot open its own screen again.
            button->SetEnabled(false);
        } else if (button->GetGameObject()->IsActiveInHierarchy()) {
            button->SetEnabled(true);
        }
    }
    RefreshMissionsNotification();
    RefreshBoostsNotification();
}

/// By the kind of screen, so that the store opened over a lost run selects the store's tab too. A view without a tab,
/// such as a popup, leaves the selection as it is.
void NavBarUI::SelectButtonOf(Ref<View> view) {
    if (!view) return;
    // EventsView is listed with no button, so it clears the selection and every active tab can be
    // pressed.
    const std::pair<std::string_view, Button> tabs[] = {
        {"CustomStoreView", m_Store},
        {"CharacterSelectView", m_CharacterSelect},
        {"BossLeaderboardView", m_LeaderBoard},
        {"MissionsView", m_Missions},
        {"EventsView", nullptr},
        {"BoostsView", m_Boosts},
    };
    for (const auto& [kind, button] : tabs) {
        if (view->ClassName() == kind) m_CurrentSelectedButton = button;
    }
}

void NavBarUI::HideMissionNotifications(bool immediate) {
    m_MissionNotification->HideNotificationHint(immediate);
}

int NavBarUI::GetMissionNotificationCount() const {
    const Ref<View> view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance()->CurrentView();
    // On the missions screen the count is 0 and the hint stays hidden, whatever is completed.
    if (view && view->ClassName() == "MissionsView") return 0;
    int count = 0;
    if (!MissionDataManager::IsInstanceNull()) {
        // Null entries count as nothing: a completed mission, an unfinished one and a null give 1.
        for (const auto& mission : MissionDataManager::Instance()->Missions())
            count += mission && mission->IsCompleted();
    }
    return count;
}

void NavBarUI::RefreshMissionsNotification() {
    if (!m_MissionNotification) return;
    const int count = GetMissionNotificationCount();
    if (count > 0 && FTUXManager::Instance()->AreMissionsUnlocked()) {
        m_MissionNotification->ShowNotificationHint(count, false);
    } else {
        m_MissionNotification->HideNotificationHint(false);
    }
}

void NavBarUI::OnFundsChanged(TavixStudios::VirtualCurrencies::IFunds*) {
    RefreshBoostsNotification();
}

void NavBarUI::RefreshBoostsNotification() {
    if (!m_BoostsNotification) return;
    const int count = BoostDataManager::Instance()->GetNotificationCount();
    // The null check has to come before the call it guards. While the boosts tab is selected the
    // hint stays hidden whatever the count.
    if (count > 0 && m_CurrentSelectedButton != m_Boosts && !FTUXManager::IsInstanceNull() &&
        FTUXManager::Instance()->HasEvolvedCharacter()) {
        m_BoostsNotification->ShowNotificationHint(count, false);
    } else {
        m_BoostsNotification->HideNotificationHint(false);
    }
}
