#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A 3D shape for rays to find, which is how touches find their objects. It is never simulated, and always goes by
/// the present transform.
class Collider : public Component {
public:
    /// In world space. A point at the object's position while disabled or inactive.
    Bounds GetBounds() const;
    /// How far along the ray it meets this shape. A ray that starts inside does not.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

protected:
    Collider() : Component(Passive{}) {}

    virtual Bounds LocalBounds() const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The distance along the ray at which it crosses the triangle, from either side.
std::optional<float> IntersectTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c);

}  // namespace Engine
