#pragma once

#include "game/enemies/ladder/BossUtilities.h"
#include "persistence/config/FilterableConfiguration.h"

/// The bosses by name. The name is a boss's identity in saves, text keys and voice names.
class BossConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    using BossTable = Engine::OrderedMap<std::string, BossUtilities::BossConfigInfo>;

    BossConfig();

    std::string Key() const override { return "BossConfig"; }

    BossTable Bosses;
    float PickupsDropRate;
    std::string ConfigVersion;

private:
    /// Changes nothing unless the whole document can be read.
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
};
