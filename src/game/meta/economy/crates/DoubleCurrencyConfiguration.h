#pragma once

#include "persistence/config/FilterableConfiguration.h"

struct CrystalSpawnChance {
    static void Describe(Engine::Fields<CrystalSpawnChance>& fields);

    int CrystalsEarned = 0;    // the gems collected in a run from which this row applies
    float ShowPercentage = 0;  // 0 to 1
};

struct DoubleCurrencyConfig {
    static void Describe(Engine::Fields<DoubleCurrencyConfig>& fields);

    std::vector<CrystalSpawnChance> AdWatcher;
    std::vector<CrystalSpawnChance> AdSkipper;
    int DoubleCurrencyLoopAmount = 0;  // runs between offers
    int DoubleCurrencyTimeSpan = 0;    // hours between offers
};

/// When the player is offered to double a run's reward.
class DoubleCurrencyConfiguration final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr const char* DATA_SERVER_CLIENT_KEY = "DoubleCurrencyConfig";

    std::string Key() const override { return DATA_SERVER_CLIENT_KEY; }

    DoubleCurrencyConfig ActiveConfig;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
};
