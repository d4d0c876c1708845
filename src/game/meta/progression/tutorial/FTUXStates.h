#pragma once

#include <array>

#include "engine/base/EnumNames.h"

namespace TavixStudios::Velkar::FTUX {

/// How far a new player has come, in loops: a run and the menus after it. They compare by their order.
enum class eFTUXStateId { FIRST_LOOP_STATE, SECOND_LOOP_STATE, THIRD_LOOP_STATE, FOURTH_LOOP_STATE, COMPLETED_STATE };
ENGINE_ENUM(eFTUXStateId, FIRST_LOOP_STATE, SECOND_LOOP_STATE, THIRD_LOOP_STATE, FOURTH_LOOP_STATE, COMPLETED_STATE);

/// The phases in the order a player goes through them.
inline constexpr std::array STATE_ORDER{eFTUXStateId::FIRST_LOOP_STATE, eFTUXStateId::SECOND_LOOP_STATE,
                                        eFTUXStateId::THIRD_LOOP_STATE, eFTUXStateId::FOURTH_LOOP_STATE,
                                        eFTUXStateId::COMPLETED_STATE};

/// The lessons of the tutorial run.
enum class eFTUXOnboardingStateId {
    DODGING_CIVILIAN,
    DODGING_OBSTACLE,
    ROBOT_NAVIGATE,
    ROBOT_TURRETS,
    RAMMERS,
    MORTAR,
    COMPLETED,
};
ENGINE_ENUM(eFTUXOnboardingStateId, DODGING_CIVILIAN, DODGING_OBSTACLE, ROBOT_NAVIGATE, ROBOT_TURRETS, RAMMERS, MORTAR,
            COMPLETED);

}  // namespace TavixStudios::Velkar::FTUX
