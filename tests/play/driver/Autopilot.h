#pragma once

#include <map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class PlayerCar;

namespace Engine {
class Collider2D;
}

namespace Play {

/// Chooses where a finger should be to play the run. It looks at the colliders on screen and changes nothing.
class Autopilot {
public:
    /// As a fraction of the screen. Ask once a frame: speeds are taken from the frame before.
    Engine::Vector2 Steer(PlayerCar& player);

private:
    /// Something to stay away from or to drive into, placed and moving relative to the road.
    struct Thing {
        Engine::Vector2 center;
        Engine::Vector2 extents;
        Engine::Vector2 velocity;
        float worth;    ///< Of touching it; below 0 for a hazard.
        bool isTarget;  ///< For a robot to shoot at.
    };

    std::vector<Thing> Look(PlayerCar& player);
    /// What the flying bosses announce before it has a collider.
    static void AddWarnings(std::vector<Thing>& things, PlayerCar& player);
    /// The x to head for, on the best way through the next second and a half.
    static float Plan(const std::vector<Thing>& things, PlayerCar& player);

    std::map<Engine::Ref<Engine::Collider2D>, Engine::Vector2> m_LastSeen;
};

}  // namespace Play
