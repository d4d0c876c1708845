#pragma once

#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/meta/progression/missions/model/MissionData.h"
#include "game/meta/progression/tutorial/FTUXStates.h"
#include "persistence/config/FilterableConfiguration.h"

namespace TavixStudios::Velkar::Configs {

struct sFTUXConfiguration {
    static void Describe(Engine::Fields<sFTUXConfiguration>& fields);

    /// In the order of playing. With none there is no tutorial, and a new player starts in the menus.
    std::vector<FTUX::eFTUXOnboardingStateId> OnboardingStates;
    eCars StartingCharacter = eCars::ZARVO;
    Engine::OrderedMap<eStat, int> StartingCharacterStats;
    int StartingFuel = 0;
    int StartingSoftCurrency = 0;
    int StartingHardCurrency = 0;
    bool ForceSecondCharacterUnlock = false;
    eCars ForcedSecondCharacter = eCars::ZARVO;
    bool GiveFreeCurrencyForSecondCharacter = false;
    float FirstBossDamageOverride = 0;
    float FirstBossHealthOverride = 0;               // 0 or less keeps the boss's own
    float FirstBossFightDurationBeforeForceEnd = 0;  // seconds
    float FirstBossMinHealthRatioBeforeForceEnd = 0;
    /// In the order of serving. The reading marks their keys, so that their progress is kept apart from the
    /// catalogue's.
    std::vector<MissionData> OnboardingMissions;
};

class FTUXConfig final : public Configurations::Filtering::FilterableConfiguration {
public:
    std::string Key() const override { return "FTUXConfig"; }

    sFTUXConfiguration ActiveConfig;

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;
};

}  // namespace TavixStudios::Velkar::Configs
