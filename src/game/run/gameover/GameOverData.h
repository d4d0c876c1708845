#pragma once

#include "game/meta/economy/heroes/CarUtilities.h"

namespace SeededRandom {
class Random;
}

/// The result of a run. The screens that follow it share one, as a shared_ptr among their flow parameters.
/// The initial values are what a screen shows when it is opened without a run.
struct GameOverData {
    static constexpr std::string_view IN_GAME_RUN_DATA_KEY = "IN_GAME_RUN_DATA_KEY";
    static constexpr std::string_view FREE_CONTINUE_USED_KEY = "FREE_CONTINUE_USED_KEY";
    static constexpr std::string_view FIRST_LOOP_DEFEAT = "FIRST_LOOP_DEFEAT";

    /// Null when the parameters hold none.
    static std::shared_ptr<GameOverData> From(const Engine::Table& parameters) {
        return parameters.Get(IN_GAME_RUN_DATA_KEY).AsOr<std::shared_ptr<GameOverData>>();
    }

    /// Of the way to the boss; 0 in a run without one.
    int RunPercentage() const {
        if (BossScoreTarget < 1) return 0;
        return Engine::Mathf::RoundToInt(static_cast<float>(TotalScore) / static_cast<float>(BossScoreTarget) * 100.0f);
    }

    void GiveCollectedCurrencies() const;

    int TotalScore = 2000;
    int HighScore = 3000;
    float DistanceTravelled = 1500.0f;
    int HardCurrencyCollected = 3;
    int SoftCurrencyCollected = 25;
    int HavocPoints = 1000;
    std::vector<eCars> PreviouslyKOdCharacters;  // the last to fall first
    std::vector<eCars> AvailableCallForBackupCharacters;
    std::shared_ptr<SeededRandom::Random> ParentRandom;
    bool BossDefeated = false;
    int BossScoreTarget = 250;
    std::string EndSegment;
};
