#pragma once

#include <array>

#include "core/observer/Observer.h"
#include "game/enemies/flying/FlyingBossAnimationHandler.h"
#include "game/enemies/flying/FlyingBossPatterns.h"
#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"

class CamerasController;
class WorldShifter;
namespace Engine {
class Camera;
class Rigidbody2D;
}  // namespace Engine

/// Flies a boss about a band near the top of the screen, which travels with the camera. The band holds a grid of
/// anchors, 7 lanes by 3 heights. One movement runs at a time.
class HeliMovementController final : public Observer, public SeededRandom::ISeed, public IPhysicsUpdate {
public:
    using eMovementType = ::eMovementType;
    using ClipCallback = FlyingBossAnimationHandler::ClipCallback;

    static constexpr int NUMBER_OF_LANES = sHeliSequence::NUMBER_OF_LANES;
    static constexpr int NUMBER_OF_HEIGHT_POSITIONS = sHeliSequence::NUMBER_OF_HEIGHT_POSITIONS;
    /// The band's half height, as a share of the orthographic size.
    static constexpr float HELI_SCREEN_HEIGHT_AVAILABLE_RATIO = 0.15f;
    /// Above the band, as a share of the screen's height.
    static constexpr float HELI_SCREEN_POSITION_TOP_BUFFER = 0.2f;
    static constexpr float ROAD_WIDTH_PADDING = 0.25f;
    static constexpr float IDLE_MOVEMENT_RADIUS = 1.5f;
    static constexpr float IDLE_MOVEMENT_DURATION = 1.2f;
    static constexpr float ROTOR_ROTATION_SPEED = 3.0f;  // turns per second
    static constexpr float ROAD_WIDTH = 17.5f;
    static constexpr float Z_DEPTH = -36.0f;
    static constexpr float X_MOVEMENT_DIRECTION_THRESHOLD = 2.25f;
    static constexpr Engine::Vector2 RUN_AWAY_SCREEN_ANCHOR{0.0f, 10.0f};
    /// Lane by lane from the left, the top row first; the band's middle is the eleventh.
    static constexpr std::array<Engine::Vector2, NUMBER_OF_LANES * NUMBER_OF_HEIGHT_POSITIONS> HELI_SCREEN_ANCHORS{{
        {-1.0f, 1.0f},  {-0.66f, 1.0f},  {-0.33f, 1.0f},  {0.0f, 1.0f},  {0.33f, 1.0f},  {0.66f, 1.0f},  {1.0f, 1.0f},
        {-1.0f, 0.0f},  {-0.66f, 0.0f},  {-0.33f, 0.0f},  {0.0f, 0.0f},  {0.33f, 0.0f},  {0.66f, 0.0f},  {1.0f, 0.0f},
        {-1.0f, -1.0f}, {-0.66f, -1.0f}, {-0.33f, -1.0f}, {0.0f, -1.0f}, {0.33f, -1.0f}, {0.66f, -1.0f}, {1.0f, -1.0f},
    }};

    static void Describe(Engine::Fields<HeliMovementController>& fields);

    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return 0; }
    /// Clears both overrides.
    void Init(Engine::Ref<Engine::Transform> cameraMover, Engine::Ref<CamerasController> cameraController,
              Engine::Ref<WorldShifter> shifter);
    void OnPhysicsUpdate() override;
    void OnWorldShift(Engine::Vector3 shift);

    /// Only GoToLane reads the lane and the height. The movement that is replaced raises nothing.
    void SetMovement(eMovementType type, int lane, int height, float duration, Engine::Ease easeType);
    /// A free move of the boss, or else of `toMove`. `b` is always from the screen's centre.
    void SetAtoBMovement(Engine::Vector2 a, Engine::Vector2 b, float duration, bool angleTowardsTarget,
                         bool startPositionIsRelative, Engine::Ref<Engine::Transform> toMove, Engine::Ease easeType);
    float CurrentMovementRatio() const { return m_Ratio; }

    /// A share of the screen's height. 0 or less gives the usual value back, here and below.
    void OverrideBattleFieldTopBuffer(float topBuffer) { m_OVerrideTopScreenBuffer = topBuffer; }
    /// The band's half height, as a share of the orthographic size.
    void OverrideScreenHeightAvailableRatio(float ratio) { m_OverrideScreenHeightAvailableRatio = ratio; }

    Engine::Vector3 ScreenCenter() const;
    /// Above the band, as a share of the screen's height, and the band's half height, as one of the orthographic size.
    float TopScreenBuffer() const;
    float ScreenHeightAvailableRatio() const;
    float HalfBattlefieldWidth() const { return ROAD_WIDTH / 2.0f; }
    /// From the screen's centre: a screen's height above it, where an intro comes in from.
    Engine::Vector3 IntroStartPosition() const { return {0.0f, ScreenSizeY(), 0.0f}; }
    float ScreenSizeX() const;
    float ScreenSizeY() const;
    /// How far the middle of the view lies above ScreenCenter.
    float CameraYOffset() const;

    void ResetAnimate() { m_AnimationHandler->Animate(m_XMovementDirection, m_MovementDuration); }
    void ShowTell(Engine::Action<> callback, bool playOverDuration, float duration) {
        m_AnimationHandler->PlayTell(callback, playOverDuration, duration);
    }
    float SetToSecondPhase(ClipCallback callback) { return m_AnimationHandler->SetToSecondPhase(callback); }
    void ResetPlaneToIdle() { m_AnimationHandler->PlayIdle(); }
    void BankPlane(bool bankRight) { m_AnimationHandler->BankPlane(bankRight); }
    void TransformToRobot(ClipCallback callback) { m_AnimationHandler->TransformToRobot(callback); }
    float TransformToPlane(ClipCallback callback) { return m_AnimationHandler->TransformToPlane(callback); }

    Engine::Event<eMovementType> OnMoveDone;
    /// Called once, a frame after the next step of a move.
    Engine::Action<> OnNextPositionSet;

private:
    void Awake() override { m_PhysicsSteps.Register(this); }
    void OnDestroy() override;

    void BeginMove(eMovementType type, float duration, Engine::Ease easeType);
    void ChooseTarget(int lane, int height);
    void PickScreenAnchor();
    Engine::Vector3 AnchorPosition(float xOffset) const;
    void SetTargetPosition(float xOffset);
    void UpdatePositions();
    void Move();
    void Idle();
    void StartIdleLeg();
    void EndMove();

    Engine::Ref<FlyingBossAnimationHandler> m_AnimationHandler;
    Engine::Ref<Engine::Transform> m_Rotor;
    bool m_IsHelicopter = true;

    PhysicsRegistration m_PhysicsSteps;
    std::shared_ptr<SeededRandom::Random> m_Random;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Engine::Transform> m_CameraMover;
    Engine::Ref<CamerasController> m_CameraController;
    Engine::Ref<Engine::Rigidbody2D> m_Rigidbody;
    Engine::Vector3 m_PreviousCameraMoverPosition;
    Engine::Vector3 m_InitializedUpDirection = Engine::Vectors::Up;
    float m_OverrideScreenHeightAvailableRatio = -1.0f;
    float m_OVerrideTopScreenBuffer = -1.0f;
    bool m_IsInitialized = false;

    bool m_HasData = false;  // a movement is in progress
    eMovementType m_CurrentMovementType = eMovementType::Null;
    Engine::Ease m_CurrentEaseType = Engine::Ease::Linear;
    Engine::Ref<Engine::Transform> m_TargetToMove;
    Engine::Vector3 m_MovementStartPosition;
    Engine::Vector3 m_TargetPosition;
    Engine::Vector2 m_CurrentScreenAnchor;  // -1 to 1 across the band, and up it
    int m_CurrentLane = 0;
    float m_StartTime = 0.0f;
    float m_MovementDuration = 2.5f;
    float m_Ratio = 0.0f;
    float m_XMovementDirection = 0.0f;
    bool m_AngleTowardsTarget = false;
    bool m_IsIdle = false;
    bool m_HasWandered = false;  // the last idle leg led away from the anchor
};
