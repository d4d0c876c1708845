/*
 * Slides an object between a shown place and a hidden one that lies a fixed difference away. The
 * shown place is recorded once, and showing or hiding makes sure of that first, so both may be
 * called before Start. Slides go through Animate, which ends the running one before it begins
 * another or places the object at once.
 */
#include "ui/widgets/buttons/UIPanel.h"

#include "engine/audio/AudioClip.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

ENGINE_CLASS(UIPanel, Observer);

void UIPanel::Describe(Fields<UIPanel>& fields) {
    fields.Optional("m_HiddenPositionDiff", &UIPanel::m_HiddenPositionDiff);
    fields.Optional("m_AnimationDuration", &UIPanel::m_AnimationDuration);
    fields.Optional("m_IsLocal", &UIPanel::m_IsLocal);
    fields.Optional(HIDE_ON_START, &UIPanel::m_HideOnStart);
    fields.Optional(HIDDEN_AT_START, &UIPanel::m_HiddenAtStart);
    fields.Optional("m_SFXShow", &UIPanel::m_SFXShow);
    fields.Optional("m_SFXHide", &UIPanel::m_SFXHide);
    fields.Optional("m_EaseType", &UIPanel::m_EaseType);
}

void UIPanel::Start() {
    Observer::Start();
    Initialize();
}

void UIPanel::Initialize() {
    // The flag is set before the work below, so the Hide call there, which asks for Initialize
    // again, returns here at once.
    if (std::exchange(m_IsInitialized, true)) return;

    m_DisplayedPosition = m_IsLocal ? GetTransform()->LocalPosition() : GetTransform()->Position();
    if (m_HiddenAtStart) {
        // The present place is the hidden one, so the difference is taken off: at y -300 with a
        // difference of -400, the shown y is 100, and hiding leads back to -300.
        m_DisplayedPosition -= m_HiddenPositionDiff;
        m_IsHidden = true;
    } else if (m_HideOnStart) {
        Hide(0.0f, false, true, false);
    }
}

void UIPanel::Toggle(bool display) {
    Initialize();
    if (display) {
        Show();
    } else {
        Hide();
    }
}

void UIPanel::Show(bool playSFX, bool canPause, bool useUnscaledTime) {
    Initialize();
    if (playSFX && m_SFXShow) AudioManager::Instance()->PlaySFX(m_SFXShow);
    // Set before Animate, so that a completion call made while the old slide is being stopped
    // reports the new state.
    m_IsHidden = false;
    Animate(m_DisplayedPosition, m_AnimationDuration, canPause, useUnscaledTime);
}

void UIPanel::Hide(bool playSFX, bool canPause, bool useUnscaledTime) {
    Hide(m_AnimationDuration, playSFX, canPause, useUnscaledTime);
}

void UIPanel::Hide(float duration, bool playSFX, bool canPause, bool useUnscaledTime) {
    Initialize();
    if (playSFX && m_SFXHide && !AudioManager::IsInstanceNull()) AudioManager::Instance()->PlaySFX(m_SFXHide);
    m_IsHidden = true;
    Animate(m_DisplayedPosition + m_HiddenPositionDiff, duration, canPause, useUnscaledTime);
}

void UIPanel::HideImmediate(bool stopAnimation) {
    Initialize();
    if (stopAnimation) StopAnimation();
    Place(m_DisplayedPosition + m_HiddenPositionDiff);
    m_IsHidden = true;
}

void UIPanel::Animate(Vector3 target, float duration, bool canPause, bool useUnscaledTime) {
    StopAnimation();
    if (duration <= 0.0f) return Place(target);

    const Ref<Transform> transform = GetTransform();
    // The present angles and scale are given as targets, so only the position changes.
    m_CurrentAnimation = InterpolationAnimation::InterpolateObject(
        GetGameObject(), target, m_IsLocal ? transform->LocalEulerAngles() : transform->EulerAngles(),
        transform->LocalScale(), duration, m_EaseType, {this, &UIPanel::InterpolationCompleteDelegate}, canPause,
        useUnscaledTime);
    m_CurrentAnimation->_IsLocal = m_IsLocal;
    m_CurrentAnimation->StartAnimation();
}

void UIPanel::StopAnimation() {
    // The member is emptied before the stop, so code that runs during it no longer finds the old
    // slide there.
    if (const auto animation = std::exchange(m_CurrentAnimation, nullptr)) animation->StopAnimation(true);
}

void UIPanel::Place(Vector3 position) {
    if (m_IsLocal) {
        GetTransform()->SetLocalPosition(position);
    } else {
        GetTransform()->SetPosition(position);
    }
}

void UIPanel::InterpolationCompleteDelegate(Ref<GameObject>) {
    // Cleared before listeners run; the other way round, a slide started by a listener would lose
    // its reference.
    m_CurrentAnimation = nullptr;
    PanelAnimationComplete(m_IsHidden);
}
