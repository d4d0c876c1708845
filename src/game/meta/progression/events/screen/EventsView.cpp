/*
 * Shows an event as a scrolling list of tier cards and plays the hand-over from an ended event to
 * the next. InitializeVisuals chooses between event, no event and no internet, and fills the list
 * that scrolling and timelines then address by index. The hand-over is a chain: scroll, completion
 * timeline, flying crates, crate popup, hiding, OnNewEventRevealed, rebuilt list, reveal. Update
 * watches for the end of each timeline, and OnFocusGain picks the chain up after the popup.
 * Touches are off while it runs, so a step that ends it early has to turn them on again.
 */
#include "game/meta/progression/events/screen/EventsView.h"

#include "core/time/DelayCall.h"
#include "core/touch/TouchManager.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/events/EventIcon.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/events/screen/TierVisual.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/flow/screens/ActionUIButton.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/localized/HighlightLocalizedText.h"
#include "ui/widgets/localized/LocalizedText.h"
#include "ui/widgets/scrolling/ScrollData.h"
#include "ui/widgets/scrolling/ScrollItemController.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar::WorldWideEvents {
namespace {

// A track whose name contains one of these markers is bound, just before its timeline plays, to
// the list entry that its last digit gives: "HideScrollItem3" moves entry 3, counted from zero.
constexpr std::string_view HIDE_TRACK_MARKER = "HideScrollItem";
constexpr std::string_view SHOW_TRACK_MARKER = "ShowScrollItem";
// The flying-crate timeline's tracks name the completed card whose crate they carry, in the same way. The list moves
// its cards into containers of its own, so they cannot be named in the timeline.
constexpr std::string_view FLYING_CRATE_TRACK_MARKER = "FlyingCrate";
constexpr std::string_view NO_EVENT_MSG_KEY = "EVENT_NONE";
constexpr std::string_view NEXT_EVENT_TIME_MSG_KEY = "EVENT_NEXT_IN";
// The shortest countdown that OnCurrentEventExpired starts. With 0.1 seconds left on the clock it
// waits 0.25, so it never starts a timer at zero or below.
constexpr float RECHECK_SECONDS = 0.25f;

void SetTouchHandling(bool isHandling) {
    TouchManager::Instance()->SetIsHandlingTouches(isHandling);
}

Ref<NavBarUI> NavBar() {
    return PersistentObjectManager::Instance()->PersistentNavBarUI();
}

void SetActive(const Ref<Component>& component, bool active) {
    if (component) component->GetGameObject()->SetActive(active);
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

/// The list index that a track's name ends in, or -1.
int TrackIndex(const std::string& name, std::string_view marker) {
    // Only the last character is read, so a timeline can address the entries 0 to 9.
    // "FlyingCrate2" gives 2, and a name with the marker but no digit at its end gives -1, which
    // callers take as a track to leave alone.
    if (name.find(marker) == std::string::npos || name.empty()) return -1;
    const char last = name.back();
    return last >= '0' && last <= '9' ? last - '0' : -1;
}

}  // namespace

ENGINE_CLASS(EventsView, View);

// A view without an entry in the table leads back to character select, so CloseEventsWindow has an
// action to trigger whichever view came before.
std::string EventsView::ActionBackTo(std::string_view previousView) {
    const auto found =
        std::ranges::find(VIEW_TO_ACTION_KEY, previousView, &std::pair<std::string_view, std::string_view>::first);
    return std::string(found == VIEW_TO_ACTION_KEY.end() ? "GO_TO_CHARACTER_SELECT" : found->second);
}

void EventsView::Describe(Fields<EventsView>& fields) {
    fields.Required("m_TimeLeftText", &EventsView::m_TimeLeftText);
    fields.Required("m_TimeLeftDescription", &EventsView::m_TimeLeftDescription);
    fields.Required("m_EventNameText", &EventsView::m_EventNameText);
    fields.Required("m_EventDescription1Text", &EventsView::m_EventDescription1Text);
    fields.Required("m_EventDescription2Text", &EventsView::m_EventDescription2Text);
    fields.Required("m_CurrentTierVisual", &EventsView::m_CurrentTierVisual);
    fields.Required("m_CompletedTierVisuals", &EventsView::m_CompletedTierVisuals);
    fields.Required("m_InactiveTierVisuals", &EventsView::m_InactiveTierVisuals);
    fields.Required("m_CollectedTierVisuals", &EventsView::m_CollectedTierVisuals);
    fields.Required("m_Scroller", &EventsView::m_Scroller);
    fields.Required("m_Title", &EventsView::m_Title);
    fields.Required("m_NoEventText", &EventsView::m_NoEventText);
    fields.Required("m_EventVisual", &EventsView::m_EventVisual);
    fields.Required("m_CameraMax", &EventsView::m_CameraMax);
    fields.Required("m_CameraMin", &EventsView::m_CameraMin);
    fields.Required("m_ScrollerCamera", &EventsView::m_ScrollerCamera);
    fields.Required("m_ScrollerQuad", &EventsView::m_ScrollerQuad);
    fields.Required("m_CompletePreviousEventTimeline", &EventsView::m_CompletePreviousEventTimeline);
    fields.Required("m_FlyingCrateTimeline", &EventsView::m_FlyingCrateTimeline);
    fields.Required("m_HidePreviousEventTimeline", &EventsView::m_HidePreviousEventTimeline);
    fields.Required("m_RevealNewEventTimeline", &EventsView::m_RevealNewEventTimeline);
    fields.Required("m_CloseButton", &EventsView::m_CloseButton);
    // The panels may be left out, because the SetActive helpers pass over a null reference.
    fields.Optional("m_EventPanel", &EventsView::m_EventPanel);
    fields.Optional("m_NoEventPanel", &EventsView::m_NoEventPanel);
}

void EventsView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    // Ends the first-visit badge and glow, which EventButton::ShowFirstNotification ties to this
    // flag.
    FTUX::FTUXManager::Instance()->SetHasSeenEventScreen(true);
    // A first event is simply there, without being revealed.
    const auto events = EventManager::Instance();
    // With a previous event still held this must not run: OnNewEventRevealed drops that event, and
    // its ending and crates would be skipped. OnHidePreviousEventFinished makes the call in that
    // case.
    if (events->HasNewEvent() && !events->HasPreviousEvent()) events->OnNewEventRevealed();

    InitializeVisuals();
    m_PreviousView = parameters.Get("FROM", "");
    // Removed before it is added, so that loading the view again does not leave the handler on the
    // button twice.
    m_CloseButton->ButtonFiredResponse.Remove(this, &EventsView::CloseEventsWindow);
    m_CloseButton->ButtonFiredResponse.Add(this, &EventsView::CloseEventsWindow);
    FlowManager::Instance()->SetOnBackButtonPressed({this, &EventsView::CloseEventsWindow});
}

void EventsView::OnViewOpened() {
    View::OnViewOpened();  // the flow turns touches on here, before the scroll may turn them off
    NavBar()->Hide();
    NavBar()->UpdateButtonStates();
    NavBar()->ShowCurrencyCounters();
    ScrollToCurrentItem();
}

void EventsView::OnFocusGain() {
    View::OnFocusGain();
    // The crate popup had the back key to itself.
    FlowManager::Instance()->SetOnBackButtonPressed({this, &EventsView::CloseEventsWindow});
    const auto events = EventManager::Instance();
    if (events->HasPreviousEvent()) {
        // The timeline starts one frame later, so touches go off now to leave no frame in which
        // the player could scroll or close the screen.
        SetTouchHandling(false);
        DelayCall::ByOneFrame({this, [this] { StartHidePreviousEventTimeline(); }});
        return;
    }
    // InitializeVisuals returns early without an event and then leaves the list as it was, so the
    // old entries are taken out here.
    ClearList();
    InitializeVisuals();
    SetTouchHandling(true);
}

void EventsView::Update() {
    m_TimeLeftTimer.Update();
    // A timeline that was never played is not playing either, so a flag raised beside Play tells
    // "finished" from "not started" and lets each handler run once per play. The checks stand in
    // the order of the chain.
    if (m_WaitingForCompletePreviousTimeline && !m_CompletePreviousEventTimeline->IsPlaying()) {
        m_WaitingForCompletePreviousTimeline = false;
        OnCompletePreviousEventTimelineFinished();
    }
    if (m_WaitingForFlyingCrateTimeline && !m_FlyingCrateTimeline->IsPlaying()) {
        m_WaitingForFlyingCrateTimeline = false;
        GiveRewards();
    }
    if (m_WaitingForHidePreviousTimeline && !m_HidePreviousEventTimeline->IsPlaying()) {
        m_WaitingForHidePreviousTimeline = false;
        OnHidePreviousEventFinished();
    }
    if (m_WaitingForRevealTimeline && !m_RevealNewEventTimeline->IsPlaying()) {
        m_WaitingForRevealTimeline = false;
        OnRevealNewEventFinished();
    }
}

void EventsView::InitializeVisuals() {
    const auto events = EventManager::Instance();
    m_TimeLeftTimer.Stop();
    // The branches below hook up different handlers, and this method runs many times in the life
    // of the screen. Without the removal, handlers would pile up, and the countdown to a next
    // event could end in OnCurrentEventExpired.
    m_TimeLeftTimer.m_OnUpdate.Remove(this, &EventsView::UpdateTimeLeft);
    m_TimeLeftTimer.m_OnDone.Remove(this, &EventsView::OnCurrentEventExpired);
    if (!events->HasCurrentEvent() && !events->HasPreviousEvent()) {
        DeactivateCards();  // those of an event that has just been handed over
        if (TavixInternetReachability::Instance()->IsInternetReachable()) {
            InitializeNoEventVisuals();
        } else {
            InitializeNoInternetVisuals();
        }
        return;
    }

    // An ended event goes first: while one is held, the screen shows it even if a new one is
    // already running. The new one gets its turn after OnHidePreviousEventFinished.
    const bool isOver = events->HasPreviousEvent();
    SetActive(m_EventPanel, true);
    SetActive(m_NoEventPanel, false);
    ShowEventTexts(true);
    SetActive(m_NoEventText, false);
    SetActive(m_Title, false);
    m_TimeLeftText->GetGameObject()->SetActive(!isOver);
    SetActive(m_TimeLeftDescription, !isOver);
    if (isOver) {
        m_EventVisual->SetPreviousEvent();
    } else {
        m_TimeLeftTimer.m_OnUpdate.Add(this, &EventsView::UpdateTimeLeft);
        m_TimeLeftTimer.m_OnDone.Add(this, &EventsView::OnCurrentEventExpired);
        m_TimeLeftTimer.Start(static_cast<float>(events->TimeLeft().TotalSeconds()));
        UpdateTimeLeft();
        m_EventVisual->SetCurrentEvent();
    }

    m_EventNameText->UpdateText(isOver ? events->PreviousEventName() : events->CurrentEventName());
    m_EventDescription1Text->UpdateText(isOver ? events->PreviousEventDescription1()
                                               : events->CurrentEventDescription1());
    m_EventDescription2Text->UpdateText(isOver ? events->PreviousEventDescription2()
                                               : events->CurrentEventDescription2());
    m_CurrentTierIndex = 0;
    // InitializeCratesVisuals appends to the list, so a rebuild without this would show the tiers
    // twice.
    ClearList();

    // LastCollectedTier switches to the previous event by itself, unlike the other values, which
    // are chosen here.
    InitializeCratesVisuals(
        events->LastCollectedTier(), isOver ? events->PreviousTier() : events->CurrentTier(),
        isOver ? events->GetPreviousTierScoreRequirements() : events->GetTierScoreRequirements(),
        isOver ? events->PreviousEventRequirementDescription() : events->CurrentRequirementDescription());

    const Ref<ScrollData> data = m_Scroller->GetScrollData();
    data->Initialization(true);
    m_Scroller->ResetScrollController();
    InitializeRenderTexture();
    PlaceList();
}

void EventsView::PlaceList() {
    // An index before the first entry leaves the list at its top.
    if (EventManager::Instance()->HasPreviousEvent()) return m_Scroller->SnapToItem(m_CurrentTierIndex);
    // A rebuild after the crates were collected starts at the place remembered from the first pass
    // and scrolls on from there to the tier in progress.
    if (m_FirstCollectedIndex >= 0) {
        m_Scroller->SnapToItem(m_FirstCollectedIndex - SCROLL_INDEX_OFFSET);
        return ScrollToCurrentItem();
    }
    const int pending = EventManager::Instance()->NumPendingRewards();
    // The first card whose crate is owed: with five tiers completed and two crates pending it is 5
    // - 2 = 3, the fourth card. Without pending crates it is the tier in progress itself.
    m_FirstCollectedIndex = m_CurrentTierIndex - pending;
    m_Scroller->SnapToItem(pending > 0 ? m_CurrentTierIndex - pending - SCROLL_INDEX_OFFSET : m_CurrentTierIndex);
}

// Sorts the tiers into four kinds of card. With minTier 2, maxTier 4 and six requirements, entries
// 0 and 1 are collected, 2 and 3 completed, 4 is the one in progress and 5 inactive. With maxTier
// 6 all are done and the current card stays hidden.
void EventsView::InitializeCratesVisuals(int minTier, int maxTier, const std::vector<int>& scoreRequirements,
                                         const std::string& requirementDescriptionFormat) {
    // The number of completed tiers is also the zero-based index of the one in progress, so it
    // serves as a scroll target as it stands.
    m_CurrentTierIndex = maxTier;
    DeactivateCards();

    // An ended event's own score is not kept, so its unfinished tier shows none.
    const int currentScore =
        EventManager::Instance()->HasPreviousEvent() ? 0 : EventManager::Instance()->CurrentScore();
    size_t collected = 0;
    size_t completed = 0;
    size_t inactive = 0;
    bool isCurrentUsed = false;
    // Hands out the cards of one kind in turn, and null once they are used up. The counter belongs
    // to the caller, so each kind is counted on its own.
    const auto next = [](const std::vector<Ref<TierVisual>>& list, size_t& counter) {
        return counter < list.size() ? list[counter++] : Ref<TierVisual>();
    };

    for (int number = 1; number <= static_cast<int>(scoreRequirements.size()); ++number) {
        const int index = number - 1;
        const int requirement = scoreRequirements[index];
        Ref<TierVisual> card;
        int progress = 0;
        if (maxTier > 0 && index < minTier) {
            card = next(m_CollectedTierVisuals, collected);
            progress = requirement;
        } else if (index < maxTier) {
            card = next(m_CompletedTierVisuals, completed);
            progress = requirement;
        } else if (isCurrentUsed) {
            card = next(m_InactiveTierVisuals, inactive);
        } else {
            card = m_CurrentTierVisual;
            isCurrentUsed = true;
            progress = currentScore;
        }
        // A tier without a card adds no entry, so the entries after it move up by one.
        if (!card) {
            Log::Error("The events screen has no card left for tier {}", number);
            continue;
        }
        card->SetRamp(number);
        card->ResetCratePosition();
        card->GetGameObject()->SetActive(true);
        // The order of these entries is the order of the tiers, which ScrollTo and BindListTracks
        // rely on when they address a card by its index.
        m_Scroller->GetScrollData()->ComponentList().push_back(card->ScrollDataItem());
        card->ShowProgress(number, progress, requirement, requirementDescriptionFormat);
    }
}

// The same cards serve one event after another. All are hidden before some are handed out, so an
// event with fewer tiers leaves none of the earlier cards on show.
void EventsView::DeactivateCards() {
    for (const auto* list : {&m_InactiveTierVisuals, &m_CompletedTierVisuals, &m_CollectedTierVisuals}) {
        for (const Ref<TierVisual>& card : *list) SetActive(card, false);
    }
    SetActive(m_CurrentTierVisual, false);
}

// Draws the list with a camera of its own into a texture shown by a quad in the same place, which
// cuts the cards off at the two markers. With markers at 3 and -5 the height is 8, the middle -1
// and the camera's size 4. A GUI camera of size 10 and aspect 0.5, at scale 1, makes the width 10.
void EventsView::InitializeRenderTexture() {
    const Ref<Camera> gui = CameraManager::Instance()->GUICamera();
    const float top = m_CameraMax->Position().y;
    const float bottom = m_CameraMin->Position().y;
    const float height = top - bottom;
    // The height is a divisor for the aspect below, so markers that coincide or are swapped end
    // here.
    if (!gui || height <= 0.0f) return Log::Error("The events list has no room between its markers");

    const Ref<Transform> camera = m_ScrollerCamera->GetTransform();
    const float middle = (top + bottom) / 2.0f;
    camera->SetPosition({camera->Position().x, middle, camera->Position().z});
    const Vector3 cameraScale = camera->WorldScale();
    const float width = 2.0f * gui->OrthographicSize() * gui->Aspect() * cameraScale.x;
    m_ScrollerCamera->SetOrthographicSize(height / 2.0f);
    m_ScrollerCamera->SetAspect(width / height);

    const Ref<Transform> quad = m_ScrollerQuad->GetTransform();
    // The division by the camera's scale makes the quad exactly width by height in world units,
    // provided that its parent has the same scale.
    quad->SetLocalScale({width / cameraScale.x, height / cameraScale.y, 1.0f});
    quad->SetPosition({quad->Position().x, middle, quad->Position().z});

    // As sharp as the screen shows it.
    const float pixelsPerUnit = static_cast<float>(gui->PixelHeight()) / (2.0f * gui->OrthographicSize());
    // With 2000 pixels over 20 units there are 100 to a unit, so a list of 10 by 8 gets 1000 by
    // 800. Rounding up with a minimum of 1 keeps the texture from having an empty side.
    const int pixelWidth = std::max(1, static_cast<int>(std::ceil(width * pixelsPerUnit)));
    const int pixelHeight = std::max(1, static_cast<int>(std::ceil(height * pixelsPerUnit)));
    // Each rebuild of the screen with an event comes through here, so the texture is kept for as
    // long as its size fits.
    if (!m_ListTexture || m_ListTexture->Width() != pixelWidth || m_ListTexture->Height() != pixelHeight) {
        m_ListTexture = Create<RenderTexture>(pixelWidth, pixelHeight);
    }
    m_ScrollerCamera->SetTargetTexture(m_ListTexture);
    m_ScrollerQuad->GetMaterial()->SetMainTexture(m_ListTexture);
}

void EventsView::ShowEventTexts(bool show) {
    SetActive(m_EventVisual, show);
    SetActive(m_EventNameText, show);
    SetActive(m_EventDescription1Text, show);
    SetActive(m_EventDescription2Text, show);
}

void EventsView::InitializeNoEventVisuals() {
    SetActive(m_EventPanel, false);
    SetActive(m_NoEventPanel, true);
    const int seconds = EventManager::Instance()->GetSecondsToNextEvent();
    // Covers the -1 for a calendar without a later start as well as a start less than a second
    // away.
    if (seconds < 1) {
        HideTimeLeft();
        SetActive(m_TimeLeftDescription, false);
        SetActive(m_Title, false);
    } else {
        m_TimeLeftText->GetGameObject()->SetActive(true);
        m_TimeLeftTimer.m_OnUpdate.Add(this, &EventsView::UpdateTimeLeft);
        m_TimeLeftTimer.Start(static_cast<float>(seconds));
        // Also turns the description back on, which the other branch hides.
        UpdateTimeLeft();
        SetActive(m_Title, true);
        m_Title->SetDefaultText(std::string(NEXT_EVENT_TIME_MSG));
        m_Title->SetKey(std::string(NEXT_EVENT_TIME_MSG_KEY));
    }
    SetActive(m_NoEventText, true);
    m_NoEventText->SetDefaultText(std::string(NO_EVENT_MSG));
    m_NoEventText->SetKey(std::string(NO_EVENT_MSG_KEY));
    ShowEventTexts(false);
}

// The countdown's plate and clock belong to its text, and an empty plate would look broken.
void EventsView::HideTimeLeft() {
    m_TimeLeftText->UpdateText("");
    m_TimeLeftText->GetGameObject()->SetActive(false);
}

void EventsView::InitializeNoInternetVisuals() {
    SetActive(m_EventPanel, false);
    SetActive(m_NoEventPanel, true);
    SetActive(m_NoEventText, true);
    m_NoEventText->SetKey(std::string(NO_INTERNET_MSG_KEY));
    // InitializeVisuals has already stopped the timer and unhooked its update, so nothing brings
    // the countdown's description back after this.
    HideTimeLeft();
    SetActive(m_TimeLeftDescription, false);
    SetActive(m_Title, false);
    ShowEventTexts(false);
}

// Chooses where the list travels, and with that what follows. An ended event starts at the top,
// for the whole hand-over. Crates owed by a running event start at the first of them: tier index 4
// with 2 pending scrolls to 2. Both lock touches, since the end of the scroll starts a timeline.
// Otherwise the list moves to the tier in progress and the player keeps control.
void EventsView::ScrollToCurrentItem() {
    const auto events = EventManager::Instance();
    const int pending = events->NumPendingRewards();
    if (events->HasPreviousEvent()) {
        SetTouchHandling(false);
        ScrollTo(0);
    } else if (pending > 0) {
        SetTouchHandling(false);
        ScrollTo(m_CurrentTierIndex - pending);
    } else if (m_FirstCollectedIndex >= 0) {
        ScrollTo(m_CurrentTierIndex);
    }
}

void EventsView::ScrollTo(int index) {
    m_Scroller->ScrollTo(SCROLL_SPEED, index, false, false);
    // A list that is already there, or too short to scroll, reports no end.
    if (!m_Scroller->IsScrolling()) OnScrollFinished();
}

void EventsView::OnNotify(Ref<ISubject> subject, const Value& args) {
    View::OnNotify(subject, args);
    const auto* state = args.TryAs<BaseItemController::eNotifyState>();
    // Other subjects and other states of the scroller pass through here too, and must not set off
    // the crates.
    if (subject.As<ScrollItemController>() && state && *state == BaseItemController::eNotifyState::SCROLL_FINISHED) {
        OnScrollFinished();
    }
}

void EventsView::OnScrollFinished() {
    // The completion timeline is for an ended event, so a running one skips to the step behind it.
    // After a plain scroll to the current tier, that step finds no crates and no previous event,
    // and does nothing.
    if (!EventManager::Instance()->HasPreviousEvent()) return OnCompletePreviousEventTimelineFinished();
    m_CompletePreviousEventTimeline->Play();
    m_WaitingForCompletePreviousTimeline = true;
}

void EventsView::OnCompletePreviousEventTimelineFinished() {
    const auto events = EventManager::Instance();
    if (events->NumPendingRewards() > 0) {
        for (const Ref<TierVisual>& card : m_CompletedTierVisuals) card->SetCrateLayer();
        for (const TimelineTrack& track : m_FlyingCrateTimeline->Timeline()->Tracks()) {
            const int index = TrackIndex(track.name, FLYING_CRATE_TRACK_MARKER);
            if (index < 0) continue;
            // The index counts completed cards, not list entries: with two collected tiers ahead
            // of them, "FlyingCrate0" carries the crate of list entry 2. Tracks beyond the cards
            // in use are bound to null, so they do not keep a crate from an earlier play.
            const bool isFlying = index < static_cast<int>(m_CompletedTierVisuals.size()) &&
                                  m_CompletedTierVisuals[index]->GetGameObject()->IsActiveSelf();
            m_FlyingCrateTimeline->Bind(track, isFlying ? m_CompletedTierVisuals[index]->Crate() : nullptr);
        }
        m_FlyingCrateTimeline->Play();
        m_WaitingForFlyingCrateTimeline = true;
    } else if (events->HasPreviousEvent()) {
        StartHidePreviousEventTimeline();
    }
}

void EventsView::GiveRewards() {
    std::vector<CrateConfig::sRewardInfo> rewards;
    std::vector<CrateConfig::VisualType> visuals;
    std::vector<int> tiers;
    // Fills the three lists in parallel, one entry per crate. Reading them settles nothing, as the
    // crates stay owed until OnCratesAwarded.
    EventManager::Instance()->GetPendingRewards(rewards, visuals, tiers);
    if (!rewards.empty()) {
        // The chain pauses here. No flag is raised, and OnFocusGain goes on with it once this
        // screen has the focus again.
        FlowManager::Instance()->TriggerAction("FREE_CRATE",
                                               {{"RewardInfo", rewards},
                                                {"CrateVisual", visuals},
                                                {"CrateTier", tiers},
                                                {std::string(FlowManagerUtility::IS_EVENT_REWARD), true}});
        return;
    }
    // Counted but not found (an event that has left the calendar): nothing is given, and the screen goes on.
    if (EventManager::Instance()->HasPreviousEvent()) {
        StartHidePreviousEventTimeline();
    } else {
        // ScrollToCurrentItem turned touches off, and no later step would turn them on in this
        // case.
        SetTouchHandling(true);
    }
}

void EventsView::StartHidePreviousEventTimeline() {
    SetTouchHandling(false);
    // Bound at each start because the list is rebuilt between plays. The last argument accepts
    // tracks beyond the list: an event with three tiers leaves the track for entry 3 unbound
    // without a warning.
    BindListTracks(*m_HidePreviousEventTimeline, HIDE_TRACK_MARKER, true);
    m_HidePreviousEventTimeline->Play();
    m_WaitingForHidePreviousTimeline = true;
}

void EventsView::OnHidePreviousEventFinished() {
    // The flying timeline was bound to these crates, so they go back to their cards before the
    // cards serve the next event.
    for (const Ref<TierVisual>& card : m_CompletedTierVisuals) card->ResetCratePosition();
    // Has to come before InitializeVisuals, which would show the ended event once more for as long
    // as it is held.
    EventManager::Instance()->OnNewEventRevealed();
    ClearList();
    InitializeVisuals();
    // Plays even if no new event has followed. The list is empty then and its tracks are bound to
    // nothing, but the end of this timeline is what turns touches on again.
    StartRevealNewEventTimeline();
}

void EventsView::StartRevealNewEventTimeline() {
    NavBar()->UpdateButtonStates();
    // The entries are those of the list just rebuilt, so the tracks cannot be bound any earlier.
    BindListTracks(*m_RevealNewEventTimeline, SHOW_TRACK_MARKER, true);
    m_RevealNewEventTimeline->Play();
    m_WaitingForRevealTimeline = true;
}

void EventsView::OnRevealNewEventFinished() {
    SetTouchHandling(true);
}

void EventsView::BindListTracks(TimelineDirector& director, std::string_view marker, bool skipBeyondList) {
    const std::vector<ScrollData::Item>& entries = m_Scroller->GetScrollData()->ComponentList();
    for (const TimelineTrack& track : director.Timeline()->Tracks()) {
        const int index = TrackIndex(track.name, marker);
        // Tracks without the marker keep the binding they have.
        if (index < 0) continue;
        const bool isListed = index < static_cast<int>(entries.size()) && entries[index]->m_ToBeDisplayed;
        if (!isListed && !skipBeyondList) Log::Warning("The track {} names no entry of the events list", track.name);
        director.Bind(track, isListed ? entries[index]->m_ToBeDisplayed->GetTransform() : nullptr);
    }
}

void EventsView::ClearList() {
    m_Scroller->ClearScrollController();
    m_Scroller->GetScrollData()->ComponentList().clear();
}

void EventsView::UpdateTimeLeft() {
    m_TimeLeftText->UpdateText(EventManager::FormatTime(m_TimeLeftTimer.TimeLeft()));
    SetActive(m_TimeLeftDescription, true);
}

void EventsView::OnCurrentEventExpired() {
    const auto events = EventManager::Instance();
    if (events->HasCurrentEvent()) {
        // The countdown counts frames and may end a moment before the trusted clock does: it waits for the rest.
        m_TimeLeftTimer.Start(std::max(static_cast<float>(events->TimeLeft().TotalSeconds()), RECHECK_SECONDS));
        return;
    }
    // The event is over now. Once the refresh has made it the previous one, the scroll sets off
    // the same hand-over as opening the screen would, with touches locked.
    m_TimeLeftTimer.m_OnDone.Remove(this, &EventsView::OnCurrentEventExpired);
    events->RefreshCurrentEventState();
    ScrollToCurrentItem();
}

void EventsView::CloseEventsWindow() {
    // Given up before the change of view, so that another back press on the way out does not
    // trigger the action again.
    FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
    FlowManager::Instance()->TriggerAction(ActionBackTo(m_PreviousView));
}

}  // namespace TavixStudios::Velkar::WorldWideEvents
