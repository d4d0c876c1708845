#include "game/meta/progression/events/screen/EventButton.h"

#include "engine/animation/tween/Tweens.h"
#include "game/meta/progression/events/EventIcon.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "platform/device/TavixInternetReachability.h"
#include "telemetry/game/Telemetry.h"
#include "ui/flow/navigation/NotificationHint.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar::Character {
namespace {

using FTUX::FTUXManager;
using WorldWideEvents::EventManager;

constexpr float NO_EVENT_REFRESH_TIME = 30.0f;
constexpr float EVENT_OFFSCREEN_X_OFFSET = 300.0f;
constexpr float EVENT_OFFSCREEN_ANIM_DURATION = 0.5f;

float SecondsLeftInEvent() {
    return static_cast<float>(EventManager::Instance()->TimeLeft().TotalSeconds());
}

bool HasNews() {
    const auto events = EventManager::Instance();
    return events->HasPreviousEvent() ||
           (events->HasNewEvent() && TavixInternetReachability::Instance()->IsInternetReachable());
}

}  // namespace

ENGINE_CLASS(EventButton, Component);

void EventButton::Describe(Fields<EventButton>& fields) {
    fields.Required("m_Button", &EventButton::m_Button);
    fields.Optional("m_EventNotification", &EventButton::m_EventNotification);
    fields.Required("m_TimeLeftText", &EventButton::m_TimeLeftText);
    fields.Required("m_EventIcon", &EventButton::m_EventIcon);
    fields.Required("m_NoInternetEventStateVisuals", &EventButton::m_NoInternetEventStateVisuals);
    fields.Required("m_Glow", &EventButton::m_Glow);
}

bool EventButton::ShowFirstNotification() {
    return FTUXManager::Instance()->AreEventsUnlocked() && !FTUXManager::Instance()->HasSeenEventScreen();
}

void EventButton::Awake() {
    if (!FTUXManager::Instance()->AreEventsUnlocked()) GetGameObject()->SetActive(false);
}

void EventButton::Start() {
    HideEventNotifications(true);
    m_Button->ButtonFiredResponse.Add(this, &EventButton::OnEventsButtonFire);
    m_EventExpiryTimer.m_OnDone.Add(this, &EventButton::RefreshEventsNotification);
    m_TimeLeftTimer.m_OnUpdate.Add(this, &EventButton::UpdateTimeLeft);
    EventManager::PrewarmInstance();  // so that it hears of the network first
    TavixInternetReachability::Instance()->RegisterCallback({this, &EventButton::OnReachabilityChanged});

    const Ref<Transform> button = m_Button->GetTransform();
    m_EventButtonLocalStartX = button->LocalPosition().x;
    button->SetLocalPosition(button->LocalPosition() + Vector3(EVENT_OFFSCREEN_X_OFFSET, 0.0f, 0.0f));
    UpdateButtonState();
}

void EventButton::Update() {
    m_EventExpiryTimer.Update();
    m_TimeLeftTimer.Update();
}

void EventButton::UpdateButtonState() {
    SetEventButtonState(true);
    RefreshEventsNotification();
    m_Glow->SetActive(ShowFirstNotification());
}

void EventButton::SetEventButtonState(bool show) {
    m_Button->SetEnabled(show);
    const float x = m_EventButtonLocalStartX + (show ? 0.0f : EVENT_OFFSCREEN_X_OFFSET);
    Tweens::LocalMoveX(m_Button->GetTransform(), x, EVENT_OFFSCREEN_ANIM_DURATION).SetEase(Ease::InOutBounce);
}

void EventButton::HideEventNotifications(bool immediate) {
    if (m_EventNotification) m_EventNotification->HideNotificationHint(immediate);
}

void EventButton::RefreshEventsNotification() {
    const auto events = EventManager::Instance();
    events->RefreshCurrentEventState();
    SetEventIcon();
    InitEventTimer();

    const int count = std::max(events->NumPendingRewards(), ShowFirstNotification() || HasNews() ? 1 : 0);
    if (count > 0 && m_EventNotification) {
        m_EventNotification->ShowNotificationHint(count, false);
    } else {
        HideEventNotifications(false);
    }
    m_EventExpiryTimer.Start(SecondsLeftInEvent() > 0.0f ? SecondsLeftInEvent() : NO_EVENT_REFRESH_TIME);
}

void EventButton::SetEventIcon() {
    const auto events = EventManager::Instance();
    const bool hasEvent = events->HasPreviousEvent() || events->HasCurrentEvent();
    m_EventIcon->GetGameObject()->SetActive(hasEvent);
    m_TimeLeftText->GetGameObject()->SetActive(hasEvent);
    m_NoInternetEventStateVisuals->SetActive(!hasEvent);
    if (events->HasPreviousEvent()) {
        m_EventIcon->SetPreviousEvent();
    } else {
        m_EventIcon->SetCurrentEvent();
    }
}

void EventButton::InitEventTimer() {
    const auto events = EventManager::Instance();
    m_TimeLeftTimer.Start(events->HasCurrentEvent() ? SecondsLeftInEvent()
                                                    : static_cast<float>(events->GetSecondsToNextEvent()));
    UpdateTimeLeft();
}

void EventButton::UpdateTimeLeft() {
    const float seconds = m_TimeLeftTimer.TimeLeft();
    m_TimeLeftText->UpdateText(seconds > 0.0f ? EventManager::FormatTime(seconds) : "");
}

void EventButton::OnEventsButtonFire() {
    Telemetry::MainMenu_EventTapped();
    EventManager::Instance()->RefreshCurrentEventState();
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_EVENTS_VIEW);
}

}  // namespace TavixStudios::Velkar::Character
