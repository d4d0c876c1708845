/*
 * Puts a played-in state into the save manager, resets the game data, and checks that the live
 * singletons answer with their start values at once, with no reload in between.
 */
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/startup/GameDataReset.h"
#include "persistence/save/SaveManager.h"
#include "support/EngineTest.h"

namespace {

using GameDataReset = EngineTest;

TEST_F(GameDataReset, ShowsAtOnceInTheCachedValuesAndTheLadder) {
    const auto saves = SaveManager::Instance();
    saves->SetIsFreshInstall(false);
    saves->SetFTUXFirstLaunch(false);
    saves->SetCurrentAppVersion("1.4");
    saves->Save(BossDataManager::LAST_DEFEATED_BOSS_INDEX_KEY, 4);
    // Last defeated index 4 gives level 6 here, so the 1 after the reset cannot be a value that
    // was there all along.
    ASSERT_EQ(BossDataManager::Instance()->UpdateDifficultyLevel(), 6);

    ResetGameData();
    EXPECT_TRUE(saves->IsFreshInstall());
    EXPECT_TRUE(saves->FTUXFirstLaunch());
    EXPECT_EQ(saves->CurrentAppVersion(), "0.0");
    EXPECT_EQ(BossDataManager::Instance()->UpdateDifficultyLevel(), 1);
}

}  // namespace
