/*
 * Moves, points and fades a hand that shows the player a gesture. The play methods go through
 * Begin, which stops the running timer and movement and stores the new end points and callback,
 * and then fade the hand in. The end of a movement, a tap or the timer leads to FadeOut, and
 * OnFadedOut calls the callback and puts the hand back to rest. Both fade callbacks live in
 * fields, so a later hint or ClearHint can replace or drop them.
 */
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
    if (m_HandAnimator) {
        m_Sprites = m_HandAnimator->GetComponentsInChildren<TavixSprite>(Search::IncludeInactive);
        std::erase_if(m_Sprites, [](const Ref<TavixSprite>& sprite) {
            return sprite->Name().find(FADE_IGNORE_SPRITE) != std::string::npos;
        });
        // Hidden at once, resting as after a hint.
        SetAlpha(0.0f);
        OnFadedOut();
    }
    m_DefaultRotation = Quaternions::Euler(0.0f, 0.0f, m_DefaultAngle);
    // OnFadedOut may already have run above with the field's initial rotation, so the configured
    // one is applied here.
    GetTransform()->SetRotation(m_DefaultRotation);
    m_Timer.m_OnDone.Add(this, &HandHint::OnTimerDone);
}

void HandHint::OnDestroy() {
    m_Timer.m_OnDone.Remove(this, &HandHint::OnTimerDone);
}

void HandHint::OnTimerDone() {
    FadeOut();
}

void HandHint::InitInGame() {
    // Matches the fades and movements, which are unscaled too.
    m_Timer.SetUseScaledTime(false);
    ClearHint();
}

// A swipe or shake under way goes on unseen, and ends by fading out a hand that is already out.
void HandHint::ClearHint() {
    m_Timer.Stop();
    m_OnFadeInDone = nullptr;
    // Dropped before the fade begins, so the cleared hint's onDone is not called.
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
    m_Duration = duration;
    Begin(origin, destination, std::move(onDone));
    // Nothing waits for this fade: the finger goes down while the hand appears, and the slide
    // starts once it is down.
    FadeIn(nullptr);
    const auto slide = [this] {
        m_HandAnimator->PlayIdleDown();
        Move(Tweens::Move(GetTransform(), m_Destination, m_Duration).SetEase(Ease::InOutQuad),
             {this, &HandHint::LiftFinger});
    };
    m_HandAnimator->PlayFingerDown({this, slide});
}

void HandHint::PlaySinglePoint(Vector3 position) {
    // Passes on the callback still pending, so a hint cut short by this one has its onDone called
    // after the point fades out; the other play methods replace it uncalled.
    Begin(position, position, m_OnFadeOutDone);
    FadeIn({this, [this] { m_HandAnimator->PlaySinglePoint({this, &HandHint::FadeOut}); }});
}

void HandHint::PlayLoopingPoint(Vector3 position, float duration, Action<> onDone) {
    Begin(position, position, std::move(onDone));
    FadeIn({m_HandAnimator, &HandHintAnimator::PlayLoopingPoint});
    // Runs from now, so the fade-in counts: of a duration of 2, the first 0.15 goes on FADE_TIME.
    // Zero or less starts no timer.
    if (duration > 0.0f) m_Timer.Start(duration);
}

void HandHint::PlayEmphasis(Vector3 position, float duration, Action<> onDone) {
    m_Duration = duration;
    Begin(position, position, std::move(onDone));
    GetTransform()->SetEulerAngles(EMPHASIS_ROTATION);
    // Alternates between the two offsets: for a spot at x = 500 the points lie at 400, 300, 400,
    // 300 and 400.
    for (size_t i = 0; i < m_EmphasisPath.size(); ++i)
        m_EmphasisPath[i] = position + (i % 2 == 1 ? EMPHASIS_END_OFFSET : EMPHASIS_START_OFFSET);
    GetTransform()->SetPosition(m_EmphasisPath[0]);
    const auto shake = [this] {
        m_HandAnimator->PlayIdleUp();
        const std::vector<Vector3> path(m_EmphasisPath.begin() + 1, m_EmphasisPath.end());  // from point 0, where it is
        Move(Tweens::Path(GetTransform(), path, m_Duration).SetEase(Ease::Linear), {this, &HandHint::FadeOut});
    };
    FadeIn({this, shake});
}

/// Whatever was under way stops, and the hand goes to where this hint begins.
void HandHint::Begin(Vector3 origin, Vector3 destination, Action<> onDone) {
    m_Timer.Stop();
    m_Movement.Kill();
    m_Origin = origin;
    m_Destination = destination;
    m_OnFadeOutDone = std::move(onDone);
    GetTransform()->SetPosition(origin);
}

void HandHint::Move(const Tween& movement, Action<> onArrived) {
    m_Movement = movement.SetUnscaled().OnComplete(std::move(onArrived));
}

void HandHint::FadeIn(Action<> onDone) {
    m_OnFadeInDone = std::move(onDone);
    FadeTo(1.0f, Ease::InQuad, {this, &HandHint::OnFadedIn});
}

void HandHint::FadeOut() {
    FadeTo(0.0f, Ease::OutQuad, {this, &HandHint::OnFadedOut});
}

void HandHint::FadeTo(float alpha, Ease ease, Action<> onDone) {
    m_Fade.Kill();
    // Starts from the present alpha, so a fade-out that cuts a fade-in at 0.4 goes from 0.4 to 0
    // without a jump, still over the full FADE_TIME.
    m_Fade = Tweens::Value(m_CurrentSpriteAlpha, alpha, FADE_TIME, {this, &HandHint::SetAlpha});
    m_Fade.SetEase(ease).SetUnscaled().OnComplete(std::move(onDone));
}

void HandHint::LiftFinger() {
    FadeOut();
    m_HandAnimator->PlayFingerUp(nullptr);
}

void HandHint::OnFadedIn() {
    // Emptied before the call, so the action runs once and one stored during the call is kept.
    std::exchange(m_OnFadeInDone, nullptr)();
}

void HandHint::OnFadedOut() {
    std::exchange(m_OnFadeOutDone, nullptr)();
    GetTransform()->SetRotation(m_DefaultRotation);
    // After an emphasis this is the spot itself, not the shifted point where the shake ended.
    GetTransform()->SetPosition(m_Destination);
    m_HandAnimator->PlayIdleUp();
}

void HandHint::SetAlpha(float alpha) {
    m_CurrentSpriteAlpha = alpha;
    for (const Ref<TavixSprite>& sprite : m_Sprites) sprite->SetAlpha(alpha);
}

}  // namespace TavixStudios::Velkar::Hints
