#pragma once

#include "game/foundation/entities/GameEntityCollidable.h"

/// The beam between two coils. Its template is one unit long, along x.
class TeslaCoilLightning final : public GameEntityCollidable {
public:
    void SetLightning(Engine::Vector3 p1, Engine::Vector3 p2);
};
