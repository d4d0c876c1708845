/*
 * Keeps one menu button in step with the shared EventManager. Awake either switches the object off
 * or calls Init, which hooks up the button, starts the countdown, parks the button off screen and
 * lets UpdateButtonState slide it in. InitPosition has to come before SetEventButtonState, because
 * the slide's target is computed from the resting position recorded there. From then on Update
 * drives two timers: one rewrites the countdown, the other calls RefreshEventsNotification, which
 * normally starts that timer again.
 */
#include "game/meta/progression/events/screen/EventButton.h"

#include "core/web/TavixInternetReachability.h"
#include "engine/animation/tween/Tweens.h"
#include "game/meta/progression/events/EventIcon.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/telemetry/Telemetry.h"
#include "ui/flow/navigation/NotificationHint.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/effects/PulseAlpha.h"
#include "ui/widgets/localized/LocalizedText.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar::Character {
namespace {

using FTUX::FTUXManager;
using WorldWideEvents::EventManager;

// Zero or less means that there is nothing to count down to: InitializeTimerVisuals then hides the
// text, and RefreshEventsNotification falls back to its fixed interval.
float SecondsLeftInEvent() {
    return static_cast<float>(EventManager::Instance()->TimeLeft().TotalSeconds());
}

bool IsEventsViewCurrent() {
    return FlowManager::Instance()->CurrentViewKey() == FlowManagerUtility::EVENTS_VIEW;
}

}  // namespace

ENGINE_CLASS(EventButton, Component);

void EventButton::Describe(Fields<EventButton>& fields) {
    fields.Required("m_Button", &EventButton::m_Button);
    // The one reference that may be left out, which is why both methods that use it test it first.
    fields.Optional("m_EventNotification", &EventButton::m_EventNotification);
    fields.Required("m_TimeLeftText", &EventButton::m_TimeLeftText);
    fields.Required("m_NoEventText", &EventButton::m_NoEventText);
    fields.Required("m_EventIcon", &EventButton::m_EventIcon);
    fields.Required("m_NoInternetEventStateVisuals", &EventButton::m_NoInternetEventStateVisuals);
    fields.Required("m_EventPressedMovingAnchor", &EventButton::m_EventPressedMovingAnchor);
    fields.Required("m_Glow", &EventButton::m_Glow);
}

// Feeds both the badge and the glow. EventsView sets the seen flag as it loads, so the glow is
// gone at the next UpdateButtonState after a first visit.
bool EventButton::ShowFirstNotification() {
    return FTUXManager::Instance()->AreEventsUnlocked() && !FTUXManager::Instance()->HasSeenEventScreen();
}

void EventButton::Awake() {
    // A locked or inactive button never reaches Init, so it has no handlers and no running timers.
    if (FTUXManager::Instance()->AreEventsUnlocked() && GetGameObject()->IsActiveInHierarchy()) {
        Init();
    } else {
        GetGameObject()->SetActive(false);
    }
}

void EventButton::Init() {
    const auto events = EventManager::Instance();
    // The countdown set up below reads the event's state, so that is brought up to date first.
    // With a previous event still held, the refresh waits for UpdateButtonState at the end.
    if (!events->HasPreviousEvent()) events->RefreshCurrentEventState();
    HideEventNotifications(true);

    // Fired, up and cancel all lead to OnEventButtonUp, so the pressed look is undone however the
    // press ends. Running it twice for one press gives the same result, since it sets a fixed
    // position instead of adding to one.
    m_Button->ButtonFiredResponse.Add(this, &EventButton::OnEventsButtonFire);
    m_Button->ButtonFiredResponse.Add(this, &EventButton::OnEventButtonUp);
    m_Button->ButtonDownResponse.Add(this, &EventButton::OnEventButtonDown);
    m_Button->ButtonUpResponse.Add(this, &EventButton::OnEventButtonUp);
    m_Button->ButtonCancelResponse.Add(this, &EventButton::OnEventButtonUp);
    m_Button->ButtonFiredResponse.Add(this, &EventButton::SendTappedTelemetry);

    m_EventExpiryTimer.m_OnDone.Add(this, &EventButton::RefreshEventsNotification);
    m_TimeLeftTimer.m_OnUpdate.Add(this, &EventButton::UpdateTimeLeft);
    InitEventTimer();
    // Records the resting x and then moves the button away, so it must run before
    // UpdateButtonState starts the slide. A button resting at x = 120 is put at -180 and slides
    // back to 120.
    InitPosition();
    UpdateButtonState();
}

void EventButton::Update() {
    m_EventExpiryTimer.Update();
    m_TimeLeftTimer.Update();
}

void EventButton::OnDestroy() {
    if (!m_Button) return;
    m_Button->ButtonFiredResponse.Remove(this, &EventButton::SendTappedTelemetry);
    m_Button->ButtonFiredResponse.Remove(this, &EventButton::OnEventsButtonFire);
}

void EventButton::UpdateButtonState() {
    SetEventButtonState(true);
    RefreshEventsNotification();
    // Kept as a member because the press handlers must know whether there is a glow to bring back.
    m_IsGlowing = ShowFirstNotification();
    m_Glow->GetGameObject()->SetActive(m_IsGlowing);
    m_Glow->SetIsEnabled(m_IsGlowing);
}

void EventButton::SetEventButtonState(bool show) {
    if (!m_Button) return;
    SetEventIcon();
    m_Button->SetEnabled(show);
    // Measured from the recorded resting x and not from where the button is now, so repeated
    // calls, even in the middle of a slide, do not add up.
    const float x = m_EventButtonLocalStartX + (show ? 0.0f : EVENT_OFFSCREEN_X_OFFSET);
    Tweens::LocalMoveX(m_Button->GetTransform(), x, EVENT_OFFSCREEN_ANIM_DURATION).SetEase(Ease::InOutBounce);
}

void EventButton::HideEventNotifications(bool immediate) {
    if (m_EventNotification) m_EventNotification->HideNotificationHint(immediate);
}

void EventButton::RefreshEventsNotification() {
    const auto events = EventManager::Instance();
    const auto ftux = FTUXManager::Instance();
    events->RefreshCurrentEventState();

    if (m_EventNotification) {
        // A new event counts as news only with internet, while a previous one counts without it.
        // Neither does while the events screen itself is current.
        const bool hasNews = ftux->AreEventsUnlocked() && !IsEventsViewCurrent() &&
                             ((events->HasNewEvent() && TavixInternetReachability::Instance()->IsInternetReachable()) ||
                              events->HasPreviousEvent());
        // Crates that are owed win over everything else, because their number is what the badge
        // shows: three crates and a new event give 3, a new event alone gives 1.
        if (events->NumPendingRewards() > 0 && ftux->AreEventsUnlocked()) {
            m_EventNotification->ShowNotificationHint(events->NumPendingRewards(), false);
        } else if (ShowFirstNotification() || hasNews) {
            m_EventNotification->ShowNotificationHint(1, false);
        } else {
            HideEventNotifications(false);
        }
    }

    // Looks again when the event ends, or now and then while there is none.
    if (!IsEventsViewCurrent()) {
        // With 90 seconds left the next look comes in 90 seconds, and without an event in 30.
        // While the events screen is current the timer is not started again here, so the next call
        // from elsewhere has to resume the cycle.
        const float seconds = SecondsLeftInEvent();
        m_EventExpiryTimer.Start(seconds > 0.0f ? seconds : NO_EVENT_REFRESH_TIME);
    }
}

void EventButton::SetEventIcon() {
    const auto events = EventManager::Instance();
    bool hasEvent = true;
    if (events->HasPreviousEvent()) {
        m_EventIcon->SetPreviousEvent();
    } else if (events->HasCurrentEvent()) {
        m_EventIcon->SetCurrentEvent();
    } else {
        m_NoEventText->SetKey(std::string(EVENT_TAB_KEY));
        hasEvent = false;
    }
    m_TimeLeftText->GetGameObject()->SetActive(hasEvent);
    m_EventIcon->GetGameObject()->SetActive(hasEvent);
    m_NoEventText->GetGameObject()->SetActive(!hasEvent);
    m_NoInternetEventStateVisuals->SetActive(!hasEvent);
}

void EventButton::InitEventTimer() {
    const auto events = EventManager::Instance();
    // Counts to the end of the running event, else to the next start. That is -1 where the
    // calendar has none, which hides the text.
    InitializeTimerVisuals(events->HasCurrentEvent() ? SecondsLeftInEvent()
                                                     : static_cast<float>(events->GetSecondsToNextEvent()));
}

void EventButton::InitializeTimerVisuals(float timeleft) {
    m_TimeLeftText->GetGameObject()->SetActive(true);
    if (timeleft > 0.0f) {
        m_TimeLeftTimer.Start(timeleft);
        // Writes the text at once, so that nothing stale shows until the timer's first update.
        UpdateTimeLeft();
    } else {
        m_TimeLeftText->GetGameObject()->SetActive(false);
        m_TimeLeftText->UpdateText("");
    }
}

void EventButton::UpdateTimeLeft() {
    m_TimeLeftText->UpdateText(EventManager::FormatTime(m_TimeLeftTimer.TimeLeft()));
}

void EventButton::InitPosition() {
    const Ref<Transform> button = m_Button->GetTransform();
    // Meant to run once: a second call during the slide would take a position off screen for the
    // resting one.
    m_EventButtonLocalStartX = button->LocalPosition().x;
    button->SetLocalPosition(button->LocalPosition() + Vector3(EVENT_OFFSCREEN_X_OFFSET, 0.0f, 0.0f));
    m_MovingAnchorCachedLocalPosition = m_EventPressedMovingAnchor->LocalPosition();
}

void EventButton::SendTappedTelemetry() {
    Telemetry::MainMenu_EventTapped();
}

void EventButton::OnEventsButtonFire() {
    // Brings the state up to date first, so that the events screen does not open on an event that
    // has run out in the meantime.
    EventManager::Instance()->RefreshCurrentEventState();
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_EVENTS_VIEW);
}

void EventButton::OnEventButtonDown() {
    // Set from the cached position, so a second down without an up does not push the elements
    // further.
    m_EventPressedMovingAnchor->SetLocalPosition(m_MovingAnchorCachedLocalPosition +
                                                 EVENT_BUTTON_ELEMENTS_PRESSED_Y_OFFSET);
    if (m_IsGlowing) m_Glow->GetGameObject()->SetActive(false);
}

void EventButton::OnEventButtonUp() {
    m_EventPressedMovingAnchor->SetLocalPosition(m_MovingAnchorCachedLocalPosition);
    if (m_IsGlowing) m_Glow->GetGameObject()->SetActive(true);
}

}  // namespace TavixStudios::Velkar::Character
