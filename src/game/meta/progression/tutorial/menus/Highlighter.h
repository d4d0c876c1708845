#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/scene/Component.h"
#include "ui/flow/transitions/CircleTransitionManager.h"

class UIButton;

namespace TavixStudios::Velkar {

class FTUXUIButton;

/// The tutorial's spotlight. It blocks the whole screen and brings the chosen controls before the blocker. A tap
/// elsewhere darkens all but the button that is wanted. Each screen that teaches has one of its own.
class Highlighter final : public Engine::Component {
public:
    enum class HighlighterState { READY, ANIMATING, HIGHLIGHT_DISABLED };

    static constexpr float Z_DEPTH_DIFFERENCE_FOR_HIGHLIGHT = -3.0f;
    static constexpr float CIRCLE_TRANSITION_ALPHA = 0.6f;

    static void Describe(Engine::Fields<Highlighter>& fields);

    void Highlight(Engine::Ref<Engine::Transform> target, bool isHighlighted = true, float zOffset = 0.0f);
    void ClearHighlights();
    /// Ends the darkening, and allows no more until the state is READY again. The highlights stay.
    void HideHighlightImmediate();
    void SetOverlay(bool active) { m_TouchBlocker->GetGameObject()->SetActive(active); }
    /// The given buttons catch the wrong taps in place of the blocker's own; an empty list changes nothing.
    void OverrideTouchBlocker(const std::vector<Engine::Ref<UIButton>>& blockers);
    /// Undoes OverrideTouchBlocker. The own blocker button stays hidden.
    void ResetBlocker();
    /// Back to the world's origin.
    void ResetCoverage();
    HighlighterState State() const { return m_State; }
    void SetState(HighlighterState state) { m_State = state; }
    float GetPositionForHighlight() const;

private:
    struct Lift {
        float localDepth;  // from before
        float offset;
    };

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Raise(Engine::Ref<Engine::Transform> target, float zOffset);
    void Release(Engine::Ref<Engine::Transform> target);
    void IncorrectTap();
    void OnEmphasisDone();

    std::map<Engine::Ref<Engine::Transform>, Lift> m_HighlightedTransforms;
    Engine::Ref<Engine::Transform> m_TouchBlocker;
    Engine::Ref<UIButton> m_BlockerButton;
    float m_EmphasisDuration = 1.2f;
    Engine::Ref<CircleTransitionManager> m_CircleTransition;
    CircleTransitionManager::Parameters m_CircleParameters;
    Engine::Ref<FTUXUIButton> m_FTUXButton;
    HighlighterState m_State = HighlighterState::READY;
    VelkarTimer m_EmphasisHintTimer;
    std::vector<Engine::Ref<UIButton>> m_OverrideButtonBlockers;
};

}  // namespace TavixStudios::Velkar
