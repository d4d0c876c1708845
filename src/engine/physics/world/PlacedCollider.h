#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/colliders/Collider2D.h"

namespace Engine {

/// An enabled collider as the world last saw it.
struct PlacedCollider {
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> body;
    /// Counts enablings: it orders contacts, and makes those of a collider that is enabled again new ones.
    std::uint64_t serial = 0;
    std::vector<ConvexPiece> pieces;  // in world space; empty when there is no shape or it lies nowhere
    int proxy = -1;                   // in the broad phase, while there are pieces
};

}  // namespace Engine
