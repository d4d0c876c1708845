#pragma once

#include <optional>
#include <vector>

#include "engine/physics/colliders/Collider2D.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// The one 2D world. Queries find triggers too. Overlaps come in the order the colliders were enabled, casts nearest
/// first; directions need not be of unit length, and a cast with no direction is an overlap test.
class Physics2D {
public:
    static constexpr int NO_LIMIT = std::numeric_limits<int>::max();

    /// On at first: the world takes one step after each fixed update.
    static bool AutoSimulation();
    static void SetAutoSimulation(bool isOn);
    /// On at first. While off, queries see the colliders where the last step, SyncTransforms or their enabling left
    /// them.
    static bool AutoSyncTransforms();
    static void SetAutoSyncTransforms(bool isOn);

    /// Takes in every change to transforms and shapes. It begins and ends no contact.
    static void SyncTransforms();
    /// Synchronises, moves the bodies by `seconds`, and reports the contacts. Throws from inside a contact's handler.
    static void Simulate(float seconds);

    /// Lasts until either collider is next disabled, so that a pooled object starts clean.
    static void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);

    /// Always goes by the present transforms, since touches are tested while the world stands still.
    static std::vector<Ref<Collider2D>> OverlapPointAll(Vector2 point, LayerMask layers);
    static std::vector<Ref<Collider2D>> OverlapCircleAll(Vector2 center, float radius, LayerMask layers,
                                                         int maxCount = NO_LIMIT);
    static std::vector<Ref<Collider2D>> OverlapAreaAll(Vector2 corner, Vector2 oppositeCorner, LayerMask layers,
                                                       int maxCount = NO_LIMIT);

    static std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask layers,
                                                int maxCount = NO_LIMIT);
    /// The box is axis-aligned.
    static std::vector<RaycastHit2D> BoxCastAll(Vector2 center, Vector2 size, Vector2 direction, float distance,
                                                LayerMask layers, int maxCount = NO_LIMIT);
};

}  // namespace Engine
