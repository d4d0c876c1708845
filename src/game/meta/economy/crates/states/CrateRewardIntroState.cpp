/*
 * Starts the crate's animation together with the title's timeline, and ends the state once the
 * title's length has passed.
 */
#include "game/meta/economy/crates/states/CrateRewardIntroState.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "presentation/effects/text/TextOutline.h"

using namespace Engine;

ENGINE_CLASS(CrateRewardIntroState, CrateRewardState);

void CrateRewardIntroState::Describe(Fields<CrateRewardIntroState>& fields) {
    fields.Optional("m_IntroTextTimeline", &CrateRewardIntroState::m_IntroTextTimeline);
    fields.Optional("m_IntroTextSequence", &CrateRewardIntroState::m_IntroTextSequence);
    fields.Optional("m_TextOutline", &CrateRewardIntroState::m_TextOutline);
}

void CrateRewardIntroState::OnBegin() {
    CrateRewardState::OnBegin();
    PlayCrateAnimation();
    StartRoutine(ShowTitle());
}

Routine CrateRewardIntroState::ShowTitle() {
    // Both parts are optional. If either is missing, the state is done without a wait, since the
    // crate's animation does not hold it open.
    if (m_IntroTextTimeline && m_IntroTextSequence) {
        if (m_TextOutline) m_TextOutline->SetRenderOnUpdate(true);
        m_IntroTextTimeline->Play(m_IntroTextSequence);
        co_await WaitForSeconds(m_IntroTextSequence->Duration());
    }
    SetIsDone(true);
}
