/*
 * Holds the settings for defeat and revival and gives the rest of the game one place to read them.
 * The manager creates and loads the configuration when it is initialized, and the configuration
 * replaces its data as a whole on each load.
 */
#pragma once

#include "core/patterns/Singleton.h"
#include "persistence/config/FilterableConfiguration.h"

struct GameOverConfigData {
    /// In gems, for a run's first continue (0), its second and so on. The last price holds for all later ones.
    int ContinueCost(int continuesBought) const;

    float RewardBonusMultiplier = 0.0f;
    int ContinueCountdownDuration = 0;
    // Ordered by the number of continues already bought; left empty, it makes each continue cost
    // 0.
    std::vector<int> ContinueHardCurrencyCosts;
    float ReviveHealRatio = 0.0f;
};

/// The document "GameOver".
class GameOverConfiguration final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr const char* DATA_SERVER_CLIENT_KEY = "GameOver";
    static constexpr const char* REWARD_BONUS_KEY = "RewardBonusMultiplier";
    static constexpr const char* CONTINUE_COUNTDOWN_KEY = "ContinueCountdownDuration";
    static constexpr const char* CONTINUE_HARD_CURRENCY_COSTS_KEY = "ContinueHardCurrencyCosts";
    static constexpr const char* REVIVE_HEAL_RATIO_KEY = "ReviveHealRatio";

    std::string Key() const override { return DATA_SERVER_CLIENT_KEY; }
    const GameOverConfigData& Data() const { return m_Data; }

private:
    void LoadFromJsonFile(const TavixStudios::Configurations::JSONFile& document) override;

    GameOverConfigData m_Data;
};

class GameOverDataManager final : public Singleton<GameOverDataManager> {
public:
    // Returns a copy, so a caller's values stay the same if the document is loaded again.
    GameOverConfigData Data() const { return m_Config->Data(); }

private:
    void Initialize() override;

    // Empty until Initialize has run, which Data relies on.
    Engine::Owned<GameOverConfiguration> m_Config;
};
