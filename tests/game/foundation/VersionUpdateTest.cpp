/*
 * Checks which players are let off the tutorial when their save crosses version 1.3, and that an
 * unreadable saved version does not stop start-up. Each test begins in the tutorial's first loop,
 * sets up heroes or save keys, runs AppVersionUpdater and reads the outcome from IsFirstLoop.
 */
#include "core/random/Root.h"
#include "engine/base/Version.h"
#include "engine/device/Application.h"
#include "game/foundation/startup/AppVersionUpdater.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "persistence/save/SaveManager.h"
#include "support/EngineTest.h"

namespace {

using Engine::Version;
using TavixStudios::Velkar::FTUX::FTUXManager;

class VersionUpdateTest : public EngineTest {
protected:
    VersionUpdateTest() {
        SeededRandom::Root::Initialize(1);  // skipping the tutorial deals the first missions
        EXPECT_TRUE(m_Tutorial->IsFirstLoop());
    }

    static void UnlockTwoHeroes() {
        const auto heroes = PlayerCarsDataManager::Instance();
        for (const eCars hero : Engine::EnumValues<eCars>()) {
            // The count is asked again before each unlock, so heroes that are already unlocked
            // count towards the two.
            if (heroes->NumberOfCharactersUnlocked() < 2) heroes->UnlockCar(hero, false);
        }
    }

    Engine::Ref<FTUXManager> m_Tutorial = FTUXManager::Instance();
};

TEST_F(VersionUpdateTest, APlayerWithProgressFromBeforeTheTutorialIsSparedIt) {
    AppVersionUpdater::UpdateToVersion1_3({1, 2}, {1, 4});
    EXPECT_TRUE(m_Tutorial->IsFirstLoop());

    UnlockTwoHeroes();
    // A save from 1.3 has already passed the step, and an update to 1.2 does not reach it. With
    // the heroes in place, only the versions can hold the skip back here.
    for (const auto& [from, to] : {std::pair{Version{1, 3}, Version{1, 4}}, {Version{1, 2}, Version{1, 2}}}) {
        AppVersionUpdater::UpdateToVersion1_3(from, to);
        EXPECT_TRUE(m_Tutorial->IsFirstLoop());
    }
    AppVersionUpdater::UpdateToVersion1_3({1, 2}, {1, 4});
    EXPECT_FALSE(m_Tutorial->IsFirstLoop());
}

TEST_F(VersionUpdateTest, APlayerWhoHasMetTheLeaderboardKeepsTheTutorial) {
    // The stored value is false and the tutorial is still kept: it is the presence of the key that
    // counts.
    SaveManager::Instance()->Save("FTUX_HAS_SEEN_BOSS_LEADERBOARD", false);
    UnlockTwoHeroes();
    AppVersionUpdater::UpdateToVersion1_3({1, 2}, {1, 4});
    EXPECT_TRUE(m_Tutorial->IsFirstLoop());
}

// Stopping start-up there would leave the game without its managers, so the version is only logged and replaced.
TEST_F(VersionUpdateTest, ADamagedSavedVersionIsReplacedWithoutStoppingStartUp) {
    const auto saves = SaveManager::Instance();
    UnlockTwoHeroes();
    saves->SetCurrentAppVersion("1.x");
    ExpectError("\"1.x\" is no version number");
    EXPECT_NO_THROW(AppVersionUpdater::TriggerVersionUpdate());
    EXPECT_EQ(saves->CurrentAppVersion(), Engine::Application::Version());
    // Two heroes would be progress enough, but an unreadable version does not count as an old one.
    EXPECT_TRUE(m_Tutorial->IsFirstLoop());
}

}  // namespace
