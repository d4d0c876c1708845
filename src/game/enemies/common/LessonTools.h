#pragma once

#include "engine/base/Ref.h"

class PlayerCar;

namespace TavixStudios::Velkar::Enemy {

/// One block on pausing, which can be asked for and lifted any number of times without touching the blocks of others.
class PauseBlock {
public:
    void Set(bool isBlocking);

private:
    bool m_IsBlocking = false;
};

/// Lets the hero move only to the left (below 0) or only to the right of where it is now.
void RestrictToDirection(PlayerCar& playerCar, float direction);
void LiftRestriction(PlayerCar& playerCar);

}  // namespace TavixStudios::Velkar::Enemy
