#include "game/player/forms/RobotRunState.h"

#include "core/animation/TavixAnimator.h"
#include "game/meta/economy/previews/CharacterData.h"
#include "game/player/weapons/BaseFiringComponent.h"

using namespace Engine;

ENGINE_CLASS(RobotRunState, BaseCarState);

void RobotRunState::Describe(Fields<RobotRunState>& fields) {
    fields.Optional("m_FiringComponent", &RobotRunState::m_FiringComponent);
    fields.Optional("m_MaxLegsAngle", &RobotRunState::m_MaxLegsAngle);
}

void RobotRunState::OnBegin() {
    BaseCarState::OnBegin();
    StartFiring();
}

void RobotRunState::OnEnd() {
    BaseCarState::OnEnd();
    EndFiring();
    // Every clip that can follow moves the legs together with the torso.
    StraightenLegs();
}

void RobotRunState::StartFiring() {
    if (m_FiringComponent) m_FiringComponent->SetCanFire(true);
}

void RobotRunState::EndFiring() {
    if (m_FiringComponent) m_FiringComponent->SetCanFire(false);
}

void RobotRunState::TakeDamage() {
    for (const Ref<TavixAnimator>& animator : m_Animators) animator->Play(ClipName(TAKE_DAMAGE_ANIMATION_NAME));
}

void RobotRunState::SetLegsDirection(bool forward, Vector2 velocity) {
    m_CurrentDirectionTime += Time::DeltaTime();
    if (forward != m_IsForward && m_CurrentDirectionTime >= DIRECTION_CHANGE_TIME) {
        m_IsForward = forward;
        m_CurrentDirectionTime = 0.0f;
    }
    if (m_IsForward)
        PlayStateAnimation(BACKWARD_CROSSFADE);
    else
        RunBackwardAnimation();

    // The stride points along the motion, or against it when running backward. Until it has turned round that
    // can be down the road, and legs drawn from behind would stand on their heads: they only ever lean.
    const Vector2 heading = m_IsForward ? velocity : -velocity;
    const float angle = Vectors::SignedAngle(Vectors::XY(Vectors::Up), heading);
    Forms().LegsTransform()->SetAngle(Mathf::Clamp(angle, -m_MaxLegsAngle, m_MaxLegsAngle));
    UpdateState();
}

void RobotRunState::RunBackwardAnimation() {
    PlayClip(ClipName(RUN_BACK), BACKWARD_CROSSFADE);
}

float RobotRunState::CorrespondingCarSpeedForAnimation() const {
    return Character().m_RunAnimationSpeed;
}

void RobotRunState::AnimationEnded(const std::string& animationName) {
    // Any other clip that ends (the damage clip, for one) hands back to the run cycle.
    if (animationName == ClipName(ANIMATION_NAME) || animationName == ClipName(RUN_BACK)) return;
    PlayStateAnimation(ANIMATION_ENDED_CROSSFADE);
}
