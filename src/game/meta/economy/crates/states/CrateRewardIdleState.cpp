/*
 * Holds the crate in its idle animation and, after half a second, brings the state's object on
 * screen with its text. OnBegin only schedules AskForTap, which calls the base class's OnBegin
 * itself once the text is due. StopStateSequences can cut this short, and OnEnd plays the text out
 * only if it came up.
 */
#include "game/meta/economy/crates/states/CrateRewardIdleState.h"

#include "ui/widgets/localized/LocalizedText.h"

#include "engine/animation/timeline/TimelineDirector.h"

using namespace Engine;

ENGINE_CLASS(CrateRewardIdleState, CrateRewardState);

void CrateRewardIdleState::Describe(Fields<CrateRewardIdleState>& fields) {
    fields.Optional("m_TapTextTimeline", &CrateRewardIdleState::m_TapTextTimeline);
    fields.Optional("m_IntroTextSequence", &CrateRewardIdleState::m_IntroTextSequence);
    fields.Optional("m_OutroTextSequence", &CrateRewardIdleState::m_OutroTextSequence);
    fields.Optional("m_HiddenTextSequence", &CrateRewardIdleState::m_HiddenTextSequence);
    fields.Optional("m_Text", &CrateRewardIdleState::m_Text);
}

void CrateRewardIdleState::Awake() {
    CrateRewardState::Awake();
    // Must be read before the object moves away, because AskForTap puts it back here.
    m_InitialPosition = GetTransform()->Position();
    m_OffscreenPosition = Vectors::WithY(m_InitialPosition, OFFSCREEN_POS);
    GetTransform()->SetPosition(m_OffscreenPosition);
}

// The state begins once its text has come up.
void CrateRewardIdleState::OnBegin() {
    m_PendingText = StartRoutine(AskForTap());
}

Routine CrateRewardIdleState::AskForTap() {
    co_await WaitForSeconds(TEXT_SHOW_DELAY);
    GetTransform()->SetPosition(m_InitialPosition);
    m_IsTextShown = true;
    PlaySequence(m_TapTextTimeline, m_IntroTextSequence);
    if (m_Text) m_Text->RefreshText();
    CrateRewardState::OnBegin();
    PlayCrateAnimation();
}

void CrateRewardIdleState::StopStateSequences() {
    CrateRewardState::StopStateSequences();
    if (const Ref<TimelineDirector> crate = Timeline()) {
        // Jumps to the end before stopping, so that the animation is not halted midway.
        crate->SetTime(crate->Duration());
        crate->Stop();
    }
    // Keeps a text that is still pending from coming up after the stop.
    m_PendingText.Stop();
    PlaySequence(m_TapTextTimeline, m_HiddenTextSequence);
}

void CrateRewardIdleState::OnEnd() {
    // Reads and clears the flag in one step, so each showing gets at most one outro.
    if (std::exchange(m_IsTextShown, false)) PlaySequence(m_TapTextTimeline, m_OutroTextSequence);
    CrateRewardState::OnEnd();
}
