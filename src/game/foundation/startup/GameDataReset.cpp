/*
 * Wipes the plain preferences and the boss states, then puts the tutorial's saved values back to
 * their starting state through the save manager.
 */
#include "game/foundation/startup/GameDataReset.h"

#include "engine/assets/Preferences.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "persistence/save/SaveManager.h"

void ResetGameData() {
    const Engine::Ref<SaveManager> saves = SaveManager::Instance();
    Engine::Preferences::DeleteAll();
    saves->SetPreviousBossFought("");
    BossDataManager::Instance()->ClearAllBossStates();

    // Written out, since a key may also be held in the secure file or in the cloud.
    saves->SetOnboardingStateStatus("");
    saves->SetFTUXPhaseStatus("");
    saves->SetFTUXOnboardingMissionCompleted("");
    saves->SetSingleSpawnSegmentCleared("");
    saves->SetHasBeenToEventScreen(false);
    // The one flag set to true: the tutorial has to meet this player as on a first launch.
    saves->SetFTUXFirstLaunch(true);
    saves->SetFTUXHasSeenNarrative(false);
    saves->SetFTUXhasReceivedSecondCharCurrency(false);
    saves->SetFTUXHasUsedFreeContinue(false);
    saves->SetFTUXHasSeenBossLeaderboard(false);
    saves->SetFTUXReachedGravok(false);
    saves->SetFTUXStartedTelemetrySent(false);
    // Comes last, after all the values above have been written.
    saves->LoadCachedKeys();
}
