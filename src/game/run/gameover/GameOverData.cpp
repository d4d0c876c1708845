/*
 * Pays a run's collected currencies into the player's funds, skipping amounts of zero or less.
 */
#include "game/run/gameover/GameOverData.h"

#include "game/meta/economy/currency/PlayerFunds.h"

// Nothing marks the run as paid, so each call pays again.
void GameOverData::GiveCollectedCurrencies() const {
    constexpr std::string_view GAME_OVER_REWARD_LOCATION = "GameOver";
    if (HardCurrencyCollected > 0)
        PlayerFunds::GiveCurrency<HardCurrency>(GAME_OVER_REWARD_LOCATION, HardCurrencyCollected);
    if (SoftCurrencyCollected > 0)
        PlayerFunds::GiveCurrency<SoftCurrency>(GAME_OVER_REWARD_LOCATION, SoftCurrencyCollected);
}
