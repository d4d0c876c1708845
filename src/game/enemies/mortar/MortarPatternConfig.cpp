/*
 * Reads the boss's patterns and wander range from a JSON document and swaps them in together as
 * the active configuration.
 */
#include "game/enemies/mortar/MortarPatternConfig.h"

using namespace Engine;

ENGINE_CLASS(MortarPatternConfig, TavixStudios::Configurations::SwrveDynamicConfiguration);

void MortarPatternConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    // Starts from defaults on each load, so a missing or null key does not keep the previously
    // loaded value.
    sMortarPatternConfig config;
    const auto read = [&document](std::string_view key, auto& field) {
        if (const Value& value = document.Values().Get(key); !value.IsNull()) FromValue(value, field);
    };
    read("ShotPatterns", config.ShotPatterns);
    read("ContinuousShotPatterns", config.ContinuousShotPatterns);
    read("RandomWanderRange", config.RandomWanderRange);
    ActiveConfig = std::move(config);
}
