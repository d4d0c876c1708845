/*
 * Stages the tutorial's scripted defeat as a chain of callbacks. OnPlayedDied slows time, starts
 * the firing delay and queues the taunt; the end of the taunt restores time and starts a second
 * delay, which hands over to the game over controller. Both timers advance only through Update, so
 * the chain stops if this component is no longer updated.
 */
#include "game/meta/progression/tutorial/run/GameOverFTUXHandler.h"

#include "engine/assets/Fields.h"
#include "game/enemies/announcements/GravokDialoguePanel.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/time/TimeScaler.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/gameover/GameOverController.h"
#include "persistence/save/SaveManager.h"

using namespace Engine;

namespace TavixStudios::Velkar::FTUX {

ENGINE_CLASS(GameOverFTUXHandler, Engine::Component);

void GameOverFTUXHandler::Describe(Fields<GameOverFTUXHandler>& fields) {
    fields.Required("m_GameOverController", &GameOverFTUXHandler::m_GameOverController);
}

Ref<PlayerCar> GameOverFTUXHandler::PlayerCarOf() {
    // The lookup is repeated until it finds a car and the result is then kept; callers check for
    // null.
    if (!m_PlayerCar) m_PlayerCar = InGameServiceLocator::Find<PlayerCar>();
    return m_PlayerCar;
}

void GameOverFTUXHandler::OnPlayedDied() {
    // ForcePlayerDied leads back here, so the flag is set before anything else runs.
    if (std::exchange(m_HasStartedDefeat, true)) return;
    OnDefeatStarted.Raise();
    TimeScaler::Instance()->SetTargetTimeScale(TARGET_TIMESCALE_ON_DEATH, TIME_SLOWDOWN_DURATION);
    if (const auto hero = PlayerCarOf()) hero->GoToDialogue();
    // Emptying the event first leaves exactly one handler on it.
    m_StopFiringDelayTimer.m_OnDone = {};
    m_StopFiringDelayTimer.m_OnDone.Add(this, &GameOverFTUXHandler::StopFiring);
    m_StopFiringDelayTimer.Start(STOP_FIRING_DELAY);
    SaveManager::Instance()->SetFTUXReachedGravok(true);

    const auto panel = PersistentObjectManager::Instance()->GravokDialoguePanel();
    // Removing before adding keeps a single subscription on the shared panel, so one taunt gives
    // one callback.
    panel->OnSequenceCompleted().Remove(this, &GameOverFTUXHandler::OnPanelAnimationDone);
    panel->OnSequenceCompleted().Add(this, &GameOverFTUXHandler::OnPanelAnimationDone);
    panel->PlayGravokInGameTaunt(std::string(DEFEATED_FTUX_LOCALIZED_KEY), DEFEATED_FTUX_PANEL_DELAY);
}

void GameOverFTUXHandler::FTUXGravokEndFight() {
    m_GameOverController->ForcePlayerDied();
}

void GameOverFTUXHandler::StopFiring() {
    if (const auto hero = PlayerCarOf()) hero->PauseForDialogue();
}

void GameOverFTUXHandler::OnPanelAnimationDone() {
    // The event is emptied before its handlers run, so a handler added during the raise waits for
    // a later one.
    std::exchange(OnGravokFTUXPanelDone, {}).Raise();
    TimeScaler::Instance()->SetTargetTimeScale(TARGET_TIMESCALE_ON_END, TIME_SPEED_UP_DURATION);
    m_DelayTimer.m_OnDone = {};
    m_DelayTimer.m_OnDone.Add(this, &GameOverFTUXHandler::OnUIGameOverSequenceDone);
    m_DelayTimer.Start(FLY_AWAY_GRAVOK_DELAY);
}

void GameOverFTUXHandler::OnUIGameOverSequenceDone() {
    m_GameOverController->OnUIGameOverSequenceDone();
}

void GameOverFTUXHandler::Update() {
    m_DelayTimer.Update();
    m_StopFiringDelayTimer.Update();
}

void GameOverFTUXHandler::OnDestroyed() {
    m_DelayTimer.m_OnDone = {};
    m_StopFiringDelayTimer.m_OnDone = {};
}

}  // namespace TavixStudios::Velkar::FTUX
