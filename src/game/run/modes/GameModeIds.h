#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"

enum class eGameModeStateId {
    STARTING_STATE,
    EMPTY_STATE,
    DODGING_STATE,
    ROBOT_STATE,
    CHASE_STATE,
    HELICOPTER_STATE,
    MORTAR_STATE,
    PLANE_STATE,
    MULTI_TYPE_BOSS_STATE,
    FTUX_STATE,
};
ENGINE_ENUM(eGameModeStateId, STARTING_STATE, EMPTY_STATE, DODGING_STATE, ROBOT_STATE, CHASE_STATE, HELICOPTER_STATE,
            MORTAR_STATE, PLANE_STATE, MULTI_TYPE_BOSS_STATE, FTUX_STATE);

enum class eBiomeId { NONE, CITY, DIRT, BASE };
ENGINE_ENUM(eBiomeId, NONE, CITY, DIRT, BASE);

/// The phases of a mode. They run BIOME_TRANSITON, ENTRY, MAIN, BONUS, EXIT, COMPLETE.
enum class eTransitionState { BIOME_TRANSITON, ENTRY, MAIN, EXIT, COMPLETE, BONUS, NONE };
ENGINE_ENUM(eTransitionState, BIOME_TRANSITON, ENTRY, MAIN, EXIT, COMPLETE, BONUS, NONE);

constexpr bool IsBoss(std::optional<eGameModeStateId> mode) {
    using enum eGameModeStateId;
    return mode == HELICOPTER_STATE || mode == MORTAR_STATE || mode == PLANE_STATE || mode == MULTI_TYPE_BOSS_STATE;
}

constexpr bool IsRobot(eGameModeStateId mode) {
    using enum eGameModeStateId;
    return mode == HELICOPTER_STATE || mode == ROBOT_STATE || mode == PLANE_STATE || mode == FTUX_STATE;
}

/// The tutorial is played in both forms.
constexpr bool IsCar(eGameModeStateId mode) {
    return !IsRobot(mode) || mode == eGameModeStateId::FTUX_STATE;
}

/// One stretch of a run.
struct ModeAndBiome {
    /// Reads a key such as "DODGING_STATE-CITY".
    static std::optional<ModeAndBiome> FromKey(std::string_view key);
    std::string Key() const;

    auto operator<=>(const ModeAndBiome&) const = default;

    eGameModeStateId mode;
    eBiomeId biome;
};
