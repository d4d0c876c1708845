/*
 * Teaches the player by slowing time and sweeping a hand sideways from the car.
 * UpdateOnboardingHints reads the cars' attack states on each call: a warning or attacking car
 * leads to the dodge, and one waiting after its attack leads to the strike. ShowHitRammerHint
 * starts the strike hint from outside. Both hints go through BeginHint, which slows time, limits
 * steering and starts the hand's loop. ResumeTime, FreeMovement and m_LoopHint end those three
 * effects separately, and ResetOnboarding ends them together.
 */
#include "game/enemies/rammers/RammerOnboarding.h"

#include "core/time/DelayCall.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/enemies/rammers/EnemyRammer.h"
#include "game/enemies/rammers/RammerCoordinator.h"
#include "game/foundation/time/TimeScaler.h"
#include "game/meta/progression/tutorial/hints/HandHint.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

namespace TavixStudios::Velkar::Enemy {

namespace {

using enum EnemyRammer::eAttackState;

using Coordinator = RammerCoordinator;

// Keeps the slowdown time positive when the attacker is level with the player or already ahead.
constexpr float MIN_SLOW_DOWN_LERP_TIME = 0.01f;
constexpr float HAND_SWIPE_TIME = 1.0f;
constexpr float HAND_REPEAT_DELAY = 0.01f;

}  // namespace

void RammerOnboarding::Initialize(Ref<PlayerCar> playerCar, Ref<Hints::HandHint> handHint) {
    m_PlayerCar = playerCar;
    m_HandHint = handHint;
    m_CurrentRammerState = eChaseState::HITTING;
    if (m_HandHint) m_HandHint->InitInGame();
}

void RammerOnboarding::UpdateOnboardingHints(const std::vector<Ref<EnemyRammer>>& activeUnits) {
    if (!m_HandHint) return;
    // Both calls do nothing unless a hint has left time slowed or steering limited, so repeating
    // them is harmless.
    if (activeUnits.size() != LESSON_UNITS) {
        ResumeTime();
        FreeMovement();
        return;
    }

    const auto attacker = std::ranges::find_if(activeUnits, [](const Ref<EnemyRammer>& unit) {
        return unit->State() == WARNING || unit->State() == ATTACKING;
    });
    const auto target = std::ranges::find_if(
        activeUnits, [](const Ref<EnemyRammer>& unit) { return unit->State() == ATTACK_END_DELAY; });

    // An attacker comes before a waiting target, so the dodge is taught first when both are
    // present.
    if (attacker != activeUnits.end()) {
        GuideDodge(**attacker);
    } else if (target != activeUnits.end()) {
        GuideStrike(**target);
    } else {
        FreeMovement();
    }
    // Comes last because the guides above may have just set or lifted the restriction.
    if (m_RestrictMovement) RestrictToDirection(*m_PlayerCar, m_HintDirection);
}

void RammerOnboarding::GuideDodge(const EnemyRammer& attacker) {
    m_CurrentRammerState = eChaseState::DODGING;
    // Waits out a running change of speed, so that this method does not replace its target
    // halfway.
    if (TimeScaler::Instance()->IsLerping()) return;

    const Bounds player = m_PlayerCar->Collider()->GetBounds();
    const Bounds car = attacker.Collider()->GetBounds();
    // In line means that the gap between centres is within both half widths plus the margin: with
    // half widths of 0.5 each, up to 1.75.
    const bool isInLine = std::abs(car.center.x - player.center.x) <=
                          car.extents.x + player.extents.x + Coordinator::BEHIND_COLLIDER_MARGIN;
    if (!isInLine) {
        m_LoopHint = false;
        ResumeTime();
    } else if (TimeScaler::Instance()->IsNormalSpeed()) {
        // Slows time within half of the time the attacker needs to close the gap. At 6 units
        // behind and a speed of 30 that is 0.2 s, halved to 0.1 s; at 15 units, 0.25 s is cut to
        // 0.15 s.
        const float timeLeft = attacker.BehindPlayerDistance() / m_PlayerCar->VerticalSpeed();
        // Points across the road's centre line, where there is more room: a car right of x = 0 is
        // sent left.
        BeginHint(player.center.x > 0.0f ? -1.0f : 1.0f,
                  Mathf::Clamp(timeLeft * 0.5f, MIN_SLOW_DOWN_LERP_TIME, Coordinator::SLOW_DOWN_LERP_TIME));
    }
}

void RammerOnboarding::GuideStrike(const EnemyRammer& target) {
    m_CurrentRammerState = eChaseState::HITTING;
    const float toTarget = target.Collider()->GetBounds().center.x - m_PlayerCar->Collider()->GetBounds().center.x;
    // The product is positive only when the car moves towards the target: a target 2 to the left
    // and a speed of -3 give 6.
    const bool isStriking = toTarget * m_PlayerCar->MovementController()->HorizontalSpeed() > 0.0f;
    if (isStriking && !m_LoopHint && !m_HoldHintTimer.IsStarted() && !TimeScaler::Instance()->IsLerping()) ResumeTime();
}

void RammerOnboarding::ShowHitRammerHint(const EnemyRammer& unit) {
    if (!m_HandHint) return;
    const float toTarget = unit.Collider()->GetBounds().center.x - m_PlayerCar->Collider()->GetBounds().center.x;
    BeginHint(Mathf::Sign(toTarget), Coordinator::SLOW_DOWN_LERP_TIME);
    m_HoldHintTimer.Start();
}

void RammerOnboarding::BeginHint(float direction, float slowDownTime) {
    m_PauseBlock.Set(true);
    m_IsSlowingTime = true;
    TimeScaler::Instance()->SetTargetTimeScale(Coordinator::ONBOARDING_TIME_SCALE, slowDownTime);
    m_HintDirection = direction;
    m_LoopHint = true;
    m_RestrictMovement = true;
    // Time runs at 0.02 now, so the car must ignore the scale to answer the swipe at its usual
    // pace.
    m_PlayerCar->MovementController()->SetIgnoreTimeScale(true);
    ShowHandHint();
}

void RammerOnboarding::ShowHandHint() {
    const Bounds player = m_PlayerCar->Collider()->GetBounds();
    // The swipe starts at the car's front corner on the side it should move to.
    const Vector3 corner(player.center.x + m_HintDirection * player.extents.x, player.Max().y, 0.0f);
    const Ref<CameraManager> cameras = CameraManager::Instance();
    // The road and the interface have separate cameras, so the point passes through viewport
    // coordinates from one to the other. Its depth is then replaced by the hand's own.
    const Vector3 onScreen =
        cameras->GUICamera()->ViewportToWorldPoint(cameras->MainCamera()->WorldToViewportPoint(corner));

    const Vector3 from = Vectors::WithZ(onScreen, m_HandHint->GetTransform()->Position().z);
    const Vector3 to = from + Vectors::Right * (m_HintDirection * Coordinator::HAND_SWIPE_HINT_DISTANCE);
    m_HandHint->PlaySwipe(from, to, HAND_SWIPE_TIME, {this, &RammerOnboarding::OnSwipeDone});
}

void RammerOnboarding::OnSwipeDone() {
    if (m_LoopHint) DelayCall::BySeconds(HAND_REPEAT_DELAY, {this, &RammerOnboarding::RepeatHint});
}

void RammerOnboarding::RepeatHint() {
    // Checked again because the hint may have ended during the delay.
    if (m_LoopHint) ShowHandHint();
}

void RammerOnboarding::FreeMovement() {
    // The flag is cleared even without a car, and later calls stop here until a new hint sets it.
    if (!std::exchange(m_RestrictMovement, false) || !m_PlayerCar) return;
    LiftRestriction(*m_PlayerCar);
    m_PlayerCar->MovementController()->SetIgnoreTimeScale(false);
}

void RammerOnboarding::ResetOnboarding() {
    m_LoopHint = false;
    FreeMovement();
    if (m_HandHint) m_HandHint->ClearHint();
    ResumeTime();
    m_PauseBlock.Set(false);
}

// Only a slowing of its own is undone: the game's pause stops time too.
void RammerOnboarding::ResumeTime() {
    // Clearing the flag first means repeated calls do not restart the speed-up.
    if (!std::exchange(m_IsSlowingTime, false)) return;
    TimeScaler::Instance()->SetTargetTimeScale(1.0f, Coordinator::SPEED_UP_LERP_TIME, false,
                                               {this, &RammerOnboarding::OnTimeScaleReached});
}

void RammerOnboarding::OnTimeScaleReached() {
    // A strike hint can slow time again during the speed-up; the block then stays on for it.
    if (!m_IsSlowingTime) m_PauseBlock.Set(false);
}

}  // namespace TavixStudios::Velkar::Enemy
