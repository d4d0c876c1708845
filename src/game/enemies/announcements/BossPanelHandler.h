#pragma once

#include "engine/scene/Component.h"

class GravokDialoguePanel;
class InGameInfoPanel;
namespace Engine {
class TimelineDirector;
}

/// Shows the run's goal at its start, and the alert that stands from the boss's score until the boss is announced.
class BossPanelHandler final : public Engine::Component {
public:
    static void Describe(Engine::Fields<BossPanelHandler>& fields);

    /// Only the first call of a run shows the banner, and none in the tutorial's first loop.
    void ShowCurrentBossPanel(float delay);
    void OnBossTargetScoreReached();

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnBossIntroSequenceStart() { m_HasShownBossPanelIncoming = true; }

    Engine::Ref<InGameInfoPanel> m_BossPanel;
    Engine::Ref<Engine::TimelineDirector> m_BossScoreReachedPlayable;
    Engine::Ref<Engine::TimelineDirector> m_BossScoreReachedExitPlayable;
    bool m_HasFinishPlayingBossApproch = false;  // keyed by the first of the two timelines

    bool m_HasShownBossPanelOnGameStart = false;
    bool m_HasShownBossPanelIncoming = false;
    bool m_IsApprochSequenceDone = false;
    Engine::Ref<GravokDialoguePanel> m_GravokPanel;  // the villain announces himself in the tutorial's first loop
};
