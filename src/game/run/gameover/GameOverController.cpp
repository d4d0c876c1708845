/*
 * Ends a run by packing its result into flow parameters and triggering the action for the screen
 * that follows. A victory goes there at once, while a defeat waits until two flags are set, one
 * for the hero's part of the death and one for the interface's, in either order.
 * GoToGameOverScenes takes the snapshot of the run first, then settles the tutorial, and chooses
 * between a new game scene, the crate and the game over screen. RevivePlayer is the way back: it
 * clears both flags so that the next death waits again. The list of heroes used in the run ties
 * the two directions together, since it decides who can still be called.
 */
#include "game/run/gameover/GameOverController.h"

#include "game/enemies/ladder/BossData.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/economy/counters/CurrencyUpdater.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/progression/tutorial/run/GameOverFTUXHandler.h"
#include "game/meta/telemetry/Telemetry.h"
#include "game/meta/telemetry/UserPropertyTracking.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/pickups/HardCurrencySpawnController.h"
#include "game/run/gameover/GameOverDataManager.h"
#include "game/run/gameover/InGameTelemetryData.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/score/ScoreController.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "presentation/capture/PostProcessEffect.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"

using namespace Engine;
using namespace TavixStudios::Velkar;
using FTUX::eFTUXStateId;
using FTUX::FTUXManager;

ENGINE_CLASS(GameOverController, Component);

namespace {

// Lives in the application's state rather than in the component, so the static accessors work
// without a controller at hand. Until a hero is set it holds the zero value of eCars.
struct Backup {
    eCars hero{};
};

// The phase is read once, so the second test still sees the phase in which the run was played,
// whatever completing it changes. A run that ends in FIRST_LOOP_STATE therefore completes both the
// first and the second loop, and any later phase completes just itself.
void CheckFTUXState() {
    const Ref<FTUXManager> tutorial = FTUXManager::Instance();
    const eFTUXStateId phase = tutorial->CurrentPhase();
    if (phase != eFTUXStateId::COMPLETED_STATE) tutorial->CompletedPhase(phase);
    if (phase == eFTUXStateId::FIRST_LOOP_STATE) tutorial->CompletedPhase(eFTUXStateId::SECOND_LOOP_STATE);
}

void RecordVictoryOver(BossData& boss) {
    PlayerInsights::PlayerProfile::Instance()->CurrentPlayerProfile.PlayerDefeatCount = 0;
    // The saved index counts from 0 while the level counts from 1: level 3 gives 2, level 1 gives
    // 0, and a level of 0 is held at 0 instead of becoming -1.
    const int index = std::max(0, boss.DifficultyLevel() - 1);
    boss.UpdateState(BossData::eBossState::DEFEATED);

    const auto saves = SaveManager::Instance();
    saves->Save("BossSequenceToShow", true);
    saves->Save(BossDataManager::LAST_DEFEATED_BOSS_KEY, boss.BossName());
    saves->Save(BossDataManager::LAST_DEFEATED_BOSS_INDEX_KEY, index);
}

}  // namespace

// PlayerDied tests the optional handler before using it, whereas CollectRunData uses the currency
// updater without a test, which is why that one is required.
void GameOverController::Describe(Fields<GameOverController>& fields) {
    fields.Required("m_CurrencyUpdater", &GameOverController::m_CurrencyUpdater);
    fields.Optional("m_FTUXHandler", &GameOverController::m_FTUXHandler);
}

eCars GameOverController::CharacterCalledForBackup() {
    return AppState<Backup>().hero;
}

void GameOverController::SetCharacterCalledForBackup(eCars hero) {
    AppState<Backup>().hero = hero;
}

void GameOverController::Start() {
    m_PlayerCar = InGameServiceLocator::Find<PlayerCar>();
    m_PlayerCar->Health()->OnHealthDepleted.Add(this, &GameOverController::PlayerDied);
    // Seeding the list with the starting hero keeps that hero out of the backup choices and gives
    // the game over screen a portrait even when nobody was called in.
    m_PreviouslyUsedCharacters.push_back(PlayerCarsDataManager::Instance()->PreviouslySelectedCharacter());
}

// A scripted tutorial defeat needs the handler, the first loop and the villain reached in this
// run; every other death takes the ordinary path below.
void GameOverController::PlayerDied() {
    const Ref<FTUXManager> tutorial = FTUXManager::Instance();
    if (m_FTUXHandler && tutorial->IsFirstLoop() && tutorial->HasReachedFTUXGravokInRun()) {
        // The villain's scripted win: the handler reports the interface's side when his taunt is over.
        m_FTUXHandler->OnPlayedDied();
        m_PlayerGameOverPrepDone = true;
        // The handler may have reported the interface's part while OnPlayedDied was still running,
        // before the hero's flag was set. That report could not start the screens, so the check is
        // repeated here; otherwise OnUIGameOverSequenceDone starts them later.
        if (m_UISequenceGameOverPrepDone) GoToGameOverScenes(false);
        const Ref<AudioManager> audio = AudioManager::Instance();
        audio->ResumeAllLoopingSFX();
        audio->StopAllLoopingSFX();
        return;
    }

    // The interface has nothing to wait for in an ordinary death, so its flag is set straight away
    // and the hero's callback decides the moment. Should the callback run at once, the call on the
    // next line finds both flags set and moves on instead.
    m_PlayerCar->OnPlayerDeath({this, &GameOverController::OnPlayerGameOverPreparationDone});
    OnUIGameOverSequenceDone();

    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->ResumeAllLoopingSFX();
    audio->StopAllLoopingSFX();
    audio->SetMusicPaused(false);
    audio->StopMusic(true);
    audio->StopUIMusic();
}

void GameOverController::OnUIGameOverSequenceDone() {
    m_UISequenceGameOverPrepDone = true;
    PersistentObjectManager::Instance()->UnloadGravokPanel();
    OnGameOverPreparationDone();
}

void GameOverController::OnPlayerGameOverPreparationDone() {
    m_PlayerGameOverPrepDone = true;
    OnGameOverPreparationDone();
}

// Both reports end here, and the one that comes second starts the defeat screens. The first finds
// the other flag still false and does nothing.
void GameOverController::OnGameOverPreparationDone() {
    if (m_PlayerGameOverPrepDone && m_UISequenceGameOverPrepDone) GoToGameOverScenes(false);
}

// Builds the snapshot that the following screens share. The values are read here once, so the
// screens don't depend on the run's controllers for them.
std::shared_ptr<GameOverData> GameOverController::CollectRunData(bool bossDefeated) const {
    const Ref<ScoreController> score = InGameServiceLocator::Find<ScoreController>();
    const Ref<GameModeController> modes = InGameServiceLocator::Find<GameModeController>();
    const auto run = std::make_shared<GameOverData>();
    run->TotalScore = score->TotalScore();
    run->HighScore = score->HighScore();
    run->SoftCurrencyCollected = m_CurrencyUpdater->GetAmount(SoftCurrency::Id);
    run->HardCurrencyCollected = m_CurrencyUpdater->GetAmount(HardCurrency::Id);
    // This is the distance part of the score, not a length, so it can be converted to shown points
    // like the total.
    run->DistanceTravelled = static_cast<float>(score->ScoreTotalPerType().at(eScoreType::DISTANCE));
    run->HavocPoints = score->HavocPoints();
    run->PreviouslyKOdCharacters = m_PreviouslyUsedCharacters;
    for (const eCars hero : EnumValues<eCars>()) {
        // A hero can serve once in a run. With A as the starter, B already called and A, B and C
        // unlocked, C alone is offered; an empty list means that no continue is offered.
        const bool isFresh = std::ranges::count(m_PreviouslyUsedCharacters, hero) == 0;
        if (isFresh && PlayerCarsDataManager::Instance()->HasUnlockedCharacter(hero)) {
            run->AvailableCallForBackupCharacters.push_back(hero);
        }
    }
    run->ParentRandom = m_Random;
    run->BossDefeated = bossDefeated;
    run->BossScoreTarget = modes->BossScoreTarget();
    run->EndSegment = modes->PlayersActiveSegmentName();
    return run;
}

void GameOverController::GoToGameOverScenes(bool bossDefeated) {
    // The snapshot comes before OnRunComplete, so it holds the scores as they stood when the run
    // ended.
    const auto run = CollectRunData(bossDefeated);
    Table parameters;
    parameters.Set(std::string(GameOverData::IN_GAME_RUN_DATA_KEY), run);
    InGameServiceLocator::Find<ScoreController>()->OnRunComplete();

    if (FTUXManager::Instance()->IsFirstLoop()) {
        if (!SaveManager::Instance()->FTUXReachedGravok()) {
            // A first loop that ended before the villain was reached goes back to the game scene.
            // It returns before the counters and the tutorial phase are touched, so the attempt
            // leaves both as they were.
            FlowManager::Instance()->TriggerAction(FlowManagerUtility::GAME_SCENE_FLOW_KEY, parameters);
            return;
        }
        parameters.Set(std::string(GameOverData::FIRST_LOOP_DEFEAT), true);
        UpdateStatistics();
    }
    // Comes after the first-loop test, which is thus decided before any phase is completed here.
    CheckFTUXState();
    // The local shared_ptr keeps the run alive during the call, even though the parameters that
    // also hold it are moved away.
    if (bossDefeated) return GoToCrateReward(*run, std::move(parameters));

    parameters.Set(std::string(GameOverData::FREE_CONTINUE_USED_KEY), m_UsedFreeContinue);
    // The picture is captured before the flow action changes the screen. RevivePlayer releases it
    // when the run goes on.
    PostProcessEffect::OfMainCamera()->TakeCapture();
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_GAME_OVER, parameters);
}

// Needs an active boss. The boss is looked up before RecordVictoryOver marks it as defeated, so
// the telemetry, the saved name and the reward all concern the same one.
void GameOverController::GoToCrateReward(const GameOverData& run, Table parameters) {
    UpdateStatistics();
    const auto boss = BossDataManager::Instance()->GetActiveBoss();
    InGameTelemetryData& telemetry = InGameServiceLocator::Find<GameModeController>()->TelemetryData();
    telemetry.RunEnded(true, run.EndSegment, run.RunPercentage());
    telemetry.RewardedGiven(run.SoftCurrencyCollected, run.HardCurrencyCollected);
    UserPropertyTracking::Instance()->BossFightEnded(boss->BossName());
    RecordVictoryOver(*boss);

    CrateConfig::sRewardInfo reward = boss->Reward();
    // The run's currencies travel as bonuses on a local copy of the boss's reward. They are not
    // paid out here, so whoever opens the crate has to grant them.
    reward.HardCurrencyBonus = run.HardCurrencyCollected;
    reward.SoftCurrencyBonus = run.SoftCurrencyCollected;
    parameters.Set("RewardInfo", std::vector{reward});
    parameters.Set("CrateVisual", std::vector{CrateConfig::VisualType::DROSK});
    Telemetry::Run_Completed_RewardEarned();
    FlowManager::Instance()->TriggerAction("FREE_CRATE", parameters);
}

void GameOverController::UpdateStatistics() {
    GameStatistics& loops = *GameStatistics::Instance();
    loops.SetLoopsCompleted(loops.LoopsCompleted() + 1);
    loops.SetLoopsSinceAds(loops.LoopsSinceAds() + 1);
    loops.SetLoopsSinceAdPrompt(loops.LoopsSinceAdPrompt() + 1);
    loops.SetLoopsSinceStatUpgrade(loops.LoopsSinceStatUpgrade() + 1);
    // A negative count is left alone, so it never climbs into the ordinary range by itself: -1
    // stays -1, while 0 becomes 1.
    if (loops.LoopsSinceHardCurrencyPurchase() >= 0) {
        loops.SetLoopsSinceHardCurrencyPurchase(loops.LoopsSinceHardCurrencyPurchase() + 1);
    }
    loops.SetLoopsSinceLastInAppPurchaseForStarterPack(loops.LoopsSinceLastInAppPurchaseForStarterPack() + 1);
    loops.SetLoopsSinceLastDoubleCurrency(loops.LoopsSinceLastDoubleCurrency() + 1);
    loops.SetLoopsSinceLastCharacterUpsell(loops.LoopsSinceLastCharacterUpsell() + 1);
    loops.SetLoopsSinceLastBackupUpsell(loops.LoopsSinceLastBackupUpsell() + 1);
    loops.SetLoopsSinceLastCharacterUnlock(loops.LoopsSinceLastCharacterUnlock() + 1);

    MissionEvent::ForMission(MissionsUtilities::TRAVEL_ROADTRIP_KEY).Dispatch();
    MissionEvent::ForObject(MissionsUtilities::GAME_LOOP_COMPLETED).Dispatch();
}

void GameOverController::RevivePlayer(bool isFreeContinue) {
    // Without this reset the flags of the last death would still stand, and the next one would
    // open the screens on its first report.
    m_PlayerGameOverPrepDone = m_UISequenceGameOverPrepDone = false;
    MissionEvent::ForMission(MissionsUtilities::SECOND_CHANCES).Dispatch();
    // Once a free continue has been used it stays recorded for the rest of the run, even if a
    // later continue is a paid one.
    m_UsedFreeContinue |= isFreeContinue;

    const eCars hero = CharacterCalledForBackup();
    // Inserted at the front because the game over screen takes the first entry as the hero who
    // fell: {A} becomes {B, A} once B is called.
    m_PreviouslyUsedCharacters.insert(m_PreviouslyUsedCharacters.begin(), hero);
    m_PlayerCar->OnPlayerRevived(hero);
    m_PlayerCar->Health()->ForceHealthTo(GameOverDataManager::Instance()->Data().ReviveHealRatio);

    InGameServiceLocator::Find<GameModeController>()->OnPlayerRevived();
    InGameServiceLocator::Find<HardCurrencySpawnController>()->CalledForBackup();
    // Comes after the hero has been changed, since the multiplier belongs to the character now
    // driving.
    InGameServiceLocator::Find<ScoreController>()->LoadCharacterScoreMultiplier();
    PostProcessEffect::OfMainCamera()->ReleaseCapture();
}
