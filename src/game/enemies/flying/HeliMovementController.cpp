/*
 * Flies a boss from a start to a target point over a set time, easing between them on each physics
 * step. SetMovement picks the target from a grid of anchors in a band near the top of the view,
 * while SetAtoBMovement takes free points and can move another transform instead. Both go through
 * BeginMove, take a first step at once and end in EndMove, which raises OnMoveDone. The start, the
 * target and the body are shifted by the camera's travel before each step, so a movement plays out
 * relative to the view. Init has to run first, and until then movement requests are ignored.
 */
#include "game/enemies/flying/HeliMovementController.h"

#include "core/time/DelayCall.h"
#include "engine/animation/cameras/CameraFraming.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/enemies/common/FrameRounding.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/road/WorldShifter.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

namespace {

// World units, not a share of the band: the outer right anchor at 8.75 becomes 7.5.
constexpr float kEdgeInset = 1.25f;
// Lane 3 of the middle row, 3 + 7 * 1 = 10, whose anchor is (0, 0).
constexpr int kBandCentre = 10;

// The table is stored row by row, so lane 2 at height 1 is entry 2 + 7 * 1 = 9, or (-0.33, 0). The
// bounds check covers the whole table and not the lane: lane 7 at height 0 would quietly give the
// first lane of the next row.
Vector2 ScreenAnchor(int lane, int height) {
    return HeliMovementController::HELI_SCREEN_ANCHORS.at(lane + HeliMovementController::NUMBER_OF_LANES * height);
}

/// Draws an anchor in towards the middle of the road.
float Inset(Vector2 anchor) {
    return anchor.x == 0.0f ? 0.0f : -Mathf::Sign(anchor.x) * kEdgeInset;
}

// Takes two draws, the size and then the sign. Changing their number or order changes every later
// result of the same seeded generator.
float RandomSigned(SeededRandom::Random& random) {
    const float size = random.value();
    return random.value() > 0.5f ? size : -size;
}

}  // namespace

ENGINE_CLASS(HeliMovementController, Observer);

void HeliMovementController::Describe(Fields<HeliMovementController>& fields) {
    fields.Requires<Rigidbody2D>();
    fields.Required("m_AnimationHandler", &HeliMovementController::m_AnimationHandler);
    fields.Optional("m_Rotor", &HeliMovementController::m_Rotor);
    fields.Optional("m_IsHelicopter", &HeliMovementController::m_IsHelicopter);
}

void HeliMovementController::OnDestroy() {
    Observer::OnDestroy();
    m_PhysicsSteps.Unregister();
}

// Has to happen before a random location or an idle leg is asked for, as both draw from m_Random
// without checking it.
void HeliMovementController::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    m_Random = random->GetRandomInstance(*this);
}

void HeliMovementController::Init(Ref<Transform> cameraMover, Ref<CamerasController> cameraController,
                                  Ref<WorldShifter> shifter) {
    if (shifter) {
        // Removing first keeps a repeated Init from subscribing twice, which would apply each
        // world shift two times.
        shifter->OnWorldShifted.Remove(this, &HeliMovementController::OnWorldShift);
        shifter->OnWorldShifted.Add(this, &HeliMovementController::OnWorldShift);
    }
    m_CameraMover = cameraMover;
    m_CameraController = cameraController;
    m_Rigidbody = GetComponent<Rigidbody2D>();
    m_Camera = CameraManager::Instance()->MainCamera();
    m_PreviousCameraMoverPosition = cameraMover->Position();
    m_MovementStartPosition = GetTransform()->Position();
    m_InitializedUpDirection = GetTransform()->Up();
    m_OverrideScreenHeightAvailableRatio = -1.0f;
    m_OVerrideTopScreenBuffer = -1.0f;

    m_AnimationHandler->Init(m_IsHelicopter);
    m_AnimationHandler->PlayIdle();
    m_IsInitialized = true;
}

void HeliMovementController::OnWorldShift(Vector3 shift) {
    m_MovementStartPosition += shift;
    m_TargetPosition += shift;
    // Or the camera's jump would count as travel, and move everything a second time.
    m_PreviousCameraMoverPosition += shift;
}

Vector3 HeliMovementController::ScreenCenter() const {
    return Vectors::WithZ(m_CameraMover->Position(), 0.0f);
}

float HeliMovementController::ScreenSizeX() const {
    return ScreenSizeY() * m_Camera->Aspect();
}

float HeliMovementController::ScreenSizeY() const {
    return m_Camera->OrthographicSize() * 2.0f;
}

// A ScreenY of 0.5 gives no offset. With 0.6 and a view 20 units high the result is 0.1 * 20 = 2.
// Without a virtual camera or its framing it is 0.
float HeliMovementController::CameraYOffset() const {
    const auto camera = m_CameraController ? m_CameraController->CurrentVirtualCamera() : nullptr;
    const auto framing = camera ? camera->Framing() : nullptr;
    return framing ? (framing->ScreenY() - 0.5f) * ScreenSizeY() : 0.0f;
}

float HeliMovementController::TopScreenBuffer() const {
    return m_OVerrideTopScreenBuffer > 0.0f ? m_OVerrideTopScreenBuffer : HELI_SCREEN_POSITION_TOP_BUFFER;
}

float HeliMovementController::ScreenHeightAvailableRatio() const {
    return m_OverrideScreenHeightAvailableRatio > 0.0f ? m_OverrideScreenHeightAvailableRatio
                                                       : HELI_SCREEN_HEIGHT_AVAILABLE_RATIO;
}

// With an orthographic size of 10 and no overrides, the view is 20 high, the band's half height is
// 1.5 and its top lies 20 * (0.5 - 0.2) = 6 above the middle of the view. The band then runs from
// 3 to 6, and the anchor (0, 0) sits at 4.5.
Vector3 HeliMovementController::AnchorPosition(float xOffset) const {
    const Vector2 halfBand{HalfBattlefieldWidth(), ScreenSizeY() / 2.0f * ScreenHeightAvailableRatio()};
    const float bandTop = CameraYOffset() + ScreenSizeY() * (0.5f - TopScreenBuffer());
    const Vector2 offset = halfBand * m_CurrentScreenAnchor + Vector2(xOffset, bandTop - halfBand.y);
    return ScreenCenter() + Vectors::WithZ(offset, Z_DEPTH);
}

// Needs m_MovementStartPosition to be set already, since the banking direction comes from the way
// across. A trip of 2 units to the right stays under the threshold and gives 0, one of 5 gives 1.
void HeliMovementController::SetTargetPosition(float xOffset) {
    m_IsIdle = false;
    m_TargetPosition = AnchorPosition(xOffset);
    const float across = m_TargetPosition.x - m_MovementStartPosition.x;
    m_XMovementDirection = std::abs(across) > X_MOVEMENT_DIRECTION_THRESHOLD ? Mathf::Sign(across) : 0.0f;
}

void HeliMovementController::BeginMove(eMovementType type, float duration, Ease easeType) {
    // Uses up the camera's travel so far before new points are set. Otherwise the next step would
    // add that travel to points already measured from the camera's present place.
    UpdatePositions();
    m_HasData = true;
    m_CurrentMovementType = type;
    m_CurrentEaseType = easeType;
    m_MovementDuration = duration;
    m_StartTime = Time::GameTime();
}

void HeliMovementController::SetMovement(eMovementType type, int lane, int height, float duration, Ease easeType) {
    if (!m_IsInitialized) return;
    BeginMove(type, duration, easeType);
    m_TargetToMove = nullptr;
    m_AngleTowardsTarget = false;
    // Undoes the tilt that an angled free move may have left.
    GetTransform()->SetUp(m_InitializedUpDirection);
    m_MovementStartPosition = GetTransform()->Position();

    // The start position must be stored before this, because the cases below compare with it or
    // copy it. A movement of zero duration also ends inside the Move call that follows, so
    // OnMoveDone can be raised before SetMovement returns.
    ChooseTarget(lane, height);
    Move();
    if (type != eMovementType::Intro) ResetAnimate();
}

void HeliMovementController::ChooseTarget(int lane, int height) {
    switch (m_CurrentMovementType) {
        case eMovementType::Idle:
            // The target is left as it was, so the first idle leg leads to where the previous
            // movement was heading.
            m_IsIdle = true;
            m_XMovementDirection = 0.0f;
            break;
        case eMovementType::GoToRandomLocation:
            PickScreenAnchor();
            SetTargetPosition(m_CurrentScreenAnchor.x < 0.0f ? 1.0f : Inset(m_CurrentScreenAnchor));
            break;
        case eMovementType::GoToLane:
            m_CurrentLane = lane;
            m_CurrentScreenAnchor = ScreenAnchor(lane, height);
            SetTargetPosition(Inset(m_CurrentScreenAnchor));
            break;
        case eMovementType::FlyAway:
            // Adds ten half bands to the anchor's height. With an orthographic size of 10 that is
            // 15 units up, which takes the band's middle from 4.5 to 19.5, well past the top edge
            // at 10.
            m_CurrentScreenAnchor += RUN_AWAY_SCREEN_ANCHOR;
            SetTargetPosition(0.0f);
            break;
        case eMovementType::Intro:
            // Replaces the start taken from the boss's own position, so an intro comes in from
            // above wherever the boss was.
            m_MovementStartPosition = Vectors::WithZ(ScreenCenter() + IntroStartPosition(), Z_DEPTH);
            GetTransform()->SetPosition(m_MovementStartPosition);
            m_CurrentScreenAnchor = HELI_SCREEN_ANCHORS[kBandCentre];
            SetTargetPosition(0.0f);
            break;
        case eMovementType::NoMove:
            // The boss holds its place in the view until the duration has run out, and OnMoveDone
            // is still raised.
            m_TargetPosition = m_MovementStartPosition;
            m_XMovementDirection = 0.0f;
            break;
        case eMovementType::Null: m_XMovementDirection = 0.0f; break;
        case eMovementType::ChargeMovement: break;
    }
}

// The step is 2 to 5 out of 7 lanes, and 5 on is the same as 2 back, so neither the same lane nor
// a direct neighbour comes up. From lane 5 a step of 4 gives 9 % 7 = 2.
void HeliMovementController::PickScreenAnchor() {
    // At least two lanes on, either way round.
    m_CurrentLane = (m_CurrentLane + m_Random->Range(2, 6)) % NUMBER_OF_LANES;
    m_CurrentScreenAnchor = ScreenAnchor(m_CurrentLane, m_Random->Range(0, NUMBER_OF_HEIGHT_POSITIONS));
    if (m_CurrentScreenAnchor.x > 0.0f) m_CurrentScreenAnchor.x -= ROAD_WIDTH_PADDING;
}

void HeliMovementController::SetAtoBMovement(Vector2 a, Vector2 b, float duration, bool angleTowardsTarget,
                                             bool startPositionIsRelative, Ref<Transform> toMove, Ease easeType) {
    if (!m_IsInitialized) return;
    BeginMove(eMovementType::ChargeMovement, duration, easeType);
    m_TargetToMove = toMove;
    m_IsIdle = false;
    m_AngleTowardsTarget = angleTowardsTarget;
    // A relative start is measured from the screen's centre, any other is a world position. The
    // first step is taken below, so what is moved jumps to this point at once.
    m_MovementStartPosition = Vectors::WithZ(a, Z_DEPTH) + (startPositionIsRelative ? ScreenCenter() : Vectors::Zero);
    m_TargetPosition = Vectors::WithZ(b, Z_DEPTH) + ScreenCenter();
    // Free moves have no anchor, so a FlyAway or an idle return that follows works from the band's
    // middle.
    m_CurrentScreenAnchor = {};
    Move();
}

void HeliMovementController::OnPhysicsUpdate() {
    if (m_IsInitialized) {
        UpdatePositions();
        if (m_HasData) m_IsIdle ? Idle() : Move();
    }
    if (m_Rotor) m_Rotor->SetLocalAngle(m_Rotor->LocalAngle() + Time::DeltaTime() * ROTOR_ROTATION_SPEED * 360.0f);
}

// Storing the mover's new position while reading the old one makes each stretch of travel count
// once, however often this is called. The boss itself is carried along even while another
// transform is being moved.
void HeliMovementController::UpdatePositions() {
    const Vector3 mover = m_CameraMover->Position();
    const Vector3 travel = Vectors::WithZ(mover - std::exchange(m_PreviousCameraMoverPosition, mover), 0.0f);
    m_MovementStartPosition += travel;
    m_TargetPosition += travel;
    m_Rigidbody->SetPosition(m_Rigidbody->Position() + Vectors::XY(travel));
    if (m_TargetToMove) m_TargetToMove->Translate(travel);
}

void HeliMovementController::Move() {
    const float elapsed = Time::GameTime() - m_StartTime;
    m_Ratio = EvaluateEaseAt(m_CurrentEaseType, elapsed, m_MovementDuration, 0.0f);
    const Vector3 position = Vectors::Lerp(m_MovementStartPosition, m_TargetPosition, m_Ratio);
    const Vector3 heading = Vectors::Normalized(Vectors::WithZ(m_TargetPosition - m_MovementStartPosition, 0.0f));

    if (m_TargetToMove) {
        m_TargetToMove->SetPosition(position);
        if (m_AngleTowardsTarget) m_TargetToMove->SetUp(heading);
    } else {
        m_Rigidbody->SetPosition(Vectors::XY(position));
        if (m_AngleTowardsTarget) GetTransform()->SetUp(-heading);  // bosses are drawn facing down
    }

    if (OnNextPositionSet) DelayCall::ByOneFrame(std::exchange(OnNextPositionSet, nullptr));
    // An ease may end a rounding error short of 1.
    if (m_Ratio >= 1.0f || elapsed >= m_MovementDuration) EndMove();
}

// Idling is a chain of legs of 1.2 seconds. m_StartTime restarts with each leg, so the total time
// is counted down in m_MovementDuration instead: a duration of 3 gives two full legs and half of a
// third.
void HeliMovementController::Idle() {
    m_Ratio = (Time::GameTime() - m_StartTime) / IDLE_MOVEMENT_DURATION;
    m_MovementDuration -= Time::DeltaTime();
    const float eased = EvaluateEase(Ease::InOutCubic, m_Ratio);
    m_Rigidbody->SetPosition(Vectors::XY(Vectors::Lerp(m_MovementStartPosition, m_TargetPosition, eased)));

    if (m_Ratio >= 1.0f) StartIdleLeg();
    if (m_MovementDuration <= kFrameTimeRounding) EndMove();
}

// Legs alternate between a random point, up to 1.5 units away on each axis, and the anchor, so the
// boss doesn't drift off over a long idle.
void HeliMovementController::StartIdleLeg() {
    m_StartTime = Time::GameTime();
    m_MovementStartPosition = GetTransform()->Position();
    m_HasWandered = !m_HasWandered;
    if (m_HasWandered) {
        const Vector3 wander{RandomSigned(*m_Random), RandomSigned(*m_Random), 0.0f};
        m_TargetPosition = m_MovementStartPosition + wander * IDLE_MOVEMENT_RADIUS;
    } else {
        m_TargetPosition = AnchorPosition(Inset(m_CurrentScreenAnchor));
    }
}

void HeliMovementController::EndMove() {
    // Cleared before the event, because a listener may start the next movement from inside it. The
    // other way round, that movement would be marked as finished and never step.
    m_HasData = false;
    OnMoveDone(m_CurrentMovementType);
}
