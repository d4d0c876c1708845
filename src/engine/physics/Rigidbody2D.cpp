/*
 * Holds a 2D body's settings and the motion asked of it, and enters it in PhysicsWorld while it is
 * enabled. Position lives in the transform alone, whereas velocity, force and pending travel are
 * kept here.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/physics/world/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(Rigidbody2D, Component);

namespace {

/// One NaN would spread to every body that this one touches.
bool CheckFinite(const Rigidbody2D& body, std::string_view what, Vector2 value) {
    if (std::isfinite(value.x) && std::isfinite(value.y)) return true;
    Log::Error("The {} given to the body of '{}' is not finite.", what, body.Name());
    return false;
}

}  // namespace

void Rigidbody2D::Describe(Fields<Rigidbody2D>& fields) {
    fields.Optional("bodyType", &Rigidbody2D::m_BodyType);
    fields.Optional("mass", &Rigidbody2D::m_Mass);
    fields.Optional("drag", &Rigidbody2D::m_Drag);
}

Vector2 Rigidbody2D::Position() const {
    return Vectors::XY(GetTransform()->Position());
}

void Rigidbody2D::SetPosition(Vector2 position) {
    // Keeps the present z, which the 2D position does not carry.
    GetTransform()->SetPosition(Vectors::WithZ(position, GetTransform()->Position().z));
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (CheckFinite(*this, "velocity", velocity)) m_Velocity = velocity;
}

void Rigidbody2D::MovePosition(Vector2 target) {
    // Stores the way to go, not the target: from (1, 2) to (4, 2) is (3, 0). A second call
    // replaces the first, whereas forces add up.
    if (CheckFinite(*this, "target", target)) m_PendingTravel = target - Position();
}

void Rigidbody2D::AddForce(Vector2 force) {
    if (CheckFinite(*this, "force", force)) m_Force += force;
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
    // Force and travel not yet used must not act when the body is enabled again. The velocity is
    // not reset here.
    m_Force = Vector2(0.0f);
    m_PendingTravel.reset();
}

}  // namespace Engine
