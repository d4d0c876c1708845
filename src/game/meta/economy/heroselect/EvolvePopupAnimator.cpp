/*
 * Plays a popup's animations one at a time and reports when each is over. The opening and closing
 * methods go through Play, which registers the class's own step and then the caller's callback
 * before it starts the timeline. The sequences drive m_AnimationRatio, Update watches it, and
 * Finish runs the callbacks once it comes to 1. Opening turns the fades off first and the pulses
 * on at the end; an ordinary close does the reverse.
 */
#include "game/meta/economy/heroselect/EvolvePopupAnimator.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "ui/widgets/effects/PulseAlpha.h"
#include "ui/widgets/scrolling/effects/ScrollItemFade.h"

using namespace Engine;

ENGINE_CLASS(EvolvePopupAnimator, Component);

void EvolvePopupAnimator::Describe(Fields<EvolvePopupAnimator>& fields) {
    fields.Optional("m_Director", &EvolvePopupAnimator::m_Director);
    fields.Optional("m_OpenSequence", &EvolvePopupAnimator::m_OpenSequence);
    fields.Optional("m_CloseSequence", &EvolvePopupAnimator::m_CloseSequence);
    fields.Optional("m_EvolveSequence", &EvolvePopupAnimator::m_EvolveSequence);
    fields.Optional("m_ScrollItemFades", &EvolvePopupAnimator::m_ScrollItemFades);
    fields.Optional("m_Pulses", &EvolvePopupAnimator::m_Pulses);
    fields.Optional("m_AnimationRatio", &EvolvePopupAnimator::m_AnimationRatio);
}

void EvolvePopupAnimator::OnValidate() {
    for (const Ref<TimelineAsset>& sequence : {m_OpenSequence, m_CloseSequence, m_EvolveSequence}) {
        if (m_Director && sequence) sequence->Validate(m_Director->GetTransform());
    }
}

void EvolvePopupAnimator::OpenPopup(const Action<>& onDone) {
    DisableFades();
    Play(m_OpenSequence, {this, &EvolvePopupAnimator::EnablePulses}, onDone);
}

void EvolvePopupAnimator::ClosePopup(const Action<>& onDone) {
    DisablePulses();
    Play(m_CloseSequence, {this, &EvolvePopupAnimator::EnableFades}, onDone);
}

void EvolvePopupAnimator::ClosePopupForEvolve(const Action<>& onDone) {
    DisablePulses();
    Play(m_EvolveSequence, nullptr, onDone);
}

void EvolvePopupAnimator::Play(Ref<TimelineAsset> sequence, const Action<>& ownStep, const Action<>& onDone) {
    // Callbacks of a sequence that is still under way are dropped here without being run.
    m_OnAnimationDone.Clear();
    m_OnAnimationDone.Add(ownStep);
    m_OnAnimationDone.Add(onDone);
    // With nothing to play the callbacks still run, at once, before the caller gets control back.
    if (!m_Director || !sequence) return Finish();

    m_IsAnimating = true;
    m_AnimationRatio = 0;
    m_Director->Play(sequence);
}

/// A sequence is over on the frame its ratio comes to 1, not while a ratio left at 1 stands still.
void EvolvePopupAnimator::Update() {
    if (!m_IsAnimating) {
        // Held at 0 between sequences, so that the next 1 counts as new.
        m_AnimationRatio = 0;
    } else if (m_AnimationRatio >= 1.0f && m_AnimationRatio != m_PreviousAnimationRatio) {
        Finish();
    }
    // A ratio that reads 0.9, 1, 1 on three frames finishes on the second.
    m_PreviousAnimationRatio = m_AnimationRatio;
}

void EvolvePopupAnimator::Finish() {
    m_IsAnimating = false;
    // Emptied before it is raised, so a callback can start another sequence and have its own
    // callbacks kept.
    std::exchange(m_OnAnimationDone, {}).Raise();
}

void EvolvePopupAnimator::SetPulsesEnabled(bool isEnabled) {
    for (const Ref<PulseAlpha>& pulse : m_Pulses) pulse->SetIsEnabled(isEnabled);
}

void EvolvePopupAnimator::SetFadesEnabled(bool isEnabled) {
    for (const Ref<ScrollItemFade>& fade : m_ScrollItemFades) fade->SetEnabled(isEnabled);
}
