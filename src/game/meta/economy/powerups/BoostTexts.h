#pragma once

#include "game/meta/economy/heroes/CarUtilities.h"

/// How the menus present an upgradable pickup. Any other pickup throws.
namespace BoostTexts {

std::string Icon(ePickup boost);
/// These two are localized.
std::string Name(ePickup boost);
std::string Description(ePickup boost);

}  // namespace BoostTexts
