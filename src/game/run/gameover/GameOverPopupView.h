#pragma once

#include <unordered_map>

#include "core/time/VelkarTimer.h"
#include "game/run/gameover/GameOverData.h"
#include "ui/flow/screens/View.h"

namespace Engine {
class AudioClip;
class TimelineDirector;
}  // namespace Engine
namespace TavixStudios::Velkar::Timeline {
class TimelineTextCounterUp;
}
class BoundedText;
class LocalizedText;
class TavixSprite;
class UIButton;

/// The summary of a lost run. It offers a continue after its first animation, and pays the run's coins and gems at its
/// end, unless the reward popup takes that over.
class GameOverPopupView final : public View {
public:
    using GameOverData = ::GameOverData;

    static constexpr std::string_view FIRST_LOOP_LOCALIZED_KEY = "PAYOFF_FTUX_GRAVOK";
    static constexpr float GO_TO_NEXT_SCENE_DELAY = 3.0f;
    static constexpr float FASTER_END_SCENE_SPEED = 3.0f;
    /// How far the fallen hero's portrait frame moves for a hero whose picture does not sit on its centre.
    static const std::unordered_map<eCars, Engine::Vector3> PORTRAIT_OFFSET;

    static void Describe(Engine::Fields<GameOverPopupView>& fields);

    void OnViewLoaded(const Engine::Table& parameters) override;

private:
    using Counter = Engine::Ref<TavixStudios::Velkar::Timeline::TimelineTextCounterUp>;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void StartOpeningSequence() override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void StartClosingSequence() override;

    void SetSummaryText();
    void SetBossText();
    void CloseBossLineGap();
    void SetSummaryRunning(bool isRunning);
    Engine::Ref<Engine::TimelineDirector> CurrentAnimation() const;
    void PlayNextAnimationInSequence();
    bool GoToContinue();
    void GoToRewardView();
    void ReportRunEnded() const;

    Counter m_Score;
    Counter m_DistanceText;
    Counter m_HavocPointsText;
    Counter m_SoftCurrencyEarnedText;
    Counter m_HardCurrencyEarnedText;
    Engine::Ref<TavixSprite> m_KOdCharacterPortrait;
    Engine::Ref<BoundedText> m_KOdCharacterText;
    Engine::Ref<BoundedText> m_BossDistanceText;
    /// The panel under the summary's lines and the last line, which rise into the boss line's place without it.
    Engine::Ref<TavixSprite> m_SummaryPanel;
    Engine::Ref<Engine::Transform> m_LastLine;
    Engine::Ref<UIButton> m_SkipButton;
    std::vector<Engine::Ref<Engine::TimelineDirector>> m_DefeatSequence;
    Engine::Ref<Engine::AudioClip> m_GameOverMusic;
    Engine::Ref<LocalizedText> m_GameOverText;

    std::shared_ptr<GameOverData> m_InGameRunData;
    int m_CurrentSequenceIndex = -1;
    bool m_IsSummaryRunning = false;
    VelkarTimer m_EndSceneTimer{GO_TO_NEXT_SCENE_DELAY, false};
    bool m_UsedFreeContinue = false;
    bool m_IsFirstLoopDefeat = false;
};
