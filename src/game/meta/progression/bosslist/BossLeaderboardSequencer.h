#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class TimelineDirector;
}
class BossData;
class ScrollData;
class ScrollDataItem;
class ScrollItemController;
class ScrollTouchController;
class UIButton;

namespace TavixStudios::Velkar {
class Highlighter;
}

namespace TavixStudios::Velkar::BossLeaderboard {

class BossLeaderboardScrollDataItem;

/// Fills the boss list, the strongest at the top, and leads the eye through it: to the boss who is next or, once after
/// each victory, first to the one who has fallen. Touches are off meanwhile.
class BossLeaderboardSequencer final : public Engine::Component {
public:
    /// The villain's line on a new player's first visit.
    static constexpr const char* FTUX_GRAVOK_DIALOGUE_KEY = "FTUX_GRAVOK_PHRASE_DEAL_WITH";

    static void Describe(Engine::Fields<BossLeaderboardSequencer>& fields);

    BossLeaderboardSequencer() : Component(Passive{}) {}

    void Initialize();
    bool ShowDefeated() const { return m_DefeatedBoss != nullptr; }
    void ShowIntroScroll() { StartRoutine(ScrollIntro()); }
    void ShowDefeatedSequence() { StartRoutine(PlayVictory()); }
    /// A new player's first visit: the villain speaks, the whole ladder rolls by, and the missions are pointed out.
    void ShowFTUXGravok() { StartRoutine(PlayFTUXDialogueSequence()); }
    /// The missions button has been pressed in the first visit's lesson.
    void OnFTUXCompleted();
    void GoToCrate();
    /// Counts the next boss as beaten, and loads the list again to show it.
    void Testing_DefeatNextBoss();

private:
    using Item = Engine::Ref<BossLeaderboardScrollDataItem>;

    void OnDestroy() override;
    void FillScrollData();
    void SetupScroller();
    void SetPreviousBossStates();
    /// Empty, and -1, for no boss.
    Item GetItemForBossData(const std::shared_ptr<BossData>& data) const;
    int IndexOf(Item item) const;

    /// To the top for an empty target.
    Engine::Routine ScrollTo(Item target, float speed);
    Engine::Routine ScrollIntro();
    Engine::Routine PlayFTUXDialogueSequence();
    Engine::Routine PlayVictory();
    Engine::Routine PlayDefeatedSequence();
    Engine::Routine PlayNextActiveSequence();
    Engine::Routine WaitForPanel();
    Engine::Action<> ExpectPanel();
    void PlayDialogueSequence();
    void OnDialogueSequenceDone();

    Engine::Ref<ScrollData> m_ScrollData;
    Engine::Ref<ScrollItemController> m_ScrollItemController;
    Item m_BossPanelPrefab;
    Item m_FinalBossPanelPrefab;
    Engine::Ref<ScrollDataItem> m_EmptyBufferItem;
    Engine::Ref<Engine::TimelineDirector> m_ScrollerDirector;
    Engine::Ref<Engine::TimelineDirector> m_TopPanelDirector;
    Engine::Ref<Highlighter> m_Highlighter;
    Engine::Ref<ScrollTouchController> m_ScrollTouchController;  // before the lesson's blocker, so the list still drags
    std::vector<Engine::Ref<UIButton>> m_FTUXButtonBlockers;     // catch the lesson's wrong taps beside the list
    std::shared_ptr<BossData> m_DefeatedBoss;                    // whose fall this visit shows
    bool m_IsPanelAnimating = false;
};

}  // namespace TavixStudios::Velkar::BossLeaderboard
