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

void PlayerBoostVisual::InitializeVisual(float scale) {
    if (m_PlayerCar) m_PlayerCollider = m_PlayerCar->GetContext()->CurrentCollider();
    GetTransform()->SetLocalScale({scale, scale, 1.0f});
}

void PlayerBoostVisual::Play(bool reveals) {
    m_IsStopping = false;
    for (const sAnimation& animation : m_Animations) {
        const bool hasReveal = reveals && !animation.RevealAnimationKey.empty();
        if (!hasReveal && animation.LoopAnimationKey.empty()) continue;
        animation.Animator->GetGameObject()->SetActive(true);
        if (hasReveal)
            animation.Animator->Play(animation.RevealAnimationKey, {.speed = 1.0f, .wrapMode = WrapMode::Once});
        if (animation.LoopAnimationKey.empty()) continue;
        animation.Animator->Play(animation.LoopAnimationKey,
                                 {.queue = hasReveal, .speed = 1.0f, .wrapMode = WrapMode::Loop});
    }
}

void PlayerBoostVisual::UpdateVisual(float timeLeft) {
    for (const sAnimation& animation : m_Animations) {
        const std::string& fadeOut = animation.FadeOutAnimationKey;
        if (fadeOut.empty()) {
            if (timeLeft > 0.0f) continue;
            HaltLoop(animation);
            animation.Animator->GetGameObject()->SetActive(false);
        } else if (timeLeft <= animation.Animator->GetAnimationClipLength(fadeOut)) {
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
    m_IsStopping = false;
    for (const sAnimation& animation : m_Animations) {
        if (animation.IsFadingOut()) animation.Animator->Stop();
        if (!animation.LoopAnimationKey.empty())
            animation.Animator->Play(animation.LoopAnimationKey, {.speed = 1.0f, .wrapMode = WrapMode::Loop});
    }
}

// An animation without a fade-out goes on: only the timer's end, or the shield's own stop, ends it.
void PlayerBoostVisual::StopVisual(float speed) {
    for (const sAnimation& animation : m_Animations) {
        if (!animation.FadeOutAnimationKey.empty()) FadeOut(animation, speed);
    }
}

void PlayerBoostVisual::HaltLoop(const sAnimation& animation) {
    animation.Animator->SetCurrentWrapMode(WrapMode::Once);
    animation.Animator->Stop();
}

void PlayerBoostVisual::FadeOut(const sAnimation& animation, float speed) {
    const Ref<GameObject> object = animation.Animator->GetGameObject();
    m_IsStopping = true;
    if (!object->IsActiveSelf() || animation.IsFadingOut()) return;
    // The callback also comes when a refresh interrupts the clip.
    const auto hide = [this, object](const std::string&) { object->SetActive(!m_IsStopping); };
    animation.Animator->Play(animation.FadeOutAnimationKey,
                             {.speed = speed, .wrapMode = WrapMode::Once, .clipEndedCallback = {this, hide}});
}

void PlayerScoreBoostVisual::Describe(Fields<PlayerScoreBoostVisual>& fields) {
    fields.Required("m_Particles", &PlayerScoreBoostVisual::m_Particles);
}

void PlayerScoreBoostVisual::Awake() {
    PlayerBoostVisual::Awake();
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
    m_GlowInitialScale = m_Glow->LocalScale();
}

std::optional<float> PlayerShieldVisual::Shortest(std::string sAnimation::*key) const {
    std::optional<float> shortest;
    for (const sAnimation& animation : m_Animations) {
        if ((animation.*key).empty()) continue;
        shortest =
            std::min(shortest.value_or(Mathf::Infinity), animation.Animator->GetAnimationClipLength(animation.*key));
    }
    return shortest;
}

void PlayerShieldVisual::StartVisual() {
    m_StopsLoopsWhenShrunk = false;
    const bool isNew = std::exchange(m_HasStoppedGlow, false);
    Play(isNew);
    FitSides();
    m_GlowTween.Kill();
    m_Glow->GetGameObject()->SetActive(true);
    m_Glow->SetLocalScale(isNew ? Vectors::Forward : m_GlowInitialScale);
    const float revealTime = std::min(Shortest(&sAnimation::RevealAnimationKey).value_or(2.0f), 2.0f);
    if (isNew) m_GlowTween = Tweens::Scale(m_Glow, m_GlowInitialScale, revealTime).SetEase(Ease::OutBounce);
}

void PlayerShieldVisual::FitSides() {
    if (!m_PlayerCar || !m_PlayerCollider) return;  // shown away from a run: there is no hero to fit
    Vector2 reach = m_PlayerCollider->GetBounds().extents;
    // A robot, or a car turning into one, wears the round shield.
    const Ref<CarContext> forms = m_PlayerCar->GetContext();
    if (forms->IsIn(eCarStates::CAR_TO_ROBOT) || forms->IsIn(eCarStates::ROBOT_RUN)) {
        if (const auto shield = forms->ShieldCollider().As<CircleCollider2D>()) {
            m_PlayerCollider = shield;
            reach = Vector2(shield->Radius());
        }
    }
    const Ref<Collider2D>& hero = m_PlayerCollider;
    const auto place = [&](Ref<Transform> piece, Vector2 side) {
        if (!piece) return;
        piece->SetLocalPosition(Vectors::WithZ(hero->Offset() + side * reach, piece->LocalPosition().z));
        piece->SetLocalScale({1.0f, side.x != 0.0f ? reach.y : 1.0f, 1.0f});
    };
    place(m_LeftSide, {-1.0f, 0.0f});
    place(m_RightSide, {1.0f, 0.0f});
    place(m_TopSide, {0.0f, 1.0f});
    place(m_BottomSize, {0.0f, -1.0f});
}

void PlayerShieldVisual::UpdateVisual(float timeLeft) {
    PlayerBoostVisual::UpdateVisual(timeLeft);
    if (timeLeft <= FadeOutTime()) ShrinkGlow(1.0f);
}

void PlayerShieldVisual::StopVisual(float speed) {
    PlayerBoostVisual::StopVisual(speed);
    m_StopsLoopsWhenShrunk = true;
    // A shrink already over leaves nothing to wait for.
    if (m_HasStoppedGlow && !m_GlowTween.IsPlaying()) return OnGlowShrunk();
    ShrinkGlow(speed);
}

void PlayerShieldVisual::ShrinkGlow(float speed) {
    if (std::exchange(m_HasStoppedGlow, true)) return;
    m_GlowTween.Kill();
    m_GlowTween = Tweens::Scale(m_Glow, Vectors::Forward, FadeOutTime() / speed)
                      .SetEase(Ease::InBounce)
                      .OnComplete({this, &PlayerShieldVisual::OnGlowShrunk});
}

void PlayerShieldVisual::OnGlowShrunk() {
    m_Glow->GetGameObject()->SetActive(false);
    if (!std::exchange(m_StopsLoopsWhenShrunk, false)) return;
    for (const sAnimation& animation : m_Animations) {
        if (animation.FadeOutAnimationKey.empty()) HaltLoop(animation);
    }
}
