/*
 * Drives the clips, glow and sparks that show a running power-up on the hero. A visual is set up,
 * started, updated with the time left, and then either refreshed or stopped. The stopping flag
 * links these steps: fade-outs raise it, starts and refreshes clear it, and the callback at a
 * clip's end reads it before hiding anything. The shield runs a second track beside the clips, in
 * which tweens scale its glow and a completed shrink can end the remaining loops.
 */
#include "game/player/boosts/PlayerBoostVisual.h"

#include "core/animation/TavixAnimator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/physics/colliders/CircleCollider2D.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/car/PlayerCar.h"

using namespace Engine;
using TavixStudios::TavixAnimations::WrapMode;

ENGINE_CLASS(PlayerBoostVisual, Component);
ENGINE_CLASS(PlayerMagnetVisual, PlayerBoostVisual);
ENGINE_CLASS(PlayerScoreBoostVisual, PlayerBoostVisual);
ENGINE_CLASS(PlayerShieldVisual, PlayerBoostVisual);

void PlayerBoostVisual::sAnimation::Describe(Fields<sAnimation>& fields) {
    fields.Required("Animator", &sAnimation::Animator);
    fields.Optional("RevealAnimationKey", &sAnimation::RevealAnimationKey);
    fields.Optional("LoopAnimationKey", &sAnimation::LoopAnimationKey);
    fields.Optional("FadeOutAnimationKey", &sAnimation::FadeOutAnimationKey);
    fields.Optional("HitAnimationKey", &sAnimation::HitAnimationKey);
}

// The name alone is not enough: the clip must still be playing, so a stopped fade-out no longer
// counts.
bool PlayerBoostVisual::sAnimation::IsFadingOut() const {
    return !FadeOutAnimationKey.empty() && Animator->IsPlaying() && Animator->CurrentAnimation() == FadeOutAnimationKey;
}

void PlayerBoostVisual::Describe(Fields<PlayerBoostVisual>& fields) {
    fields.Optional("m_Animations", &PlayerBoostVisual::m_Animations);
    fields.Required("m_BoostVisualType", &PlayerBoostVisual::m_BoostVisualType);
}

void PlayerBoostVisual::Awake() {
    m_PlayerCar = InGameServiceLocator::Find<PlayerCar>();
}

// Comes before the start, because the shield measures its side pieces against the collider chosen
// here.
void PlayerBoostVisual::InitializeVisual(float scale) {
    if (m_PlayerCar) m_PlayerCollider = m_PlayerCar->Context()->CurrentCollider();
    GetTransform()->SetLocalScale({scale, scale, 1.0f});
}

void PlayerBoostVisual::Play(bool reveals) {
    m_IsStopping = false;
    for (const sAnimation& animation : m_Animations) {
        const bool hasReveal = reveals && !animation.RevealAnimationKey.empty();
        // With neither a reveal to play nor a loop, the animator's object is not even switched on.
        if (!hasReveal && animation.LoopAnimationKey.empty()) continue;
        animation.Animator->GetGameObject()->SetActive(true);
        if (hasReveal)
            animation.Animator->Play(animation.RevealAnimationKey, {.speed = 1.0f, .wrapMode = WrapMode::Once});
        if (animation.LoopAnimationKey.empty()) continue;
        // After a reveal the loop is queued, so the reveal plays to its end; without one the loop
        // begins at once.
        animation.Animator->Play(animation.LoopAnimationKey,
                                 {.queue = hasReveal, .speed = 1.0f, .wrapMode = WrapMode::Loop});
    }
}

void PlayerBoostVisual::UpdateVisual(float timeLeft) {
    // An animation with a fade-out starts it early enough to finish as the time runs out: a clip
    // of 0.5 seconds begins once 0.5 or less is left. One without a fade-out runs on until nothing
    // is left and is then hidden at once. The fading check keeps later updates from starting the
    // clip over.
    for (const sAnimation& animation : m_Animations) {
        const std::string& fadeOut = animation.FadeOutAnimationKey;
        if (fadeOut.empty()) {
            if (timeLeft > 0.0f) continue;
            HaltLoop(animation);
            animation.Animator->GetGameObject()->SetActive(false);
        } else if (timeLeft <= animation.Animator->GetAnimationClipLength(fadeOut) && !animation.IsFadingOut()) {
            FadeOut(animation, 1.0f);
        }
    }
}

// Only the fading animations take up their loops again; the others never stopped.
void PlayerBoostVisual::RefreshVisual() {
    m_IsStopping = false;
    for (const sAnimation& animation : m_Animations) {
        if (!animation.IsFadingOut() || animation.LoopAnimationKey.empty()) continue;
        animation.Animator->Play(animation.LoopAnimationKey, {.speed = 1.0f, .wrapMode = WrapMode::Loop});
    }
}

void PlayerMagnetVisual::RefreshVisual() {
    // Cleared before the fade-outs are stopped below, so that a callback from an interrupted clip
    // finds the flag down and hides nothing.
    m_IsStopping = false;
    for (const sAnimation& animation : m_Animations) {
        if (animation.IsFadingOut()) animation.Animator->Stop();
        if (!animation.LoopAnimationKey.empty())
            animation.Animator->Play(animation.LoopAnimationKey, {.speed = 1.0f, .wrapMode = WrapMode::Loop});
    }
}

// An animation without a fade-out goes on: only the timer's end, or the shield's own stop, ends it. A fade-out already
// under way goes on at the stop's speed: playing it again would cut it short and hide the look at once.
void PlayerBoostVisual::StopVisual(float speed) {
    m_IsStopping = true;
    for (const sAnimation& animation : m_Animations) {
        if (animation.FadeOutAnimationKey.empty()) continue;
        // This reaches a fade-out that is already running; a new one gets its speed when it is
        // played.
        animation.Animator->SetSpeed(speed);
        if (!animation.IsFadingOut()) FadeOut(animation, speed);
    }
}

void PlayerBoostVisual::HaltLoop(const sAnimation& animation) {
    animation.Animator->SetCurrentWrapMode(WrapMode::Once);
    animation.Animator->Stop();
}

void PlayerBoostVisual::FadeOut(const sAnimation& animation, float speed) {
    m_IsStopping = true;
    // The end of a fade-out ends every animation that fades out with a clip of that name. The callback also comes when
    // a refresh interrupts the clip, and then hides nothing.
    const auto hide = [this](const std::string& clip) {
        // A refresh lowers the flag before it plays the loop, which is how an interrupted fade-out
        // is told from a finished one.
        if (!m_IsStopping) return;
        for (const sAnimation& faded : m_Animations) {
            if (faded.FadeOutAnimationKey == clip) faded.Animator->GetGameObject()->SetActive(false);
        }
    };
    animation.Animator->Play(animation.FadeOutAnimationKey,
                             {.speed = speed, .wrapMode = WrapMode::Once, .clipEndedCallback = {this, hide}});
}

void PlayerScoreBoostVisual::Describe(Fields<PlayerScoreBoostVisual>& fields) {
    fields.Required("m_Particles", &PlayerScoreBoostVisual::m_Particles);
}

void PlayerScoreBoostVisual::Awake() {
    PlayerBoostVisual::Awake();
    // Keeps the sparks quiet until the visual is started.
    m_Particles->Stop();
}

void PlayerScoreBoostVisual::StartVisual() {
    PlayerBoostVisual::StartVisual();
    m_Particles->Play();
}

void PlayerScoreBoostVisual::StopVisual(float speed) {
    PlayerBoostVisual::StopVisual(speed);
    m_Particles->Stop();
}

void PlayerShieldVisual::Describe(Fields<PlayerShieldVisual>& fields) {
    fields.Required("m_Glow", &PlayerShieldVisual::m_Glow);
    fields.Optional("m_LeftSide", &PlayerShieldVisual::m_LeftSide);
    fields.Optional("m_TopSide", &PlayerShieldVisual::m_TopSide);
    fields.Optional("m_RightSide", &PlayerShieldVisual::m_RightSide);
    fields.Optional("m_BottomSize", &PlayerShieldVisual::m_BottomSize);
    fields.Optional("m_HasStoppedGlow", &PlayerShieldVisual::m_HasStoppedGlow);
}

void PlayerShieldVisual::Awake() {
    PlayerBoostVisual::Awake();
    // Read before any tween touches the glow, as this is the size that later bounces return to.
    // The width stands for both axes.
    m_GlowInitialScale = m_Glow->LocalScale().x;
}

void PlayerShieldVisual::SetGlowScale(float scale) {
    m_Glow->SetLocalScale(GlowScale(scale));
}

void PlayerShieldVisual::StartVisual() {
    // Drops a loop ending that an earlier stop has left waiting for its shrink.
    m_StopsLoopsWhenShrunk = false;
    // The order matters: RestartGlow clears this flag, so the reveal has to be decided first.
    Play(m_HasStoppedGlow);  // while the glow is still up, the reveal is skipped
    FitSides();
    RestartGlow();
}

void PlayerShieldVisual::RestartGlow() {
    // The reveal time starts at its upper limit, while -1 marks that no fade-out has been found
    // yet. With fade-outs of 0.8 and 0.5 seconds the shrink time becomes 0.25; with reveals of 0.6
    // and 3 seconds the bounce takes 0.6.
    m_ShortestRevealTime = 2.0f;
    m_ShortestFadeOutTime = -1.0f;
    for (const sAnimation& animation : m_Animations) {
        if (animation.FadeOutAnimationKey.empty()) continue;
        const float length = animation.Animator->GetAnimationClipLength(animation.FadeOutAnimationKey);
        if (m_ShortestFadeOutTime == -1.0f || length < m_ShortestFadeOutTime) m_ShortestFadeOutTime = length;
    }
    for (const sAnimation& animation : m_Animations) {
        if (animation.RevealAnimationKey.empty()) continue;
        m_ShortestRevealTime =
            std::min(m_ShortestRevealTime, animation.Animator->GetAnimationClipLength(animation.RevealAnimationKey));
    }
    m_ShortestFadeOutTime = m_ShortestFadeOutTime == -1.0f ? 0.1f : m_ShortestFadeOutTime * 0.5f;

    m_Glow->GetGameObject()->SetActive(true);
    // A shrink left running would pull the scale back to zero and hide the glow when it completes.
    if (m_LastGlowShrink.IsActive()) m_LastGlowShrink.Kill();
    // A glow that never went down is put at its full size, with no new bounce.
    if (!m_HasStoppedGlow) return SetGlowScale(m_GlowInitialScale);
    m_GlowBounce.Kill();
    SetGlowScale(0.0f);
    m_GlowBounce = Tweens::Scale(m_Glow, GlowScale(m_GlowInitialScale), m_ShortestRevealTime).SetEase(Ease::OutBounce);
    // Lets the next ShrinkGlow act again.
    m_HasStoppedGlow = false;
}

void PlayerShieldVisual::FitSides() {
    if (!m_PlayerCar || !m_PlayerCollider) return;  // shown away from a run: there is no hero to fit
    Vector2 reach = m_PlayerCollider->GetBounds().extents;
    // A robot, or a car turning into one, wears the round shield.
    const Ref<CarContext> forms = m_PlayerCar->Context();
    if (forms->IsIn(eCarStates::CAR_TO_ROBOT) || forms->IsIn(eCarStates::ROBOT_RUN)) {
        // The circle replaces both the reach and the collider, so that the offset used below
        // belongs to the same shape.
        if (const auto shield = forms->ShieldCollider().As<CircleCollider2D>()) {
            m_PlayerCollider = shield;
            reach = Vector2(shield->Radius());
        }
    }
    const Ref<Collider2D>& hero = m_PlayerCollider;
    // Each piece sits on the edge its direction points to and keeps its own depth. With a reach of
    // (1, 2) and an offset of (0, 0.5), the left piece goes to (-1, 0.5) with a height scale of 2,
    // and the top one to (0, 2.5) with a height scale of 1.
    const auto place = [&](Ref<Transform> piece, Vector2 side) {
        if (!piece) return;
        piece->SetLocalPosition(Vectors::WithZ(hero->Offset() + side * reach, piece->LocalPosition().z));
        piece->SetLocalScale({1.0f, side.x != 0.0f ? reach.y : 1.0f, 0.0f});
    };
    place(m_LeftSide, {-1.0f, 0.0f});
    place(m_RightSide, {1.0f, 0.0f});
    place(m_TopSide, {0.0f, 1.0f});
    place(m_BottomSize, {0.0f, -1.0f});
}

void PlayerShieldVisual::UpdateVisual(float timeLeft) {
    PlayerBoostVisual::UpdateVisual(timeLeft);
    // The glow goes down in the last moments of the timer. The loops are left alone here, since
    // the base update ends them.
    if (!m_HasStoppedGlow && timeLeft <= m_ShortestFadeOutTime) ShrinkGlow(1.0f);
}

void PlayerShieldVisual::StopVisual(float speed) {
    PlayerBoostVisual::StopVisual(speed);
    // Set before any shrink begins. If the timer has already started one, ShrinkGlow returns early
    // and that running shrink finds the flag when it completes.
    m_StopsLoopsWhenShrunk = true;
    // A glow already down still takes a shrink's time before the loops end, unseen.
    if (m_HasStoppedGlow && !m_LastGlowShrink.IsPlaying()) {
        m_LastGlowShrink = Tweens::Scale(m_Glow, GlowScale(0.0f), m_ShortestFadeOutTime / speed)
                               .OnComplete({this, &PlayerShieldVisual::OnGlowShrunk});
        return;
    }
    ShrinkGlow(speed);
}

void PlayerShieldVisual::ShrinkGlow(float speed) {
    // One shrink per glow: later calls do nothing until RestartGlow brings the glow back.
    if (std::exchange(m_HasStoppedGlow, true)) return;
    // Otherwise the bounce and the shrink would both write the same scale.
    m_GlowBounce.Kill();
    // The speed divides the time, so 0.25 seconds at speed 2 becomes 0.125.
    m_LastGlowShrink = Tweens::Scale(m_Glow, GlowScale(0.0f), m_ShortestFadeOutTime / speed)
                           .SetEase(Ease::InBounce)
                           .OnComplete({this, &PlayerShieldVisual::OnGlowShrunk});
}

void PlayerShieldVisual::OnGlowShrunk() {
    m_Glow->GetGameObject()->SetActive(false);
    // Reading the flag also clears it, so one stop ends the loops once. Animations with a fade-out
    // are passed over, as their own clip ends them.
    if (!std::exchange(m_StopsLoopsWhenShrunk, false)) return;
    for (const sAnimation& animation : m_Animations) {
        if (animation.FadeOutAnimationKey.empty()) HaltLoop(animation);
    }
}
