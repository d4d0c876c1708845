#pragma once

#include <memory>

#include "core/observer/SubjectObserver.h"
#include "core/time/VelkarTimer.h"

namespace Engine {
class TimelineAsset;
class TimelineDirector;
}  // namespace Engine
class BossData;
class GravokDialoguePanel;
class ScrollData;
class ScrollDataItem;
class ScrollItemController;
class ScrollTouchController;
class UIButton;

namespace TavixStudios::Velkar::BossLeaderboard {

class BossLeaderboardScrollDataItem;

/// Fills the boss list, the strongest at the top, and leads the eye through it: to the boss who is next or, once after
/// each victory, first to the one who has fallen. Each step of a sequence starts the next when it is over: the list's
/// snap, a panel's transition or the villain's line. Touches are off meanwhile.
class BossLeaderboardSequencer final : public SubjectObserver {
public:
    static constexpr float SEQUENCE_DELAY = 0.5f;
    static constexpr float INTRO_SCROLL_SPEED = 1500.0f;
    static constexpr float NEXT_BOSS_SCROLL_SPEED = 500.0f;
    static constexpr int START_SCROLL_OFFSET = 4;  // entries that the opening scroll passes
    // Room at each end of the list, so that the first and the last boss can come up to its middle: the list stops its
    // ends at the clipping points, which lie behind the bars.
    static constexpr int NUM_END_BUFFER_ITEMS = 1;
    static constexpr const char* END_BUFFER_ID = "ScrollBuffer{0}";
    static constexpr const char* COMING_SOON_ID = "ComingSoon";
    /// The villain's line on a new player's first visit.
    static constexpr const char* FTUX_GRAVOK_DIALOGUE_KEY = "FTUX_GRAVOK_PHRASE_DEAL_WITH";
    static constexpr float FTUX_PANEL_INTRO_DELAY = 1.2f;

    static void Describe(Engine::Fields<BossLeaderboardSequencer>& fields);
    void OnValidate() override;

    void Initialize();
    void InitializeScroller();
    /// A victory waits to be shown.
    bool ShowDefeated() const { return m_ShowDefeatedSequence; }
    /// The next boss waits to be lit up.
    bool ShowNextActive() const { return m_ShowNextActive; }
    void ShowIntroScroll();
    void ScrollIntro();
    void ShowDefeatedSequence();
    void ShowNextActiveSequence();
    /// A new player's first visit: the villain speaks, the whole ladder rolls by, and the missions are pointed out.
    void ShowFTUXGravok();
    /// The missions button has been pressed in the first visit's lesson.
    void OnFTUXCompleted();
    void GoToCrate();
    /// Counts the sequence's boss as beaten, and loads the list again to show it.
    void Testing_DefeatNextBoss();

    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;

private:
    using Item = Engine::Ref<BossLeaderboardScrollDataItem>;

    void Update() override;
    void OnDestroy() override;
    void SetSequenceBoss();
    /// To the top for an empty target.
    void ScrollTo(Item target, float speed);
    void OnItemSnapped();
    void FillScrollData();
    void SetupScroller();
    void SetPreviousBossStates();
    /// Empty for no boss.
    Item GetItemForBossData(const std::shared_ptr<BossData>& data) const;
    int IndexOf(Item item) const;
    void UpdateSequenceBossDisplayState();
    void PlayDefeatedSequence();
    void OnDefeatedSequenceComplete();
    void UpdateBossStates();
    void PlayNextActiveSequence();
    void OnNextActiveSequenceComplete();
    void PlayDialogueSequence();
    void OnDialogueSequenceDone();
    void PlayFTUXDialogueSequence();
    void OnFTUXGravokDone();
    void EnableTouches(bool enable);
    void DelayedScroll();
    void SetNextActiveBoss();

    Engine::Ref<ScrollData> m_ScrollData;
    Engine::Ref<ScrollItemController> m_ScrollItemController;
    Engine::Ref<ScrollTouchController> m_ScrollTouchController;  // before the lesson's blocker, so the list still drags
    Item m_BossPanelPrefab;
    Item m_FinalBossPanelPrefa;
    Engine::Ref<ScrollDataItem> m_EmptyBufferItem;
    Engine::Ref<Engine::TimelineDirector> m_ScrollerDirector;
    Engine::Ref<Engine::TimelineAsset> m_ScrollerIntro;
    Engine::Ref<Engine::TimelineDirector> m_TopPanelDirector;
    Engine::Ref<Engine::TimelineAsset> m_TopPanelIntro;
    std::vector<Engine::Ref<UIButton>> m_FTUXButtonBlockers;  // catch the lesson's wrong taps beside the list
    bool m_ShowDefeatedSequence = false;
    bool m_ShowNextActive = false;
    Item m_SequenceBoss;
    Engine::Ref<GravokDialoguePanel> m_GravokDialogue;
    std::shared_ptr<BossData> m_DefeatedBoss;  // whose fall this visit shows
    VelkarTimer m_DelayTimer{FTUX_PANEL_INTRO_DELAY, false};
};

}  // namespace TavixStudios::Velkar::BossLeaderboard
