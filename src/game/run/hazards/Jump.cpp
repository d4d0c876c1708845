/*
 * Fakes a jump by changing the car's scale. Entering the trigger starts it; Update then turns the
 * car's progress along y into a height and the height into a scale, until the car reaches the
 * landing point and OnLanding ends it. m_IsJumping gates these steps, so a second trigger entry
 * during a jump does nothing.
 */
#include "game/run/hazards/Jump.h"

#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/car/PlayerCar.h"
#include "presentation/cameras/shake/ICameraShake.h"

using namespace Engine;

ENGINE_CLASS(Jump, GameEntityTrigger);

namespace {
constexpr float SCALE_AT_TEN_METERS = 1.5f;
constexpr float TEN_METERS = 10.0f;
constexpr float BASE_SHAKE_INTENSITY = 0.1f;
constexpr float SHAKE_INTENSITY_HEIGHT_SCALING_RATIO = 0.2f;
constexpr float SHAKE_DURATION = 1.0f;
}  // namespace

void Jump::Describe(Fields<Jump>& fields) {
    fields.Required("m_JumpCurve", &Jump::m_JumpCurve);
    fields.Required("m_LandingPosition", &Jump::m_LandingPosition);
    fields.Optional("m_JumpApogee", &Jump::m_JumpApogee);
    fields.Optional("m_EaseType", &Jump::m_EaseType);
}

void Jump::InternalInit() {
    GameEntityTrigger::InternalInit();
    if (const auto landing = Data->Get<Vector3>(LANDING_POSITION_KEY)) m_LandingPosition->SetLocalPosition(*landing);
    Data->ReadInto(JUMP_HEIGHT_KEY, m_JumpApogee);
    m_IsJumping = false;
}

void Jump::OnRemoved() {
    GameEntityTrigger::OnRemoved();
    // Update would no longer bring the car down after a removal in mid-jump, so its scale is put
    // back here, if there still is a car.
    if (std::exchange(m_IsJumping, false) && GetPlayerCar()) SetPlayerHeight(0.0f);
}

void Jump::OnTriggerEnter2D(Collider2D& other) {
    GameEntityTrigger::OnTriggerEnter2D(other);
    if (!std::exchange(m_IsJumping, true)) GetPlayerCar()->OnJump();
}

void Jump::Update() {
    if (!m_IsJumping) return;
    const float playerY = GetPlayerCar()->GetTransform()->Position().y;
    const float landingY = m_LandingPosition->Position().y;
    if (playerY >= landingY) return OnLanding();
    // With the ramp at y 100, the landing at 140 and the car at 110, progress is 0.25. OutQuad
    // eases that to 0.4375, which is where the curve is read.
    const float progress = Mathf::InverseLerp(GetTransform()->Position().y, landingY, playerY);
    SetPlayerHeight(m_JumpApogee * m_JumpCurve.Evaluate(EvaluateEase(m_EaseType, progress)));
}

void Jump::SetPlayerHeight(float height) {
    // Height 0 gives scale 1 and height 10 gives 1.5. Unclamped, so height 20 goes on to 2.
    const float scale = Mathf::LerpUnclamped(1.0f, SCALE_AT_TEN_METERS, height / TEN_METERS);
    GetPlayerCar()->GetTransform()->SetLocalScale({scale, scale, 1.0f});
}

void Jump::OnLanding() {
    m_IsJumping = false;
    SetPlayerHeight(0.0f);
    GetPlayerCar()->OnLand();
    // An apogee of 10 gives 0.1 + 1 * 0.2 = 0.3.
    const float intensity = BASE_SHAKE_INTENSITY + m_JumpApogee / TEN_METERS * SHAKE_INTENSITY_HEIGHT_SCALING_RATIO;
    InGameServiceLocator::Find<ICameraShake>()->Shake(intensity, SHAKE_DURATION);
}
