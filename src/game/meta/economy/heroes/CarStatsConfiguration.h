#pragma once

#include <map>

#include "game/meta/economy/heroes/CarUtilities.h"
#include "persistence/config/FilterableConfiguration.h"

/// One hero's entry.
struct CarStatConfigData {
    std::string Name;  // the prefix of the hero's save keys
    eCars CarKey = eCars::ZARVO;
    int StartLevel = 1;             // the starting evolution, counted from 1
    std::vector<int> EvolvePrices;  // by evolution
    std::vector<int> HealthLevels;  // curve points by stat level; its length caps all three stats
    std::vector<int> BlasterLevels;
    std::vector<int> BoostLevels;
};

/// Everything in the document, apart so that a new version is adopted whole or not at all.
struct CarStatsValues {
    CarUtilities::StatPattern HealthPattern;
    CarUtilities::StatPattern BlasterDamagePattern;
    CarUtilities::StatPattern LaserDamagePattern;
    CarUtilities::StatPattern HommingDamagePattern;
    CarUtilities::StatPattern TriShotArmsDamagePattern;
    // Part of the document's format. Power-ups take these values from the boost configuration instead.
    CarUtilities::StatPattern LaserBoostDurationPattern;
    CarUtilities::StatPattern HommingBoostDurationPattern;
    CarUtilities::StatPattern TriShotBoostDurationPattern;
    CarUtilities::StatPattern MagnetDurationPattern;
    CarUtilities::StatPattern ShieldDurationPattern;
    CarUtilities::StatPattern MagnetRadiusPattern;
    CarUtilities::StatPattern RepairPattern;

    std::map<eCars, CarStatConfigData> Cars;
    std::vector<int> UpgradePrices;  // by stat level, for every stat of every hero
    int LevelCountPerEvolution = 1;
    int MaxEvolution = 0;
    int BulletPerMinute = 0;
    float StartingCarSpeed = 0;
    float MaxCarSpeed = 0;
    float MinDamageRatioForInvulnerability = 0;
};

/// Every number of the heroes' progression.
class CarStatsConfiguration final : public TavixStudios::Configurations::Filtering::FilterableConfiguration,
                                    public CarStatsValues {
public:
    std::string Key() const override { return "Cars"; }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
};
