#include "game/meta/economy/crates/states/CrateRewardIdleState.h"

#include "engine/animation/timeline/TimelineDirector.h"

using namespace Engine;

ENGINE_CLASS(CrateRewardIdleState, CrateRewardState);

namespace {

constexpr float TEXT_SHOW_DELAY = 0.5f;

}  // namespace

void CrateRewardIdleState::Describe(Fields<CrateRewardIdleState>& fields) {
    fields.Optional("m_TapTextTimeline", &CrateRewardIdleState::m_TapTextTimeline);
    fields.Optional("m_IntroTextSequence", &CrateRewardIdleState::m_IntroTextSequence);
    fields.Optional("m_OutroTextSequence", &CrateRewardIdleState::m_OutroTextSequence);
}

void CrateRewardIdleState::OnBegin() {
    CrateRewardState::OnBegin();
    StartRoutine(AskForTap());
}

Routine CrateRewardIdleState::AskForTap() {
    co_await WaitForSeconds(TEXT_SHOW_DELAY);
    m_IsTextShown = true;
    PlaySequence(m_TapTextTimeline, m_IntroTextSequence);
    PlayCrateAnimation();
}

void CrateRewardIdleState::OnEnd() {
    if (std::exchange(m_IsTextShown, false)) PlaySequence(m_TapTextTimeline, m_OutroTextSequence);
    CrateRewardState::OnEnd();
}
