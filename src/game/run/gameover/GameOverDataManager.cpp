/*
 * Loads the game over settings from their JSON document and answers the price of a continue from
 * them.
 */
#include "game/run/gameover/GameOverDataManager.h"

using namespace Engine;
using namespace TavixStudios::Configurations;

ENGINE_CLASS(GameOverConfiguration, Filtering::FilterableConfiguration);

// With costs {10, 20, 40}, 1 bought gives 20 and 5 gives 40; an empty list gives 0.
int GameOverConfigData::ContinueCost(int continuesBought) const {
    const int last = static_cast<int>(ContinueHardCurrencyCosts.size()) - 1;
    return last < 0 ? 0 : ContinueHardCurrencyCosts[std::clamp(continuesBought, 0, last)];
}

void GameOverConfiguration::LoadFromJsonFile(const JSONFile& document) {
    // Filled from scratch and swapped in whole, so a second load replaces the prices instead of
    // appending to them. Missing numbers become 0.
    GameOverConfigData data;
    data.RewardBonusMultiplier = document.GetValue(REWARD_BONUS_KEY, 0.0f);
    data.ContinueCountdownDuration = Mathf::ToInt(document.GetValue(CONTINUE_COUNTDOWN_KEY, 0.0f));
    data.ReviveHealRatio = document.GetValue(REVIVE_HEAL_RATIO_KEY, 0.0f);
    if (const List* costs = document.Values().Get(CONTINUE_HARD_CURRENCY_COSTS_KEY).TryAs<List>()) {
        for (const Value& cost : *costs) data.ContinueHardCurrencyCosts.push_back(Mathf::ToInt(cost.ToDouble()));
    }
    m_Data = std::move(data);
}

void GameOverDataManager::Initialize() {
    Singleton::Initialize();
    m_Config = Create<GameOverConfiguration>();
    m_Config->Load();
}
