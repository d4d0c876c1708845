#pragma once

#include <optional>

class PlayerCar;

namespace Play {

/// The x to head for against enemies that drive behind the hero. None while the road ahead should decide.
std::optional<float> SteerAgainstChasers(PlayerCar& player);

}  // namespace Play
