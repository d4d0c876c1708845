#pragma once

#include "core/time/VelkarTimer.h"
#include "engine/scene/Component.h"
#include "ui/flow/transitions/CircleTransitionManager.h"

namespace TavixStudios::Velkar {

/// The first continue is free and must be taken: the screen darkens, again and again, all but a circle round the
/// free hero's card.
class ContinueFTUXHandler final : public Engine::Component {
public:
    static constexpr float CIRCLE_TRANSITION_ALPHA = 0.6f;
    static constexpr float CIRCLE_RADIUS = 100.0f;

    static void Describe(Engine::Fields<ContinueFTUXHandler>& fields);

    const CircleTransitionManager::Parameters& CircleParameters() const { return m_CircleParameters; }

    void StartForcedContinue(Engine::Ref<Engine::Transform> panelToHint);
    void OnContinueSelected();

private:
    void Start() override;
    void Update() override { m_HintTimer.Update(); }
    void OnDestroy() override;

    void StartCycle();
    void EndDarkening();

    Engine::Ref<CircleTransitionManager> m_CircleTransition;
    float m_LoopingHintDuration = 2.0f;
    float m_LoopingHintDelay = 1.0f;
    CircleTransitionManager::Parameters m_CircleParameters;
    VelkarTimer m_HintTimer{0.0f, false};
};

}  // namespace TavixStudios::Velkar
