/*
 * Runs a warning as a chain of animations. Update starts the sign when the hero passes the trigger
 * area, and each end of a sign animation, reported through OnNotify, leads to the next step until
 * the arrows show. m_State goes from STOPPED to PLAYING to ENDED, and Reset takes it back. While
 * it is PLAYING, OnPhysicsUpdate carries the sign and the line along at the hero's vertical speed.
 */
#include "game/run/hazards/ObstacleWarning.h"

#include "core/animation/TavixAnimator.h"
#include "core/observer/sNotification.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/scene/Time.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/car/PlayerCar.h"

using namespace Engine;
using TavixStudios::TavixAnimations::TavixAnimator;

ENGINE_CLASS(ObstacleWarning, SubjectObserver);

namespace {
constexpr float kAuthoredSpeed = 15.0f;
constexpr float kArrowSpeed = 2.0f;
}  // namespace

void ObstacleWarning::Describe(Fields<ObstacleWarning>& fields) {
    fields.Required("m_ArrowSquare", &ObstacleWarning::m_ArrowSquare);
    fields.Required("m_Line", &ObstacleWarning::m_Line);
    fields.Required("m_Warning", &ObstacleWarning::m_Warning);
    fields.Required("m_ArrowsAnimator", &ObstacleWarning::m_ArrowsAnimator);
    fields.Required("m_LineAnimator", &ObstacleWarning::m_LineAnimator);
    fields.Required("m_WarningAnimator", &ObstacleWarning::m_WarningAnimator);
    fields.Required("m_LineAnchor", &ObstacleWarning::m_LineAnchor);
    fields.Required("m_WarningAnchor", &ObstacleWarning::m_WarningAnchor);
    fields.Required("m_TriggerArea", &ObstacleWarning::m_TriggerArea);
    fields.Optional("m_PlaceArrowsAroundCollider", &ObstacleWarning::m_PlaceArrowsAroundCollider);
    fields.Optional("m_ObjectCollider", &ObstacleWarning::m_ObjectCollider);
    fields.Optional("m_ArrowsOffset", &ObstacleWarning::m_ArrowsOffset);
    fields.Optional("m_ArrowsCorner", &ObstacleWarning::m_ArrowsCorner);
}

void ObstacleWarning::Start() {
    SubjectObserver::Start();
    m_PlayerCar = InGameServiceLocator::Find<PlayerCar>();
    // The corners are placed once, so the arrows don't follow a collider that moves or grows
    // later.
    if (m_PlaceArrowsAroundCollider && m_ObjectCollider) PlaceArrows();
}

void ObstacleWarning::OnEnable() {
    // Only the sign's animator is observed: the ends of the line and arrow animations don't drive
    // the chain.
    m_WarningAnimator->RegisterObserver(this);
    m_ArrowSquare->SetActive(false);
    m_PhysicsSteps.Register(this);
}

void ObstacleWarning::OnDisable() {
    m_WarningAnimator->UnregisterObserver(this);
    Reset();
    // A closing animation still waiting here would otherwise play on the first Update after the
    // next enable.
    m_NextAnimationName.clear();
    m_PhysicsSteps.Unregister();
}

void ObstacleWarning::Reset() {
    m_ArrowSquare->SetActive(false);
    m_State = WarningState::STOPPED;
}

void ObstacleWarning::PlaceArrows() {
    Bounds box = m_ObjectCollider->GetBounds();
    // The growth is shared between opposite sides, so twice the offset moves each side out by one
    // offset.
    box.Expand(2.0f * m_ArrowsOffset);
    // The order must match m_ArrowsCorner. A box from (0, 0) to (2, 1) gives (0, 1), (2, 1), (2,
    // 0), (0, 0).
    const Vector2 corners[] = {{box.Min().x, box.Max().y}, box.Max(), {box.Max().x, box.Min().y}, box.Min()};
    for (size_t i = 0; i < m_ArrowsCorner.size(); ++i) {
        m_ArrowsCorner[i]->SetPosition({corners[i], m_ArrowsCorner[i]->Position().z});
    }
}

void ObstacleWarning::Update() {
    // The exchange empties the name as it is taken, so the closing animation starts once, from
    // Update and not from inside the animator's notification.
    if (!m_NextAnimationName.empty()) PlayAnimation(m_WarningAnimator, std::exchange(m_NextAnimationName, {}));
    if (m_State != WarningState::STOPPED || !m_PlayerCar) return;
    if (m_PlayerCar->GetTransform()->Position().y > m_TriggerArea->Position().y) ShowWarning();
}

void ObstacleWarning::OnPhysicsUpdate() {
    if (m_State != WarningState::PLAYING) return;
    const Vector3 step = Vectors::Up * (m_PlayerCar->VerticalSpeed() * Time::DeltaTime());
    m_Warning->Translate(step);
    m_Line->Translate(step);
}

void ObstacleWarning::OnNotify(Ref<ISubject> subject, const Value& args) {
    const auto* note = args.TryAs<sNotification>();
    if (!note || note->Key != TavixAnimator::ON_ANIMATION_ENDED || !subject.As<TavixAnimator>()) return;
    // Ends that arrive after a reset, or once the arrows are out, are dropped. The second argument
    // holds the animation's name.
    if (m_State == WarningState::PLAYING) OnAnimationEnded(note->args->at(1).ToString());
}

void ObstacleWarning::OnAnimationEnded(const std::string& animationName) {
    if (animationName == WARNING_START) {
        m_NextAnimationName = WARNING_END;
        // The line starts as soon as the sign has opened, without waiting for it to close.
        ShowLine();
    } else if (animationName == WARNING_END) {
        ShowArrows();
    }
}

void ObstacleWarning::ShowWarning() {
    if (m_State != WarningState::STOPPED) return;
    m_State = WarningState::PLAYING;
    // The sign has travelled with the hero in an earlier run, so it goes back to its anchor before
    // it plays.
    m_Warning->SetPosition(m_WarningAnchor->Position());
    PlayAnimation(m_WarningAnimator, WARNING_START);
}

void ObstacleWarning::ShowLine() {
    m_Line->SetPosition(m_LineAnchor->Position());
    PlayAnimation(m_LineAnimator, LINE_START);
}

void ObstacleWarning::ShowArrows() {
    // Leaving PLAYING also stops OnPhysicsUpdate, so the sign and the line no longer travel.
    m_State = WarningState::ENDED;
    m_ArrowSquare->SetActive(true);
    PlayAnimation(m_ArrowsAnimator, ARROW_START, kArrowSpeed);
}

void ObstacleWarning::PlayAnimation(Animator animator, std::string animationName, float speedMultiplier) {
    // A hero at speed 30 doubles the speed, and the arrows then play at 4. At speed 10 the ratio
    // 0.67 is raised to 1, so the arrows play at 2.
    const float speed = std::max(m_PlayerCar->VerticalSpeed() / kAuthoredSpeed, 1.0f) * speedMultiplier;
    animator->Play(std::move(animationName), {.queue = true, .speed = speed});
}
