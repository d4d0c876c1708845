#pragma once

#include <optional>
#include <vector>

#include "engine/physics/touch/Collider.h"
#include "engine/scene/Layers.h"

namespace Engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    float distance = 0.0f;
};

/// Rays against the enabled 3D colliders. It needs no stepping.
class Physics {
public:
    /// Nearest first; at equal distances in the order of enabling.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              LayerMask layers = LayerMask::All());
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                                             LayerMask layers = LayerMask::All());

private:
    friend class Collider;

    static void Add(Collider& collider);
    static void Remove(const Collider& collider);
};

}  // namespace Engine
