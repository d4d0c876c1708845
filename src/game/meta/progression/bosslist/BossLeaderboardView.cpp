/*
 * Connects the boss list's screen to its sequencer and to the navigation bar that outlives it.
 * Loading initialises the sequencer. Opening asks it whether a victory waits to be shown and
 * starts either that sequence or the intro scroll. Regaining focus can start the next boss's
 * sequence again, and closing ends the looping sounds and unloads the Gravok panel.
 */
#include "core/time/DelayCall.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/bosslist/BossLeaderboardSequencer.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "ui/flow/screens/View.h"

using namespace Engine;

namespace TavixStudios::Velkar::BossLeaderboard {

/// The ladder of bosses.
class BossLeaderboardView final : public View {
public:
    static void Describe(Fields<BossLeaderboardView>& fields) {
        fields.Required("m_Sequencer", &BossLeaderboardView::m_Sequencer);
    }

    void OnViewLoaded(const Table& parameters) override {
        View::OnViewLoaded(parameters);
        m_Sequencer->Initialize();
    }

private:
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnViewClosed() override;

    Ref<BossLeaderboardSequencer> m_Sequencer;
};

ENGINE_CLASS(BossLeaderboardView, View);

void BossLeaderboardView::OnViewOpened() {
    View::OnViewOpened();
    m_Sequencer->ShowDefeated() ? m_Sequencer->ShowDefeatedSequence() : m_Sequencer->ShowIntroScroll();
    const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    navBar->UpdateButtonStates();

    // Both conditions must hold to hide the bar: an unseen list and a phase before
    // FOURTH_LOOP_STATE. The early return also skips the save below, so hiding the bar does not by
    // itself mark the list as seen. A first visit in a later phase shows the bar and is marked at
    // once.
    const bool isFirstVisit = !SaveManager::Instance()->FTUXHasSeenBossLeaderboard();
    if (isFirstVisit && FTUX::FTUXManager::Instance()->CurrentPhase() < FTUX::eFTUXStateId::FOURTH_LOOP_STATE) {
        navBar->Hide();
        return;
    }
    navBar->Show();
    SaveManager::Instance()->SetFTUXHasSeenBossLeaderboard(true);
}

// A popup over the list, such as the crate's, may have cut the next boss's sequence short.
void BossLeaderboardView::OnFocusGain() {
    View::OnFocusGain();
    if (m_Sequencer->ShowNextActive()) {
        DelayCall::BySeconds(BossLeaderboardSequencer::SEQUENCE_DELAY,
                             {m_Sequencer, &BossLeaderboardSequencer::ShowNextActiveSequence});
    }
}

void BossLeaderboardView::OnViewClosed() {
    AudioManager::Instance()->StopAllLoopingSFX();
    PersistentObjectManager::Instance()->UnloadGravokPanel();
    View::OnViewClosed();
}

}  // namespace TavixStudios::Velkar::BossLeaderboard
