/*
 * Plays one gesture of a pointing hand at a time. The Play methods go through Begin, which stops
 * the previous timer and movement and stores the new end point and callback, and then fade the
 * hand in. Arrival, a finished clip or the timer leads to a fade out, after which OnFadedOut puts
 * the hand to rest and runs the callback. ClearHint takes the same way out with the callback
 * dropped.
 */
#include "game/meta/progression/hints/HandHint.h"

#include "engine/animation/tween/Tweens.h"
#include "game/meta/progression/hints/HandHintAnimator.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace TavixStudios::Velkar::Hints {
namespace {

constexpr std::string_view FADE_IGNORE_SPRITE = "cirle";  // the ring, whose alpha the poses key
constexpr Vector3 EMPHASIS_START_OFFSET{-100.0f, 0.0f, 0.0f};
constexpr Vector3 EMPHASIS_END_OFFSET{-200.0f, 0.0f, 0.0f};
constexpr float EMPHASIS_ROTATION = 270.0f;

}  // namespace

ENGINE_CLASS(HandHint, Component);

void HandHint::Describe(Fields<HandHint>& fields) {
    fields.Required("m_HandAnimator", &HandHint::m_HandAnimator);
    fields.Optional("m_DefaultAngle", &HandHint::m_DefaultAngle);
}

void HandHint::Awake() {
    m_Sprites = m_HandAnimator->GetComponentsInChildren<TavixSprite>(Search::IncludeInactive);
    // The match is on part of the name. Sprites taken out here are not touched by SetAlpha, so the
    // fades do not fight the alpha set by the clips.
    std::erase_if(m_Sprites, [](const auto& sprite) { return sprite->Name().find(FADE_IGNORE_SPRITE) != std::string::npos; });
    SetAlpha(0.0f);
    GetTransform()->SetAngle(m_DefaultAngle);
    m_Destination = GetTransform()->Position();
    m_Timer.m_OnDone.Add(this, &HandHint::FadeOut);
}

void HandHint::InitInGame() {
    m_Timer.SetUseScaledTime(false);
    ClearHint();
}

void HandHint::PlaySwipe(Vector3 destination, float duration, Action<> onDone) {
    PlaySwipe(GetTransform()->Position(), destination, duration, onDone);
}

void HandHint::PlaySwipe(Vector3 origin, Vector3 destination, float duration, Action<> onDone) {
    Begin(origin, destination, onDone);
    // The fade in and the finger's way down run side by side. The drag waits for the finger clip,
    // not for the fade.
    FadeIn(nullptr);
    const auto lift = [this] {
        FadeOut();
        m_HandAnimator->PlayFingerUp(nullptr);
    };
    const auto drag = [=, this] {
        m_HandAnimator->PlayIdleDown();
        Move(Tweens::Move(GetTransform(), m_Destination, duration), Ease::InOutQuad, {this, lift});
    };
    m_HandAnimator->PlayFingerDown({this, drag});
}

void HandHint::PlaySinglePoint(Vector3 position) {
    // Passing the stored callback back in keeps it, so one left by an interrupted hint runs after
    // this one.
    Begin(position, position, m_OnFadeOutDone);
    FadeIn({this, [this] { m_HandAnimator->PlaySinglePoint({this, &HandHint::FadeOut}); }});
}

void HandHint::PlayLoopingPoint(Vector3 position, float duration, Action<> onDone) {
    Begin(position, position, onDone);
    FadeIn({m_HandAnimator, &HandHintAnimator::PlayLoopingPoint});
    // Awake tied the end of this timer to FadeOut, which is what stops the taps.
    if (duration > 0) m_Timer.Start(duration);
}

void HandHint::PlayEmphasis(Vector3 position, float duration, Action<> onDone) {
    const Vector3 near = position + EMPHASIS_START_OFFSET;
    const Vector3 far = position + EMPHASIS_END_OFFSET;
    Begin(near, position, onDone);
    GetTransform()->SetAngle(EMPHASIS_ROTATION);
    const auto jab = [=, this] {
        // For a spot at x = 500 the hand starts at 400, goes to 300, 400, 300 and 400, and is put
        // on the spot itself once it has faded out.
        Move(Tweens::Path(GetTransform(), {far, near, far, near}, duration), Ease::Linear, {this, &HandHint::FadeOut});
    };
    FadeIn({this, jab});
}

void HandHint::ClearHint() {
    Begin(GetTransform()->Position(), m_Destination, nullptr);
    FadeOut();
}

void HandHint::Begin(Vector3 origin, Vector3 destination, Action<> onDone) {
    // A running fade is not stopped here, so each caller must start a new one next. Otherwise a
    // fade out already under way would finish and run the new hint's callback early.
    m_Timer.Stop();
    m_Movement.Kill();
    m_HandAnimator->PlayIdleUp();
    m_Destination = destination;
    m_OnFadeOutDone = onDone;
    GetTransform()->SetPosition(origin);
}

void HandHint::Move(Tween movement, Ease ease, Action<> onArrived) {
    m_Movement = movement.SetEase(ease).SetUpdate(TweenUpdate::Normal).SetUnscaled().OnComplete(onArrived);
}

void HandHint::Fade(float alpha, Ease ease, Action<> onFaded) {
    m_Fade.Kill();
    // Starting from the present alpha keeps the hand from flashing when a fade is interrupted
    // halfway.
    m_Fade = Tweens::Value(m_CurrentSpriteAlpha, alpha, FADE_TIME, {this, &HandHint::SetAlpha});
    m_Fade.SetEase(ease).SetUpdate(TweenUpdate::Normal).SetUnscaled().OnComplete(onFaded);
}

void HandHint::OnFadedOut() {
    GetTransform()->SetAngle(m_DefaultAngle);
    GetTransform()->SetPosition(m_Destination);
    m_HandAnimator->PlayIdleUp();
    std::exchange(m_OnFadeOutDone, nullptr)();  // last, since it may start the next hint
}

void HandHint::SetAlpha(float alpha) {
    m_CurrentSpriteAlpha = alpha;
    for (const auto& sprite : m_Sprites) sprite->SetAlpha(alpha);
}

}  // namespace TavixStudios::Velkar::Hints
