/*
 * Shows either the running event with its tier progress or the countdown to the next one. SetShown
 * picks the layout through AssignTitles and fills in the progress only if the event layout came
 * out active. Update repeats AssignTitles alone, so the countdowns run while the menu is open, but
 * score, goal and descriptions stay as read on showing.
 */
#include "game/run/pause/PauseEventPanel.h"

#include "engine/base/Format.h"
#include "game/meta/progression/events/EventIcon.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/run/pause/PauseMenu.h"
#include "ui/widgets/localized/LocalizedText.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;
using TavixStudios::Velkar::WorldWideEvents::EventManager;

ENGINE_CLASS(PauseEventPanel, Component);

void PauseEventPanel::Describe(Fields<PauseEventPanel>& fields) {
    fields.Required("m_EventLayout", &PauseEventPanel::m_EventLayout);
    fields.Optional("m_EventsTitle", &PauseEventPanel::m_EventsTitle);
    fields.Required("m_TimeLeftText", &PauseEventPanel::m_TimeLeftText);
    fields.Required("m_Description1Text", &PauseEventPanel::m_Description1Text);
    fields.Required("m_Description2Text", &PauseEventPanel::m_Description2Text);
    fields.Required("m_NextTierText", &PauseEventPanel::m_NextTierText);
    fields.Required("m_EventIcon", &PauseEventPanel::m_EventIcon);
    fields.Required("m_EventGlow", &PauseEventPanel::m_EventGlow);
    fields.Required("m_EventCompletedGlow", &PauseEventPanel::m_EventCompletedGlow);
    fields.Required("m_EventCheckmark", &PauseEventPanel::m_EventCheckmark);
    fields.Required("m_NextEventLayout", &PauseEventPanel::m_NextEventLayout);
    fields.Required("m_NewEventInTitle", &PauseEventPanel::m_NewEventInTitle);
    fields.Required("m_NewEventAvailableTitle", &PauseEventPanel::m_NewEventAvailableTitle);
    fields.Required("m_NextEventTimerText", &PauseEventPanel::m_NextEventTimerText);
}

void PauseEventPanel::SetShown(bool isShown) {
    // Runs on hiding as well as on showing, and before any progress is read below.
    EventManager::Instance()->OnEnterPauseMenu();
    GetGameObject()->SetActive(isShown);
    if (!isShown) return;
    AssignTitles();
    // AssignTitles has just set this flag; tested earlier, it would tell of the previous showing.
    if (m_EventLayout->IsActiveSelf()) UpdateEventProgress();
}

void PauseEventPanel::UpdateEventProgress() {
    const Ref<EventManager> events = EventManager::Instance();
    const auto [score, goal] = events->CurrentTierProgress();
    // A goal below 1 never counts as completed. At 7 of 10 the text is "7/10" under the plain
    // glow; at 10 of 10 the text is empty and the checkmark shows.
    const bool isTierCompleted = goal >= 1 && score == goal;
    m_NextTierText->UpdateText(score >= 0 && goal >= 0 && !isTierCompleted ? Format("{0}/{1}", score, goal) : "");
    m_EventCheckmark->SetActive(isTierCompleted);
    m_EventCompletedGlow->SetActive(isTierCompleted);
    m_EventGlow->SetActive(!isTierCompleted);
    m_Description1Text->UpdateText(events->CurrentEventName());
    m_Description2Text->UpdateText(Format(events->CurrentRequirementDescription(), goal));
    m_EventIcon->SetCurrentEvent();
}

void PauseEventPanel::AssignTitles() {
    const Ref<EventManager> events = EventManager::Instance();
    // With three score requirements, tiers 0 to 2 show the event and tier 3 shows the wait. The
    // event is tested first, so no tier is asked for without one.
    const bool hasTierLeft =
        events->HasCurrentEvent() && events->CurrentTier() < std::ssize(events->GetTierScoreRequirements());
    m_EventLayout->SetActive(hasTierLeft);
    m_NextEventLayout->SetActive(!hasTierLeft);
    if (hasTierLeft) {
        if (m_EventsTitle) m_EventsTitle->SetKey(std::string(PauseMenu::TITLE_EVENTS));
        m_TimeLeftText->UpdateText(EventManager::FormatTime(static_cast<float>(events->TimeLeft().TotalSeconds())));
        return;
    }
    const int wait = events->GetSecondsToNextEvent();
    // One second left still counts down; at 0 or less the other title shows and the timer is
    // blank.
    m_NewEventInTitle->SetActive(wait >= 1);
    m_NewEventAvailableTitle->SetActive(wait < 1);
    m_NextEventTimerText->UpdateText(wait >= 1 ? EventManager::FormatTime(static_cast<float>(wait)) : "");
}
