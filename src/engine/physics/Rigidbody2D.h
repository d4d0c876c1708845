#pragma once

#include <optional>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class BodyType2D {
    Dynamic,    ///< Stopped and pushed by solid colliders. Moves at most 2 units in one step.
    Kinematic,  ///< Goes exactly where it is told, and pushes dynamic bodies aside.
};
ENGINE_ENUM(BodyType2D, Dynamic, Kinematic);

/// Moves its object in x and y, with the colliders on it and below it. The world is seen from above: there is no
/// gravity and no friction, and nothing turns a body but its transform. Setting the transform's position teleports.
class Rigidbody2D final : public Component {
public:
    Rigidbody2D() : Component(Passive{}) {}

    static void Describe(Fields<Rigidbody2D>& fields);

    BodyType2D BodyType() const { return m_BodyType; }
    void SetBodyType(BodyType2D type) { m_BodyType = type; }
    bool IsKinematic() const { return m_BodyType == BodyType2D::Kinematic; }
    float Mass() const { return m_Mass; }
    void SetMass(float mass) { m_Mass = mass; }
    /// The share of its velocity that a dynamic body loses per second.
    float Drag() const { return m_Drag; }
    void SetDrag(float drag) { m_Drag = drag; }

    /// The transform's world x and y.
    Vector2 Position() const;
    /// Teleports, keeping z.
    void SetPosition(Vector2 position);

    /// Kept while the body is inactive. A velocity that is not finite is refused with an error.
    Vector2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 velocity);

    /// Travels to `target` during the next step, in place of following the velocity. The last call counts. A teleport
    /// before that step takes the target along, so that shifting the world is safe at any time.
    void MovePosition(Vector2 target);
    /// Pushes a dynamic body during the next step.
    void AddForce(Vector2 force);

private:
    friend class SolidWorld;

    void OnEnable() override;
    void OnDisable() override;

    BodyType2D m_BodyType = BodyType2D::Dynamic;
    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    Vector2 m_Velocity;
    Vector2 m_Force;
    std::optional<Vector2> m_PendingTravel;
};

}  // namespace Engine
