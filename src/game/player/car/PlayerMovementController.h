#pragma once

#include <optional>

#include "core/random/MinMax.h"
#include "core/time/VelkarTimer.h"
#include "engine/base/Curve.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/scene/Component.h"
#include "game/foundation/collision/ICollisionHandler.h"
#include "game/foundation/loop/IOrderableExecution.h"

namespace Engine {
class Camera;
class Rigidbody2D;
}  // namespace Engine
class CamerasController;
class CarContext;
class LaneTrackingCarComponent;
namespace TavixStudios::Velkar::GameScene {
class TireTracks;
}
class ViewportTouchHandler;

/// Carries the view up the road and pulls the hero's body towards the finger. The body has no forward speed of its own:
/// it keeps pace because its target is a point of the screen.
class PlayerMovementController final : public Engine::Component,
                                       public IOrderableExecution,
                                       public ICollisionHandler,
                                       public Engine::IContactListener2D {
public:
    static constexpr float MAX_DEGREES_PER_SECOND = 400.0f;
    static constexpr float MAX_ANGLE_DISTANCE = 45.0f;  // the sideways speed that gives the full tilt
    static constexpr float MAX_ANGLE = 45.0f;
    static constexpr float PLAYER_VELOCITY_X_FOR_MAX_IMPULSE = 100.0f;
    static constexpr float CAR_BASE_VERTICAL_SPEED = 15.0f;
    static constexpr float ROBOT_VERTICAL_SPEED = 7.0f;
    static constexpr float CATCH_UP_SPEED = 15.0f;  // per second
    static constexpr float TRANSITION_CATCH_UP_SPEED = 8.0f;
    static constexpr float MAX_MOVEMENT_DELTA = 100.0f;
    /// The robot's lead for each dot per inch of the screen.
    static constexpr Engine::Vector2 OFFSET_ROBOT_MODE{0.0f, 0.0125f};
    static constexpr Engine::Vector2 MANDATORY_CLAMP_MIN{0.0f, 0.025f};
    static constexpr Engine::Vector2 MANDATORY_CLAMP_MAX{1.0f, 0.95f};
    static constexpr float BOTTOM_EDGE_HEIGHT_PERCENTAGE = 0.05f;
    static constexpr float BOTTOM_EDGE_BACKWARDS_OFFSET = 0.05f;

    static void Describe(Engine::Fields<PlayerMovementController>& fields);

    PlayerMovementController() : Component(Passive{}) {}

    void Initialize(const std::vector<Engine::Vector2>& tireTrackPositions);

    /// The robot's pace in its forms, and else the car's.
    float VerticalSpeed() const;
    /// Sets the car's speed, unless a speed is being held.
    void SetVerticalSpeed(float speed);
    float CurrentCarSpeed() const { return m_VerticalSpeed; }
    bool IsHoldingSpeed() const { return m_IsHoldingSpeed; }
    void SetIsHoldingSpeed(bool isHolding) { m_IsHoldingSpeed = isHolding; }
    /// Ramps to a speed and holds it.
    void ForceVerticalSpeed(float speed);
    /// Ramps up from the robot's pace.
    void SetToCar(bool forceLerpSpeed);

    bool AllowVerticalMovement() const { return m_AllowVerticalMovement; }
    void SetAllowVerticalMovement(bool isAllowed);
    bool FollowFinger() const { return m_FollowFinger; }
    void SetFollowFinger(bool follows) { m_FollowFinger = follows; }
    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool ignores) { m_IgnoreTimeScale = ignores; }
    bool ControlBlocked() const { return m_ControlBlocked; }
    void SetControlBlocked(bool isBlocked) { m_ControlBlocked = isBlocked; }
    void Pause();
    void UnPause() { m_IsPaused = false; }
    void OnPlayerRevived();

    std::optional<float> MinWorldSpaceHorizontalClamp() const { return m_MinWorldSpaceHorizontalClamp; }
    void SetMinWorldSpaceHorizontalClamp(std::optional<float> x) { m_MinWorldSpaceHorizontalClamp = x; }
    std::optional<float> MaxWorldSpaceHorizontalClamp() const { return m_MaxWorldSpaceHorizontalClamp; }
    void SetMaxWorldSpaceHorizontalClamp(std::optional<float> x) { m_MaxWorldSpaceHorizontalClamp = x; }
    MinMaxFloat GetHorizontalLimits() const;
    const std::optional<Engine::Rect>& RestrictionZoneViewport() const { return m_RestrictionZoneViewport; }
    void SetRestrictionZoneViewport(std::optional<Engine::Rect> zone) { m_RestrictionZoneViewport = zone; }
    /// Keeps the hero these shares of the screen away from its edges.
    void RestrictZoneAroundEdge(float leftOffset, float rightOffset, float upOffset, float downOffset);
    void RestrictZoneAroundEdge(Engine::Vector2 offset) {
        RestrictZoneAroundEdge(offset.x, offset.y, offset.x, offset.y);
    }
    void SetPlayerDepth(float depth);

    Engine::Ref<Engine::Transform> CameraMover() const { return m_CameraMover; }
    Engine::Ref<TavixStudios::Velkar::GameScene::TireTracks> TireTracks() const { return m_TireTracks; }
    float HorizontalSpeed() const { return m_HorizontalSpeed; }
    Engine::Vector2 Velocity() const;
    /// Degrees between where the hero points and where it goes.
    float Angle() const;
    std::optional<Engine::Vector2> CurrentViewportPosition() const;
    /// The height on the screen at which the car drives.
    float FramingViewportPosition() const;
    bool IsPlayerWithinBounds(Engine::Vector2 viewportPoint) const;

    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsUpdate() override;
    void OnLatePhysicsUpdate() override;

    eColliderType ColliderType() const override { return eColliderType::PLAYER_CAR; }
    Engine::Ref<Engine::Collider2D> Collider() const override;
    void DoCollisionEnter(ICollisionHandler& other, const Engine::Collision2D& collisionInfo) override;
    void DoCollisionEnterNoDamage(ICollisionHandler& other, const Engine::Collision2D& collisionInfo) override;

private:
    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;

    void StartSpeedRamp(float fromSpeed);
    float ForwardSpeed() const;
    void MoveCarUnderFinger(Engine::Vector2 finger);
    Engine::Vector2 RestrictPosition(Engine::Vector2 point) const;
    Engine::Vector2 ApplyVelocity(Engine::Vector2 point);
    Engine::Vector2 UpdateRobotLead(float viewportY);
    Engine::Vector2 CalculateViewportDelta(Engine::Vector2 velocity) const;
    void UpdateImpulse();
    void RotateCar();
    Engine::Vector2 ToWorld(Engine::Vector2 viewportPoint) const;
    float ClampToRoad(float x) const;

    Engine::Ref<ViewportTouchHandler> m_TouchHandler;
    Engine::Ref<Engine::Rigidbody2D> m_Rigidbody;
    Engine::Ref<Engine::Transform> m_CameraMover;
    Engine::Ref<CarContext> m_CarContext;
    Engine::Ref<CamerasController> m_CamerasController;
    Engine::Ref<TavixStudios::Velkar::GameScene::TireTracks> m_TireTracks;
    Engine::AnimationCurve m_SpeedLerpToMaxCurve;  // from 0 to 1; its last key gives the ramp's length in seconds
    Engine::Ref<LaneTrackingCarComponent> m_PickALaneCarComponent;
    float m_MaxOffsetMovementSpeedUp = 3.0f;
    float m_MaxOffsetMovementSpeedDown = 6.0f;

    Engine::Ref<Engine::Camera> m_MainCamera;
    float m_VerticalSpeed = CAR_BASE_VERTICAL_SPEED;
    float m_StartLerpSpeed = 0.0f;
    float m_SpeedLerpDuration = 1.0f;
    VelkarTimer m_SpeedLerpTimer;
    VelkarTimer m_TransitionTimer{0.75f};
    float m_HorizontalSpeed = 0.0f;
    Engine::Vector2 m_RobotModeOffset{
        0.0f, 0.0f};  // how far the robot runs ahead of the finger, so as not to be hidden by it
    float m_PreviousVerticalOffset = 0.0f;
    float m_Impulse = 0.0f;  // a sideways force
    std::optional<Engine::Rect> m_RestrictionZoneViewport;
    std::optional<float> m_MinWorldSpaceHorizontalClamp;
    std::optional<float> m_MaxWorldSpaceHorizontalClamp;
    bool m_AllowVerticalMovement = false;
    bool m_FollowFinger = true;
    bool m_IgnoreTimeScale = false;
    bool m_ControlBlocked = false;
    bool m_IsHoldingSpeed = false;
    bool m_IsPaused = false;
    bool m_IsStartingPiece = true;
};
