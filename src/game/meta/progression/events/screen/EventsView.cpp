#include "game/meta/progression/events/screen/EventsView.h"

#include "core/touch/TouchManager.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/physics/touch/BoxCollider.h"
#include "game/meta/progression/events/EventIcon.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/events/screen/TierVisual.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "platform/device/TavixInternetReachability.h"
#include "platform/localization/Localization.h"
#include "ui/flow/navigation/NavBarUI.h"
#include "ui/flow/navigation/PersistentObjectManager.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;
using Tavix::Localization::GetText;

namespace TavixStudios::Velkar::WorldWideEvents {
namespace {

constexpr float kTierPitch = 116.0f;  // at full size; more tiers than fit are shrunk
constexpr float kFlightSeconds = 0.6f;
constexpr float kPauseSeconds = 0.5f;

/// The menus that closing returns to. From any other view it leads to hero select.
constexpr std::string_view kMenus[] = {"MISSIONS", "BOOSTS", "BOSS_LEADERBOARD", "STORE"};

void EnableTouches(bool enable) {
    TouchManager::Instance()->SetIsHandlingTouches(enable);
}

/// The crate popup grants them, and tells the manager.
void OpenCrates(const std::vector<CrateConfig::sRewardInfo>& rewards,
                const std::vector<CrateConfig::VisualType>& visuals, const std::vector<int>& tiers) {
    FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
    FlowManager::Instance()->TriggerAction("FREE_CRATE", {{"RewardInfo", rewards},
                                                          {"CrateVisual", visuals},
                                                          {"CrateTier", tiers},
                                                          {std::string(FlowManagerUtility::IS_EVENT_REWARD), true}});
}

void ShowOnlyCounters() {
    const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    navBar->Hide();
    navBar->UpdateButtonStates();
    navBar->ShowCurrencyCounters();
}

}  // namespace

ENGINE_CLASS(EventsView, View);

void EventsView::Describe(Fields<EventsView>& fields) {
    fields.Required("m_Countdown", &EventsView::m_Countdown);
    fields.Required("m_TimeLeftText", &EventsView::m_TimeLeftText);
    fields.Required("m_TimeLeftDescription", &EventsView::m_TimeLeftDescription);
    fields.Required("m_EventPanel", &EventsView::m_EventPanel);
    fields.Required("m_EventNameText", &EventsView::m_EventNameText);
    fields.Required("m_EventDescription1Text", &EventsView::m_EventDescription1Text);
    fields.Required("m_EventDescription2Text", &EventsView::m_EventDescription2Text);
    fields.Required("m_EventVisual", &EventsView::m_EventVisual);
    fields.Required("m_TierPrefab", &EventsView::m_TierPrefab);
    fields.Required("m_TierSpace", &EventsView::m_TierSpace);
    fields.Required("m_NoEventPanel", &EventsView::m_NoEventPanel);
    fields.Required("m_NoEventText", &EventsView::m_NoEventText);
    fields.Required("m_HidePreviousEventTimeline", &EventsView::m_HidePreviousEventTimeline);
    fields.Required("m_RevealNewEventTimeline", &EventsView::m_RevealNewEventTimeline);
    fields.Required("m_CloseButton", &EventsView::m_CloseButton);
}

void EventsView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    FTUX::FTUXManager::Instance()->SetHasSeenEventScreen(true);
    const auto events = EventManager::Instance();
    if (events->HasNewEvent() && !events->HasPreviousEvent()) events->OnNewEventRevealed();

    m_TimeLeftTimer.m_OnUpdate.Add(this, &EventsView::UpdateTimeLeft);
    m_TimeLeftTimer.m_OnDone.Add(this, &EventsView::OnCountdownEnded);
    InitializeVisuals();

    m_PreviousView = parameters.Get("FROM", "");
    m_CloseButton->ButtonFiredResponse.Add(this, &EventsView::CloseEventsWindow);
}

void EventsView::OnViewOpened() {
    View::OnViewOpened();
    FlowManager::Instance()->SetOnBackButtonPressed({this, &EventsView::CloseEventsWindow});
    ShowOnlyCounters();
    StartRoutine(SettleUp());
}

void EventsView::OnFocusGain() {
    View::OnFocusGain();
    FlowManager::Instance()->SetOnBackButtonPressed({this, &EventsView::CloseEventsWindow});
    ShowOnlyCounters();
    InitializeVisuals();
    if (EventManager::Instance()->HasPreviousEvent()) StartRoutine(HandOver());
}

void EventsView::OnViewClosed() {
    FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
    View::OnViewClosed();
}

void EventsView::InitializeVisuals() {
    const auto events = EventManager::Instance();
    const bool hasEvent = events->HasCurrentEvent() || events->HasPreviousEvent();
    m_EventPanel->SetActive(hasEvent);
    m_NoEventPanel->SetActive(!hasEvent);
    m_Countdown->SetActive(false);
    m_TimeLeftTimer.Stop();
    if (hasEvent) {
        InitializeEventVisuals();
        InitializeCratesVisuals();
    } else {
        InitializeNoEventVisuals();
    }
}

void EventsView::InitializeEventVisuals() {
    const auto events = EventManager::Instance();
    const bool isOver = events->HasPreviousEvent();
    m_EventNameText->UpdateText(isOver ? events->PreviousEventName() : events->CurrentEventName());
    m_EventDescription1Text->UpdateText(isOver ? events->PreviousEventDescription1()
                                               : events->CurrentEventDescription1());
    m_EventDescription2Text->UpdateText(isOver ? events->PreviousEventDescription2()
                                               : events->CurrentEventDescription2());
    if (isOver) {
        m_EventVisual->SetPreviousEvent();
    } else {
        m_EventVisual->SetCurrentEvent();
        StartCountdown(static_cast<float>(events->TimeLeft().TotalSeconds()), "EVENT_TIME_LEFT");
    }
}

void EventsView::InitializeCratesVisuals() {
    for (const auto& card : std::exchange(m_Cards, {})) Destroy(card->GetGameObject());

    const auto events = EventManager::Instance();
    const bool isOver = events->HasPreviousEvent();
    const std::vector<int> requirements =
        isOver ? events->GetPreviousTierScoreRequirements() : events->GetTierScoreRequirements();
    const std::string format =
        isOver ? events->PreviousEventRequirementDescription() : events->CurrentRequirementDescription();
    const int current = isOver ? events->PreviousTier() : events->CurrentTier();
    const int score = isOver ? 0 : events->CurrentScore();  // that of an ended event is not kept

    const int count = static_cast<int>(requirements.size());
    for (int tier = 0; tier < count; ++tier) {
        using enum TierVisual::eState;
        const Ref<TierVisual> card = m_Cards.emplace_back(Instantiate(m_TierPrefab, m_TierSpace->GetTransform()));
        const float pitch = std::min(kTierPitch, m_TierSpace->Size().y / static_cast<float>(count));
        card->GetTransform()->SetLocalPosition(
            {0.0f, pitch * (static_cast<float>(count - 1) / 2 - static_cast<float>(tier)), 0.0f});
        card->GetTransform()->SetLocalScale({pitch / kTierPitch, pitch / kTierPitch, 1.0f});

        if (tier < current) {
            card->Show(tier, tier < events->LastCollectedTier() ? COLLECTED : COMPLETED, requirements[tier],
                       requirements[tier], format);
        } else {
            card->Show(tier, tier == current ? CURRENT : INACTIVE, tier == current ? score : 0, requirements[tier],
                       format);
        }
    }
}

void EventsView::InitializeNoEventVisuals() {
    const bool isOnline = TavixInternetReachability::Instance()->IsInternetReachable();
    m_NoEventText->UpdateText(GetText(isOnline ? "EVENT_NONE" : "NO_INTERNET2_POPUP_MSG_2"));
    const int seconds = EventManager::Instance()->GetSecondsToNextEvent();
    if (isOnline && seconds >= 1) StartCountdown(static_cast<float>(seconds), "EVENT_NEXT_IN");
}

void EventsView::StartCountdown(float seconds, std::string_view labelKey) {
    m_Countdown->SetActive(true);
    m_TimeLeftDescription->UpdateText(GetText(labelKey));
    m_TimeLeftTimer.Start(seconds);
    UpdateTimeLeft();
}

void EventsView::UpdateTimeLeft() {
    m_TimeLeftText->UpdateText(EventManager::FormatTime(m_TimeLeftTimer.TimeLeft()));
}

void EventsView::OnCountdownEnded() {
    if (State() != eStateId::OPENED) return;  // regaining the focus starts the countdown anew
    EventManager::Instance()->RefreshCurrentEventState();
    InitializeVisuals();
    StartRoutine(SettleUp());
}

Routine EventsView::SettleUp() {
    std::vector<CrateConfig::sRewardInfo> rewards;
    std::vector<CrateConfig::VisualType> visuals;
    std::vector<int> tiers;
    EventManager::Instance()->GetPendingRewards(rewards, visuals, tiers);

    if (!rewards.empty()) {
        co_await FlyCrates(tiers);
        OpenCrates(rewards, visuals, tiers);
    } else if (EventManager::Instance()->HasPreviousEvent()) {
        co_await HandOver();
    }
}

Routine EventsView::FlyCrates(std::vector<int> tiers) {
    // The flow turns touches back on as the view finishes opening.
    co_await WaitForNextFrame();
    EnableTouches(false);
    co_await WaitForSeconds(kPauseSeconds);
    for (const int tier : tiers) {
        const Ref<Transform> crate = m_Cards.at(tier)->Crate();
        Tweens::Move(crate, GetTransform()->Position() + Vector3(0.0f, 0.0f, -10.0f), kFlightSeconds)
            .SetEase(Ease::InOutBack);
        Tweens::Scale(crate, {2.0f, 2.0f, 1.0f}, kFlightSeconds);
    }
    co_await WaitForSeconds(kFlightSeconds);
    EnableTouches(true);
    for (const int tier : tiers) m_Cards.at(tier)->Crate()->GetGameObject()->SetActive(false);
}

Routine EventsView::HandOver() {
    co_await WaitForNextFrame();
    EnableTouches(false);
    co_await WaitForSeconds(kPauseSeconds);
    m_HidePreviousEventTimeline->Play();
    while (m_HidePreviousEventTimeline->IsPlaying()) co_await WaitForNextFrame();

    EventManager::Instance()->OnNewEventRevealed();
    InitializeVisuals();
    m_RevealNewEventTimeline->Play();
    while (m_RevealNewEventTimeline->IsPlaying()) co_await WaitForNextFrame();
    EnableTouches(true);
}

void EventsView::CloseEventsWindow() {
    const bool isFromMenu = std::ranges::count(kMenus, m_PreviousView) > 0;
    FlowManager::Instance()->TriggerAction(isFromMenu ? "GO_TO_" + m_PreviousView : "GO_TO_CHARACTER_SELECT");
}

}  // namespace TavixStudios::Velkar::WorldWideEvents
