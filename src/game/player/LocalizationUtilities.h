#pragma once

#include <string>

#include "game/meta/economy/heroes/CarUtilities.h"

namespace LocalizationUtilities {

/// The string key of the hero's name.
inline std::string CAR_TYPE_TOSTRING(eCars car) {
    return "VALKIN_NAME_" + (car == eCars::BRENTA ? "UNDERCOVERZARVO" : Engine::EnumName(car));
}

}  // namespace LocalizationUtilities
