#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class PlayerCar;

namespace Engine {
class Collider2D;
}

namespace Play {

/// Chooses where a finger should be to play the run, as a good player would. It looks at the colliders on screen and
/// changes nothing. Like a player, it steers away from a flying boss's shot only a moment after the shot is out.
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
    void AddWarnings(std::vector<Thing>& things, PlayerCar& player);
    /// Whether a shot has been in view long enough to be steered from. `id` is the handle of what is seen.
    bool IsNoticed(std::uint64_t id);
    /// The x to head for, on the best way through the next second and a half.
    static float Plan(const std::vector<Thing>& things, PlayerCar& player);

    std::map<Engine::Ref<Engine::Collider2D>, Engine::Vector2> m_LastSeen;
    std::map<std::uint64_t, float> m_SeenFor;  // seconds in view, of what was in view the frame before
    std::map<std::uint64_t, float> m_SeenNow;
    bool m_HasLooked = false;
    bool m_IsFacingFlyingBoss = false;
};

}  // namespace Play
