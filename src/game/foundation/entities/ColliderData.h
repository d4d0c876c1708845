#pragma once

#include <string>
#include <vector>

#include "game/foundation/entities/TransformData.h"

namespace Engine {
class Collider2D;
}

/// A snapshot of a 2D collider, from which another of the same kind can be set up. A box is written
///
///     {type: Box, data: [[enabled, trigger], offset, [edge radius, 0], size]}
///
/// An edge has its points in place of the size, a circle [radius, 0] after the offset, a polygon its points there.
struct ColliderData {
    enum class eColliderType { Box, Edge, Circle, Polygon };

    static void Describe(Engine::Fields<ColliderData>& fields);

    ColliderData() = default;
    explicit ColliderData(const Engine::Collider2D& collider) { CaptureData(collider); }

    void CaptureData(const Engine::Collider2D& collider);
    /// With `updateObject`, the collider's object also takes the transform, tag and layer.
    void UnboxData(Engine::Collider2D& collider, bool updateObject) const;

    eColliderType type = eColliderType::Box;
    std::string tag;
    int layer = 0;
    std::vector<Engine::Vector2> data;
    TransformData transform;
};
ENGINE_ENUM(ColliderData::eColliderType, Box, Edge, Circle, Polygon);
