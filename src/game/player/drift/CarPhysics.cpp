/*
 * Computes a car's velocity itself and imposes it on the rigid body, so the simulation never feeds
 * back into m_Velocity. Each FixedUpdateCarPhysics ages the modifiers, derives the velocity from
 * the attributes they alter, then adds the fading knock as a separate force. SetTargetAngle turns
 * the transform relative to that velocity, and the next Drift bends the velocity towards the
 * transform's heading. LateFixedUpdateCarPhysics corrects the position that the simulation leaves.
 */
#include "game/player/drift/CarPhysics.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/colliders/Collider2D.h"

using namespace Engine;

ENGINE_CLASS(CarPhysics, Component);

namespace {

constexpr int MAX_CORRECTION_HITS = 10;

}  // namespace

void CarPhysics::Describe(Fields<CarPhysics>& fields) {
    fields.Required("m_RigidBody", &CarPhysics::m_RigidBody);
    fields.Optional("m_Collider", &CarPhysics::m_Collider);
    fields.Optional("m_DriftFrictionCurve", &CarPhysics::m_DriftFrictionCurve);
    fields.Optional("m_AccelerationCurve", &CarPhysics::m_AccelerationCurve);
    fields.Optional("m_DoNotDrift", &CarPhysics::m_DoNotDrift);
}

void CarPhysics::Awake() {
    SetCollider(m_Collider ? m_Collider : GetComponentInChildren<Collider2D>());
}

void CarPhysics::SetCollider(Ref<Collider2D> collider) {
    m_Collider = collider;
    if (!collider) return;

    const Ref<Transform> transform = collider->GetTransform();
    const Quaternion rotation = transform->Rotation();
    // The bounds follow the world's axes, so only an unturned shape has its front at their top and
    // its rear at their bottom.
    transform->SetRotation(Quaternions::Identity);
    const Bounds bounds = collider->GetBounds();
    const Ref<Transform> body = m_RigidBody->GetTransform();
    m_FrontOffset = body->InverseTransformPoint(Vectors::WithY(bounds.center, bounds.Max().y));
    m_TailOffset = body->InverseTransformPoint(Vectors::WithY(bounds.center, bounds.Min().y));
    // Put back only after both offsets are taken: where the body shares this transform, the
    // conversion needs the rotation that the bounds had.
    transform->SetRotation(rotation);
}

void CarPhysics::SetAttributes(const sAttributes& attributes) {
    // The order has to match eCarAttribute, whose values index this array. A SteeringSpeed of 3 is
    // stored as 180 degrees a second.
    m_CurrentAttributes = {attributes.MaxSpeed,        attributes.DriftFriction, attributes.StartAcceleration,
                           attributes.EndAcceleration, attributes.MaxTurnAngle,  attributes.SteeringSpeed * 60.0f,
                           attributes.Handling};
}

float CarPhysics::Attribute(eCarAttribute attribute) const {
    float value = m_CurrentAttributes[static_cast<size_t>(attribute)];
    for (const CarModifiers& modifiers : m_CurrentModifiers) value = modifiers.Apply(attribute, value);
    return value;
}

// The one started is the one given, wherever its priority puts it: the others keep their own fades.
void CarPhysics::StartModifier(CarModifiers modifiers) {
    modifiers.StartModifier(m_FixedTime);
    // Goes in after those of equal priority, so equals apply in the order they started: a 2 added
    // to 1, 2, 5 lands before the 5.
    const auto place = std::ranges::upper_bound(m_CurrentModifiers, modifiers.Priority, {}, &CarModifiers::Priority);
    m_CurrentModifiers.insert(place, std::move(modifiers));
}

void CarPhysics::EndModifier(std::string_view id) {
    const auto modifiers = std::ranges::find(m_CurrentModifiers, id, &CarModifiers::ID);
    if (modifiers != m_CurrentModifiers.end()) modifiers->EndModifier(m_FixedTime);
}

void CarPhysics::FixedUpdateCarPhysics(float deltaTime) {
    m_FixedTime += deltaTime;
    for (CarModifiers& modifiers : m_CurrentModifiers) modifiers.Update(m_FixedTime);
    std::erase_if(m_CurrentModifiers, std::mem_fn(&CarModifiers::HasEnded));

    m_Velocity = m_DoNotDrift ? Vectors::XY(GetTransform()->Up()) * AcceleratedSpeed(deltaTime) : Drift(deltaTime);
    m_RigidBody->SetVelocity(m_Velocity);
    m_RigidBody->AddForce(m_ImpulseForce);
    // The power makes the decay independent of the step length. A knock of 100 is down to 2 after
    // a second, where the next line ends it, since decay alone never reaches zero.
    m_ImpulseForce *= std::pow(VELOCITY_IMPULSE_DECAY_RATE, deltaTime);
    if (glm::length(m_ImpulseForce) <= MIN_IMPULSE_VALUE) m_ImpulseForce = Vector2(0.0f);
}

float CarPhysics::Acceleration(float speed) const {
    const float blend = m_AccelerationCurve.Evaluate(Mathf::InverseLerp(0.0f, MaxSpeed(), speed));
    return Mathf::Lerp(StartAcceleration(), EndAcceleration(), blend);
}

float CarPhysics::AcceleratedSpeed(float deltaTime) const {
    const float speed = glm::length(m_Velocity);
    return std::min(speed + Acceleration(speed) * deltaTime, MaxSpeed());
}

// A braking car whose speed goes through zero travels backwards, and so drifts as widely as it can.
Vector2 CarPhysics::Drift(float deltaTime) {
    if (m_Velocity == Vector2(0.0f)) m_Velocity.y = 0.1f;
    const float speed = glm::length(m_Velocity);
    Vector2 velocity = m_Velocity + Vectors::Normalized(m_Velocity) * (Acceleration(speed) * deltaTime);
    if (glm::length(velocity) > MaxSpeed()) velocity = Vectors::Normalized(velocity) * MaxSpeed();

    const Vector3 travel(Vectors::Normalized(velocity), 0.0f);
    const Vector3 heading = GetTransform()->Up();
    const float drift = Mathf::InverseLerp(0.0f, MaxTurnAngle(), Vectors::Angle(travel, heading));
    // With a MaxTurnAngle of 90, a slip of 45 degrees reads the curve at 0.5; if that gives 0.5
    // and DriftFriction is 0.6, a second leaves 0.8 of the speed.
    m_LastFriction = Mathf::Lerp(1.0f, DriftFriction(), m_DriftFrictionCurve.Evaluate(drift));
    velocity *= std::pow(m_LastFriction, deltaTime);
    // Only the direction swings here; the length stays as friction left it. A Handling of 3 over
    // 0.02 seconds covers 0.06 of the way.
    return Vectors::XY(Vectors::Slerp(travel, heading, Handling() * deltaTime)) * glm::length(velocity);
}

void CarPhysics::SetTargetAngle(float angle, float deltaTime) {
    const float target = Vectors::SignedAngle(Vectors::XY(Vectors::Up), m_Velocity) - (m_ImpulseTorque + angle);
    float steering = SteeringSpeed();
    if (m_DoNotDrift) steering *= Mathf::Clamp01(glm::length(m_Velocity) / MAX_STEERING_SPEED_VELOCITY);
    GetTransform()->SetAngle(Mathf::MoveTowardsAngle(GetTransform()->Angle(), target, steering * deltaTime));

    m_ImpulseTorque *= std::pow(TORQUE_IMPULSE_DECAY_RATE, Time::DeltaTime());
    if (std::abs(m_ImpulseTorque) <= MIN_IMPULSE_VALUE) m_ImpulseTorque = 0.0f;
}

void CarPhysics::AddForce(Vector2 impulse, Vector2 contactPoint) {
    m_ImpulseForce = impulse * (1.0f - glm::dot(Vectors::Normalized(impulse), Vectors::Normalized(m_Velocity)));

    const Ref<Transform> shape = m_Collider->GetTransform();
    // Near 1 for a hit level with the tail, 0 at the shape's origin and negative towards the
    // front, so front and rear hits spin the car opposite ways.
    const float lever =
        m_TailOffset.y != 0.0f ? shape->InverseTransformPoint({contactPoint, 0.0f}).y / m_TailOffset.y : 0.0f;
    const float side = glm::dot(impulse, Vectors::XY(shape->Right()));
    // The tiny exponent all but removes the knock's strength: a side of 100 gives 1.047, so a hit
    // at the tail yields about -84.
    m_ImpulseTorque = lever * std::pow(std::abs(side), 0.01f) * Mathf::Sign(side) * -MAX_TORQUE;
}

void CarPhysics::LateFixedUpdateCarPhysics() {
    if (m_DoNotDrift || !m_DoCorrection) return;
    const auto touched = m_Collider->Cast(Vector2(0.0f), MAX_CORRECTION_HITS);
    const auto wall = std::ranges::find_if(
        touched, [](const RaycastHit2D& hit) { return hit.collider->GetGameObject()->Tag() == "Wall"; });
    if (wall == touched.end()) return;

    // Far out, then back until it just touches; where the wall is not met again, back to where it was.
    const bool pointsInwards = glm::dot(wall->point - m_RigidBody->Position(), wall->normal) > 0.0f;
    // The push has to lead away from the wall, so a normal that points from the body towards the
    // hit is turned round.
    const Vector2 outwards = pointsInwards ? -wall->normal : wall->normal;
    m_RigidBody->SetPosition(m_RigidBody->Position() + outwards * CORRECTION_DISTANCE);
    const auto way = m_Collider->Cast(-outwards, MAX_CORRECTION_HITS, CORRECTION_DISTANCE);
    const auto again = std::ranges::find(way, wall->collider, &RaycastHit2D::collider);
    const float back = again == way.end() ? CORRECTION_DISTANCE : again->distance;
    // If the wall is met again after 150 of the 200, the car ends 50 further out than it was.
    m_RigidBody->SetPosition(m_RigidBody->Position() - outwards * back);
}
