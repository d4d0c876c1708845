/*
 * Drives a rigidbody along a list of waypoints, one step per physics update. Awake subscribes to
 * visibility and to the entity, whose initialisation then fixes the start position, the waypoints
 * and the speed and registers for physics updates; its removal or OnDestroy ends them.
 * UpdateMovement heads for the current waypoint, and AdvanceWaypoint chooses the next.
 */
#include "game/run/motion/OnRailMovement.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Time.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/player/car/PlayerCar.h"
#include "presentation/cameras/VisibilityUpdater.h"

using namespace Engine;

ENGINE_CLASS(OnRailMovement, Engine::Component);

namespace {
constexpr float kBaseCarSpeed = 15.0f;
constexpr float kSegmentUnit = 25.0f;
}  // namespace

void OnRailMovement::Describe(Fields<OnRailMovement>& fields) {
    fields.Optional("m_VisibilityUpdater", &OnRailMovement::m_VisibilityUpdater);
    fields.Required("m_Rigidbody", &OnRailMovement::m_Rigidbody);
    fields.Optional("m_InitialSpeed", &OnRailMovement::m_InitialSpeed);
    fields.Optional("m_RecalculateBasedOnCarSpeed", &OnRailMovement::m_RecalculateBasedOnCarSpeed);
    fields.Optional("m_PingPong", &OnRailMovement::m_PingPong);
    fields.Required("m_Entity", &OnRailMovement::m_Entity);
    fields.Optional("m_Looping", &OnRailMovement::m_Looping);
    // The field name differs from the member: this is the fallback list, while m_RelativePositions
    // holds the one in use.
    fields.Optional("m_RelativePositions", &OnRailMovement::m_PrefabPositions);
}

void OnRailMovement::Awake() {
    ChangeVisibilityUpdater(m_VisibilityUpdater);
    m_Entity->m_OnInitialized.Add(this, &OnRailMovement::Initialized);
    m_Entity->m_OnRemoved.Add(this, &OnRailMovement::OnGameEntityRemoved);
}

// A loop ignores visibility, so it neither subscribes nor takes the new updater. Removing first
// means that passing the present updater again, as Awake does, leaves one subscription.
void OnRailMovement::ChangeVisibilityUpdater(Ref<VisibilityUpdater> visibilityUpdater) {
    if (m_Looping) return;
    if (m_VisibilityUpdater) {
        m_VisibilityUpdater->RemoveBecameVisible({this, &OnRailMovement::BecameVisible});
        m_VisibilityUpdater->RemoveBecameInvisible({this, &OnRailMovement::BecameInvisible});
    }
    m_VisibilityUpdater = visibilityUpdater;
    if (m_VisibilityUpdater) {
        m_VisibilityUpdater->AddBecameVisible({this, &OnRailMovement::BecameVisible});
        m_VisibilityUpdater->AddBecameInvisible({this, &OnRailMovement::BecameInvisible});
    }
}

void OnRailMovement::Initialized() {
    m_CurrentPosition = 0;
    m_Direction = 1;
    m_StartLocalPosition = GetTransform()->LocalPosition();
    // Has to come before InitializeSpeed, which measures the waypoints chosen here.
    CheckForLocalData();
    const Ref<PlayerCar> player = m_Entity->GetPlayerCar();
    InitializeSpeed(player ? player->VerticalSpeed() : kBaseCarSpeed);
    if (m_Looping) m_IsMovementEnabled = true;
    m_PhysicsSteps.Register(this);
}

void OnRailMovement::CheckForLocalData() {
    const std::vector<Vector3> waypoints = m_Entity->Data->GetIterativeList<Vector3>(RAIL_MOVEMENT_KEY);
    m_RelativePositions =
        waypoints.empty() ? m_PrefabPositions : std::vector<Vector2>(waypoints.begin(), waypoints.end());
}

// Scaled so, one pass takes the same stretch of the hero's road at any speed and for any rail.
void OnRailMovement::InitializeSpeed(float carSpeed) {
    m_CurrentSpeed = m_InitialSpeed;
    // With an initial speed of 1, a car at 30 and a rail of 50, this gives 1 * 2 * 2 = 4. One pass
    // then takes 12.5 s, in which the car covers 375, just as at speed 15 with a rail of 25.
    if (m_RecalculateBasedOnCarSpeed) m_CurrentSpeed *= carSpeed / kBaseCarSpeed * (TotalDistance() / kSegmentUnit);
}

float OnRailMovement::TotalDistance() const {
    // Makes the length factor 1 for a rail that has no length to measure.
    if (m_RelativePositions.size() < 2) return kSegmentUnit;
    float distance = 0.0f;
    for (size_t i = 1; i < m_RelativePositions.size(); ++i) {
        distance += glm::distance(m_RelativePositions[i - 1], m_RelativePositions[i]);
    }
    return distance;
}

void OnRailMovement::OnPhysicsUpdate() {
    if (m_IsMovementEnabled && m_Entity->IsInitialized()) UpdateMovement();
}

void OnRailMovement::UpdateMovement() {
    if (m_RelativePositions.empty()) return;
    const Vector2 local = GetTransform()->LocalPosition();
    const Vector2 target = m_StartLocalPosition + m_RelativePositions[m_CurrentPosition];
    const Vector2 next = Vectors::MoveTowards(local, target, m_CurrentSpeed * Time::DeltaTime());
    // The step is worked out in local space and added to the world position, which presumes a
    // parent without rotation or scale.
    m_Rigidbody->MovePosition(Vector2(GetTransform()->Position()) + (next - local));
    // Measured from before this step, so the update that arrives at a waypoint still keeps it as
    // the target.
    if (glm::distance(local, target) <= DISTANCE_TO_REACH_WAYPOINT) AdvanceWaypoint();
}

void OnRailMovement::AdvanceWaypoint() {
    // The list must not be empty, which UpdateMovement has checked.
    const int last = static_cast<int>(m_RelativePositions.size()) - 1;
    if (last == 0) return;
    if (m_CurrentPosition == (m_Direction > 0 ? last : 0)) {
        if (m_Looping) {
            // Back to 0, and the increment below makes it 1, as the last waypoint already equals
            // the first: 0, 1, 2, 3, 1, 2.
            m_CurrentPosition = last - m_CurrentPosition;
        } else if (m_PingPong && last + 1 >= MINIMUM_POSITIONS_FOR_PING_PONG) {
            // Three waypoints are visited as 0, 1, 2, 1, 0, 1.
            m_Direction = -m_Direction;
        } else {
            return;
        }
    }
    m_CurrentPosition += m_Direction;
}
