/*
 * Gives the crate's states what they share: identifiers, the crate animation and the clean-up on
 * leaving. An OnBegin that animates the crate calls the base one first and then
 * PlayCrateAnimation, which leads to CrateAnimationComplete whether a timeline, a clip or nothing
 * is played; overrides of that method decide what follows. A timeline's end comes from
 * m_TimelineTimer, which is advanced in UpdateState. The end state passes the completion on to the
 * context.
 */
#include "game/meta/economy/crates/states/CrateRewardState.h"

#include "core/animation/TavixAnimator.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/meta/economy/crates/CrateRewardContext.h"

using namespace Engine;

ENGINE_CLASS(CrateRewardState, State);
ENGINE_CLASS(CrateRewardEndState, CrateRewardState);

void CrateRewardState::Describe(Fields<CrateRewardState>& fields) {
    fields.Optional("m_CrateRewardStateId", &CrateRewardState::m_CrateRewardStateId);
    fields.Optional("m_SmokeParticles", &CrateRewardState::m_SmokeParticles);
    fields.Optional("m_CrateTimeline", &CrateRewardState::m_CrateTimeline);
    fields.Optional("m_CrateClip", &CrateRewardState::m_CrateClip);
    fields.Optional("m_CrateClipWrapMode", &CrateRewardState::m_CrateClipWrapMode);
}

// Each state leads to the next value of the enum, so RUN_BONUS_STATE (4) is followed by
// ADD_CURRENCY_STATE (5), and reordering the enum reorders the sequence. END_STATE gets no
// successor.
CrateRewardState::CrateRewardState(eCrateRewardStateId id) {
    SetStateId(id);
    if (id != eCrateRewardStateId::END_STATE)
        SetNextStateID(static_cast<eCrateRewardStateId>(static_cast<int>(id) + 1));
    m_TimelineTimer.m_OnDone.Add(
        this, [this] { CrateAnimationComplete("TIMELINE : " + m_CrateTimeline->GetGameObject()->Name()); });
}

void CrateRewardState::Awake() {
    if (!m_CrateRewardStateId.empty()) SetStateId(TypeSafeEnum(m_CrateRewardStateId));
}

Ref<TavixStudios::TavixAnimations::TavixAnimator> CrateRewardState::CrateAnimator() const {
    return RewardContext()->CrateAnimator();
}

Ref<CrateRewardContext> CrateRewardState::RewardContext() const {
    return CurrentContext().As<CrateRewardContext>();
}

void CrateRewardState::OnBegin() {
    State::OnBegin();
    // OnEnd does not stop the timer, so a countdown left from an earlier, interrupted run is
    // dropped here.
    m_TimelineTimer.Stop();
}

// Nothing of this state may act on the next one.
void CrateRewardState::OnEnd() {
    StopAllRoutines();
    if (m_CrateTimeline && m_CrateTimeline->IsPlaying()) {
        // A 2 s timeline left at 0.5 s jumps to its end, and Evaluate applies that last pose
        // before the stop, so the crate is not left halfway.
        m_CrateTimeline->SetTime(m_CrateTimeline->Duration());
        m_CrateTimeline->Evaluate();
        m_CrateTimeline->Stop();
    }
    State::OnEnd();
}

void CrateRewardState::StopStateSequences() {
    for (const Ref<ParticleSystem>& smoke : m_SmokeParticles) smoke->Stop();
}

void CrateRewardState::PlaySequence(Ref<TimelineDirector> director, Ref<TimelineAsset> sequence) {
    if (director && sequence) director->Play(sequence);
}

// A timeline takes precedence over a clip, and a clip needs an animator. Otherwise completion is
// reported inside this call, so callers must have set up what their override uses.
void CrateRewardState::PlayCrateAnimation() {
    const auto animator = CrateAnimator();
    if (m_CrateTimeline) {
        m_TimelineTimer.Start(m_CrateTimeline->Duration());
        m_CrateTimeline->Stop();
        m_CrateTimeline->Play();
    } else if (animator && m_CrateClip) {
        animator->Stop();
        animator->Play(m_CrateClip->Name(), {.wrapMode = m_CrateClipWrapMode,
                                             .clipEndedCallback = {this, &CrateRewardState::CrateAnimationComplete}});
    } else {
        CrateAnimationComplete("");
    }
}

void CrateRewardEndState::OnBegin() {
    CrateRewardState::OnBegin();
    PlayCrateAnimation();
}

void CrateRewardEndState::CrateAnimationComplete(const std::string&) {
    RewardContext()->CompleteSequence();
}
