#pragma once

#include "game/run/gameover/GameOverData.h"

class CurrencyUpdater;
class PlayerCar;
namespace TavixStudios::Velkar::FTUX {
class GameOverFTUXHandler;
}

/// Turns the end of a run, by defeat or by victory, into screens and saved progress, and brings a backup hero in.
class GameOverController final : public Engine::Component {
public:
    static void Describe(Engine::Fields<GameOverController>& fields);

    /// The hero that RevivePlayer brings in.
    static eCars CharacterCalledForBackup();
    static void SetCharacterCalledForBackup(eCars hero);

    void SetRandom(std::shared_ptr<SeededRandom::Random> random) { m_Random = std::move(random); }

    void ForcePlayerDied() { PlayerDied(); }
    /// The screens follow once both the hero's and the interface's part of a death are over.
    void OnUIGameOverSequenceDone();
    void OnGameOverPreparationDone();
    void OnBossDefeated() { GoToGameOverScenes(true); }

    void RevivePlayer(bool isFreeContinue);
    /// Counts one finished run.
    void UpdateStatistics();

private:
    void Start() override;

    void PlayerDied();
    void OnPlayerGameOverPreparationDone();
    void GoToGameOverScenes(bool bossDefeated);
    std::shared_ptr<GameOverData> CollectRunData(bool bossDefeated) const;
    void GoToCrateReward(const GameOverData& run, Engine::Table parameters);

    Engine::Ref<CurrencyUpdater> m_CurrencyUpdater;
    Engine::Ref<TavixStudios::Velkar::FTUX::GameOverFTUXHandler> m_FTUXHandler;

    Engine::Ref<PlayerCar> m_PlayerCar;
    std::vector<eCars> m_PreviouslyUsedCharacters;  // the current one first
    bool m_UsedFreeContinue = false;
    bool m_PlayerGameOverPrepDone = false;
    bool m_UISequenceGameOverPrepDone = false;
    std::shared_ptr<SeededRandom::Random> m_Random;
};
