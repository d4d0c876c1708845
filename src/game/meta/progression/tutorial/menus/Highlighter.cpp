/*
 * Lifts chosen controls in front of a touch blocker by changing their depth, and answers taps on
 * the blocker by darkening the screen round the wanted button for a short time. Highlight and
 * ClearHighlights fill and empty a map that remembers each control's former depth, and Update
 * holds the controls at their raised depth. The state decides whether a wrong tap may start the
 * darkening, and the timer or the release of a control ends it. The component registers itself
 * with the ServiceLocator in Start, so handlers can reach it from then on.
 */
#include "game/meta/progression/tutorial/menus/Highlighter.h"

#include "game/meta/progression/tutorial/menus/FTUXUIButton.h"
#include "game/meta/progression/tutorial/menus/ServiceLocator.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;

namespace TavixStudios::Velkar {

ENGINE_CLASS(Highlighter, Component);

void Highlighter::Describe(Fields<Highlighter>& fields) {
    fields.Required("m_TouchBlocker", &Highlighter::m_TouchBlocker);
    fields.Required("m_BlockerButton", &Highlighter::m_BlockerButton);
    fields.Optional("m_EmphasisDuration", &Highlighter::m_EmphasisDuration);
    fields.Required("m_CircleTransition", &Highlighter::m_CircleTransition);
}

void Highlighter::Awake() {
    SetOverlay(false);
    m_BlockerButton->ButtonFiredResponse.Add(this, &Highlighter::IncorrectTap);
    m_EmphasisHintTimer.m_OnDone.Add(this, &Highlighter::OnEmphasisDone);
}

void Highlighter::Start() {
    Common::ServiceLocator::RegisterHighlighter(this);
}

void Highlighter::OnDestroy() {
    if (m_BlockerButton) m_BlockerButton->ButtonFiredResponse.Remove(this, &Highlighter::IncorrectTap);
    Common::ServiceLocator::UnRegisterHighlighter(this);
    m_EmphasisHintTimer.m_OnDone.Remove(this, &Highlighter::OnEmphasisDone);
    ClearHighlights();
}

void Highlighter::Update() {
    m_EmphasisHintTimer.Update();
    // The raised depth is worked out anew each frame from the blocker's present depth. With the
    // blocker at z 10 and an offset of 1, a control is held at 10 - 3 + 1 = 8.
    for (const auto& [target, lift] : m_HighlightedTransforms) {
        if (target) target->SetPosition(Vectors::WithZ(target->Position(), GetPositionForHighlight() + lift.offset));
    }
}

float Highlighter::GetPositionForHighlight() const {
    return m_TouchBlocker->Position().z + Z_DEPTH_DIFFERENCE_FOR_HIGHLIGHT;
}

void Highlighter::Highlight(Ref<Transform> target, bool isHighlighted, float zOffset) {
    if (isHighlighted) {
        // A second raise would store the lifted depth as the former one, and Release could then no
        // longer put the control back.
        if (m_HighlightedTransforms.contains(target)) {
            Log::Warning("Already Highlighted");
            return;
        }
        Raise(target, zOffset);
        SetOverlay(true);
        return;
    }
    if (m_HighlightedTransforms.contains(target)) {
        Release(target);
    } else {
        Log::Warning("Not Highlighted");
    }
    // A blocker that the screen has hidden stays hidden while other controls are still lifted.
    if (m_HighlightedTransforms.empty()) SetOverlay(false);
}

void Highlighter::Raise(Ref<Transform> target, float zOffset) {
    // The local depth has to be stored before the next line changes it.
    m_HighlightedTransforms[target] = {target->LocalPosition().z, zOffset};
    target->SetPosition(Vectors::WithZ(target->Position(), GetPositionForHighlight() + zOffset));
    if (const Ref<FTUXUIButton> button = target->GetComponentInChildren<FTUXUIButton>()) {
        // With several controls lifted, the last one that has such a button is the one a wrong tap
        // points to.
        m_FTUXButton = button;
        button->EnableFtuxAsset(true);
    }
}

void Highlighter::Release(Ref<Transform> target) {
    // The target must be in the map, because mapped() on an empty node is undefined; both callers
    // make sure of it. A target destroyed meanwhile just loses its entry.
    const Lift lift = m_HighlightedTransforms.extract(target).mapped();
    // Only the depth is restored, so a control that moved in x or y while lifted keeps its new
    // place.
    if (target) target->SetLocalPosition(Vectors::WithZ(target->LocalPosition(), lift.localDepth));
    OnEmphasisDone();
}

void Highlighter::ClearHighlights() {
    ResetBlocker();
    while (!m_HighlightedTransforms.empty()) Release(m_HighlightedTransforms.begin()->first);
    m_EmphasisHintTimer.Stop();
    if (const Ref<FTUXUIButton> button = std::exchange(m_FTUXButton, nullptr)) button->EnableFtuxAsset(false);
    // Releasing a control has already ended any darkening, so this covers the case where no
    // control was left in the map.
    if (m_State == HighlighterState::ANIMATING && m_CircleTransition) {
        m_CircleTransition->ShowScreen(m_CircleParameters, nullptr);
    }
    SetOverlay(false);
    m_State = HighlighterState::READY;
}

void Highlighter::OverrideTouchBlocker(const std::vector<Ref<UIButton>>& blockers) {
    if (blockers.empty()) return;
    m_BlockerButton->GetGameObject()->SetActive(false);
    m_OverrideButtonBlockers = blockers;
    for (const Ref<UIButton>& blocker : m_OverrideButtonBlockers) {
        // Removing first keeps one subscription per button, even if the same button is passed
        // again.
        blocker->ButtonFiredResponse.Remove(this, &Highlighter::IncorrectTap);
        blocker->ButtonFiredResponse.Add(this, &Highlighter::IncorrectTap);
        blocker->GetGameObject()->SetActive(true);
    }
}

void Highlighter::ResetBlocker() {
    if (m_OverrideButtonBlockers.empty()) return;
    m_BlockerButton->ButtonFiredResponse.Remove(this, &Highlighter::IncorrectTap);
    m_BlockerButton->ButtonFiredResponse.Add(this, &Highlighter::IncorrectTap);
    for (const Ref<UIButton>& blocker : std::exchange(m_OverrideButtonBlockers, {})) {
        if (!blocker) continue;
        blocker->ButtonFiredResponse.Remove(this, &Highlighter::IncorrectTap);
        blocker->GetGameObject()->SetActive(false);
    }
}

void Highlighter::ResetCoverage() {
    GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
}

void Highlighter::HideHighlightImmediate() {
    m_EmphasisHintTimer.Stop();
    m_CircleTransition->ShowScreenImmediate();
    // IncorrectTap ignores taps in this state. ClearHighlights or SetState makes it READY again.
    m_State = HighlighterState::HIGHLIGHT_DISABLED;
}

void Highlighter::IncorrectTap() {
    // Further taps during the darkening are ignored, so they don't prolong it.
    if (m_State != HighlighterState::READY || !m_FTUXButton) return;
    m_State = HighlighterState::ANIMATING;
    m_EmphasisHintTimer.Start(m_EmphasisDuration);

    m_CircleParameters.Origin = m_FTUXButton->HintAnchor()->Position();
    m_CircleParameters.Radius = m_FTUXButton->HintRadius();
    m_CircleParameters.Alpha = CIRCLE_TRANSITION_ALPHA;
    m_CircleTransition->HideScreen(m_CircleParameters, nullptr);
}

void Highlighter::OnEmphasisDone() {
    if (m_State != HighlighterState::ANIMATING) return;
    m_State = HighlighterState::READY;
    // Needed when Release ends the darkening before the time is up.
    m_EmphasisHintTimer.Stop();
    m_CircleTransition->ShowScreen(m_CircleParameters, nullptr);
}

}  // namespace TavixStudios::Velkar
