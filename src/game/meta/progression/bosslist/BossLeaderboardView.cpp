#include "game/meta/progression/bosslist/BossLeaderboardSequencer.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "ui/flow/navigation/NavBarUI.h"
#include "ui/flow/navigation/PersistentObjectManager.h"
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
    void OnViewClosed() override;

    Ref<BossLeaderboardSequencer> m_Sequencer;
};

ENGINE_CLASS(BossLeaderboardView, View);

void BossLeaderboardView::OnViewOpened() {
    View::OnViewOpened();
    const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    navBar->UpdateButtonStates();

    if (m_Sequencer->ShowDefeated()) {
        m_Sequencer->ShowDefeatedSequence();
    } else if (FTUX::FTUXManager::Instance()->HasSeenLeaderboardAtPhaseThree()) {
        navBar->Hide();
        return m_Sequencer->ShowFTUXGravok();
    } else {
        m_Sequencer->ShowIntroScroll();
    }
    navBar->Show();
    SaveManager::Instance()->SetFTUXHasSeenBossLeaderboard(true);
}

void BossLeaderboardView::OnViewClosed() {
    AudioManager::Instance()->StopAllLoopingSFX();
    PersistentObjectManager::Instance()->UnloadGravokPanel();
    View::OnViewClosed();
}

}  // namespace TavixStudios::Velkar::BossLeaderboard
