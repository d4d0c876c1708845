#include "game/meta/progression/tutorial/hints/HandHint.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"
#include "game/meta/progression/tutorial/hints/HandHintAnimator.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace TavixStudios::Velkar::Hints {

ENGINE_CLASS(HandHint, Engine::Component);

void HandHint::Describe(Fields<HandHint>& fields) {
    fields.Required("m_HandAnimator", &HandHint::m_HandAnimator);
    fields.Optional("m_DefaultAngle", &HandHint::m_DefaultAngle);
}

void HandHint::Start() {
    m_Sprites = m_HandAnimator->GetComponentsInChildren<TavixSprite>(Search::IncludeInactive);
    std::erase_if(m_Sprites, [](const Ref<TavixSprite>& sprite) {
        return sprite->Name().find(FADE_IGNORE_SPRITE) != std::string::npos;
    });
    // Hidden at once, resting as after a hint.
    SetAlpha(0.0f);
    OnFadedOut();
    m_Timer.m_OnDone.Add(this, &HandHint::FadeOut);
}

void HandHint::InitInGame() {
    m_Timer.SetUseScaledTime(false);
    ClearHint();
}

void HandHint::ClearHint() {
    m_Timer.Stop();
    m_Movement.Kill();
    m_OnFadeOutDone = nullptr;
    FadeOut();
}

void HandHint::PlaySwipe(Vector3 destination, float duration, Action<> onDone) {
    PlaySwipe(GetTransform()->Position(), destination, duration, std::move(onDone));
}

void HandHint::PlaySinglePoint() {
    PlaySinglePoint(GetTransform()->Position());
}

void HandHint::PlayLoopingPoint(float duration, Action<> onDone) {
    PlayLoopingPoint(GetTransform()->Position(), duration, std::move(onDone));
}

void HandHint::PlayEmphasis(float duration, Action<> onDone) {
    PlayEmphasis(GetTransform()->Position(), duration, std::move(onDone));
}

void HandHint::PlaySwipe(Vector3 origin, Vector3 destination, float duration, Action<> onDone) {
    Begin(origin, destination, std::move(onDone));
    FadeTo(1.0f, Ease::InQuad, nullptr);
    const auto slide = [this, duration] {
        m_HandAnimator->PlayIdleDown();
        Move(Tweens::Move(GetTransform(), m_Destination, duration).SetEase(Ease::InOutQuad),
             {this, &HandHint::LiftFinger});
    };
    m_HandAnimator->PlayFingerDown({this, slide});
}

void HandHint::PlaySinglePoint(Vector3 position) {
    Begin(position, position, m_OnFadeOutDone);
    FadeTo(1.0f, Ease::InQuad, {this, [this] { m_HandAnimator->PlaySinglePoint({this, &HandHint::FadeOut}); }});
}

void HandHint::PlayLoopingPoint(Vector3 position, float duration, Action<> onDone) {
    Begin(position, position, std::move(onDone));
    FadeTo(1.0f, Ease::InQuad, {m_HandAnimator, &HandHintAnimator::PlayLoopingPoint});
    if (duration > 0.0f) m_Timer.Start(duration);
}

void HandHint::PlayEmphasis(Vector3 position, float duration, Action<> onDone) {
    const Vector3 near = position + EMPHASIS_START_OFFSET;
    const Vector3 far = position + EMPHASIS_END_OFFSET;
    Begin(near, position, std::move(onDone));
    GetTransform()->SetAngle(EMPHASIS_ROTATION.z);
    const auto shake = [this, near, far, duration] {
        m_HandAnimator->PlayIdleUp();
        Move(Tweens::Path(GetTransform(), {far, near, far, near}, duration).SetEase(Ease::Linear),
             {this, &HandHint::FadeOut});
    };
    FadeTo(1.0f, Ease::InQuad, {this, shake});
}

void HandHint::Begin(Vector3 origin, Vector3 destination, Action<> onDone) {
    m_Timer.Stop();
    m_Movement.Kill();
    m_Destination = destination;
    m_OnFadeOutDone = std::move(onDone);
    GetTransform()->SetPosition(origin);
}

void HandHint::Move(const Tween& movement, Action<> onArrived) {
    m_Movement = movement.SetUnscaled().OnComplete(std::move(onArrived));
}

void HandHint::FadeTo(float alpha, Ease ease, Action<> onDone) {
    m_Fade.Kill();
    m_Fade = Tweens::Value(m_CurrentSpriteAlpha, alpha, FADE_TIME, {this, &HandHint::SetAlpha});
    m_Fade.SetEase(ease).SetUnscaled().OnComplete(std::move(onDone));
}

void HandHint::FadeOut() {
    FadeTo(0.0f, Ease::OutQuad, {this, &HandHint::OnFadedOut});
}

void HandHint::LiftFinger() {
    FadeOut();
    m_HandAnimator->PlayFingerUp(nullptr);
}

void HandHint::OnFadedOut() {
    GetTransform()->SetAngle(m_DefaultAngle);
    GetTransform()->SetPosition(m_Destination);
    m_HandAnimator->PlayIdleUp();
    std::exchange(m_OnFadeOutDone, nullptr)();
}

void HandHint::SetAlpha(float alpha) {
    m_CurrentSpriteAlpha = alpha;
    for (const Ref<TavixSprite>& sprite : m_Sprites) sprite->SetAlpha(alpha);
}

}  // namespace TavixStudios::Velkar::Hints
