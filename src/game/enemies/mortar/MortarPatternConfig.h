#pragma once

#include "game/enemies/mortar/MortarShotPattern.h"
#include "persistence/config/SwrveDynamicConfiguration.h"

/// Gives the mortar boss's authored patterns, by their IDs, other difficulty levels.
class MortarPatternConfig final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    struct sMortarPatternConfig {
        std::vector<MortarShotPattern> ShotPatterns;
        std::vector<MortarShotPattern> ContinuousShotPatterns;
        Engine::Vector2 RandomWanderRange;  // how far a wandering crosshair strays to each side
    };

    static constexpr const char* DATA_SERVER_CLIENT_KEY = "MortarPatternConfig";

    std::string Key() const override { return DATA_SERVER_CLIENT_KEY; }

    sMortarPatternConfig ActiveConfig;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
};
