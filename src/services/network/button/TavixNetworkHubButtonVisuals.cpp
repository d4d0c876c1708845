/*
 * Runs the hub button's motion and picks the moments when its icon may change. The panel wraps the
 * slide and reports its stages to the button as a status and a visibility flag. The effects
 * animate clips, material values or scale, and their icon changes go through ChangeIcon, which
 * asks the virtual CanSwitchIcon before it sets SWITCH_ICON. Timed steps follow the manager's
 * choice of real or game time. Apart from these, one component offsets the button's container by
 * half the button's size, and a resampler draws an image at a new size.
 */
#include "services/network/button/TavixNetworkHubButtonVisuals.h"

#include <cmath>

#include "core/logging/Detavix.h"
#include "engine/animation/clips/ClipPlayer.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Exceptions.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "services/network/button/TavixNetworkHubButton.h"

namespace TavixStudios::TavixNetwork {

using Status = eTavixNetworkHubButtonStatus;

ENGINE_CLASS(TavixNetworkHubButtonUIPanel, UIPanel);
ENGINE_CLASS(TavixNetworkHubButtonUIEffect, Engine::Component);
ENGINE_CLASS(TavixNetworkHubButtonUIBlurbBalloon, TavixNetworkHubButtonUIEffect);
ENGINE_CLASS(TavixNetworkHubButtonUIBlurbWave, TavixNetworkHubButtonUIEffect);
ENGINE_CLASS(TavixNetworkHubButtonUIShine, TavixNetworkHubButtonUIEffect);
ENGINE_CLASS(TavixNetworkHubButtonUISparkle, TavixNetworkHubButtonUIEffect);
ENGINE_CLASS(TavixNetworkHubButtonUISpinner, TavixNetworkHubButtonUIEffect);
ENGINE_CLASS(TavixNetworkHubButtonUIPunchScale, TavixNetworkHubButtonUISpinner);
ENGINE_CLASS(TavixNetworkHubButtonUIAnchorScale, ScaleByDeviceScreenSize);

template <class T>
Engine::Ref<T> GetComponentInObject(const Engine::Ref<Engine::GameObject>& object) {
    // A null object gives a null component, so both failures end in the same log entry and callers
    // must still test the result.
    const Engine::Ref<T> component = object ? object->GetComponent<T>() : nullptr;
    if (!component) Detavix::LogException("Cannot find component");
    return component;
}

// ---- The slide

void TavixNetworkHubButtonUIPanel::Describe(Engine::Fields<TavixNetworkHubButtonUIPanel>& fields) {
    UIPanel::Describe(reinterpret_cast<Engine::Fields<UIPanel>&>(fields));
    fields.Optional("m_CustomSlideAxis", &TavixNetworkHubButtonUIPanel::m_CustomSlideAxis);
    fields.Required("m_TavixNetworkHubButton", &TavixNetworkHubButtonUIPanel::m_TavixNetworkHubButton);
}

// The button counts as not visible for the whole slide in. InterpolationCompleteDelegate turns
// visibility on once the slide has ended.
void TavixNetworkHubButtonUIPanel::Show(bool playSFX, bool canPause, bool useUnscaledTime) {
    UIPanel::Show(playSFX, canPause, useUnscaledTime);
    if (!m_TavixNetworkHubButton) return;
    m_TavixNetworkHubButton->SetCurrentStatus(Status::SLIDING_IN);
    m_TavixNetworkHubButton->SetIsVisible(false);
}

void TavixNetworkHubButtonUIPanel::Hide(bool playSFX, bool canPause, bool useUnscaledTime) {
    UIPanel::Hide(playSFX, canPause, useUnscaledTime);
    if (m_TavixNetworkHubButton) m_TavixNetworkHubButton->SetCurrentStatus(Status::SLIDING_OUT);
}

// Sets the final status here instead of passing through SLIDING_OUT and waiting for the end of a
// slide.
void TavixNetworkHubButtonUIPanel::HideImmediate(bool stopAnimation) {
    UIPanel::HideImmediate(stopAnimation);
    if (m_TavixNetworkHubButton) m_TavixNetworkHubButton->SetCurrentStatus(Status::HIDDEN);
}

// One callback ends both directions, so IsHidden tells them apart: after Show it is false, which
// gives DISPLAYED and visible; after Hide it is true, which gives HIDDEN and not visible.
void TavixNetworkHubButtonUIPanel::InterpolationCompleteDelegate(Engine::Ref<Engine::GameObject> animatedObject) {
    UIPanel::InterpolationCompleteDelegate(animatedObject);
    if (!m_TavixNetworkHubButton) return;
    m_TavixNetworkHubButton->SetCurrentStatus(IsHidden() ? Status::HIDDEN : Status::DISPLAYED);
    m_TavixNetworkHubButton->SetIsVisible(!IsHidden());
}

// ---- Effects

void TavixNetworkHubButtonUIEffect::Describe(Engine::Fields<TavixNetworkHubButtonUIEffect>& fields) {
    fields.Optional("m_EaseType", &TavixNetworkHubButtonUIEffect::m_EaseType);
    fields.Optional("m_CanPause", &TavixNetworkHubButtonUIEffect::m_CanPause);
}

// The button must sit on the same object as the effect. If it is missing, the error is logged once
// here and ChangeIcon then does nothing.
void TavixNetworkHubButtonUIEffect::Awake() {
    m_TavixNetworkHubButton = GetComponentInObject<TavixNetworkHubButton>(GetGameObject());
}

void TavixNetworkHubButtonUIEffect::OnDestroy() {
    KillTween();
}

// Also called by effects that never start a tween. The handle is cleared so that a later call does
// not reach the tween already killed.
void TavixNetworkHubButtonUIEffect::KillTween() {
    m_CurrentTween.Kill();
    m_CurrentTween = {};
}

void TavixNetworkHubButtonUIEffect::StopEffect(bool stopAnimation) {
    if (stopAnimation) KillTween();
}

// Effects that animate frame by frame call this on each pass and leave it to CanSwitchIcon to pick
// the right one. CanSwitchIcon is asked first, even without a button, which matters where the
// answer changes state, as in the spinner.
void TavixNetworkHubButtonUIEffect::ChangeIcon() {
    if (CanSwitchIcon() && m_TavixNetworkHubButton) m_TavixNetworkHubButton->SetCurrentStatus(Status::SWITCH_ICON);
}

// Without a manager the effects run on game time. The null test comes first, so Instance is not
// called when there is none.
bool TavixNetworkHubButtonUIEffect::UsesUnscaledTime() {
    return !TavixNetworkHubButtonManager::IsInstanceNull() &&
           TavixNetworkHubButtonManager::Instance()->UseUnscaledTime();
}

float TavixNetworkHubButtonUIEffect::DeltaTime() const {
    return UsesUnscaledTime() ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
}

// Sequences read the clock choice once at their start and pass it to each wait, so one run does
// not mix real and game time if the manager's setting changes midway.
Engine::Routine TavixNetworkHubButtonUIEffect::WaitForSeconds(float duration, bool isRealtime) {
    if (isRealtime)
        co_await Engine::WaitForRealSeconds(duration);
    else
        co_await Engine::WaitForSeconds(duration);
}

// Blurb balloon

void TavixNetworkHubButtonUIBlurbBalloon::Describe(Engine::Fields<TavixNetworkHubButtonUIBlurbBalloon>& fields) {
    TavixNetworkHubButtonUIEffect::Describe(reinterpret_cast<Engine::Fields<TavixNetworkHubButtonUIEffect>&>(fields));
    fields.Required("m_Animation", &TavixNetworkHubButtonUIBlurbBalloon::m_Animation);
}

void TavixNetworkHubButtonUIBlurbBalloon::Awake() {
    TavixNetworkHubButtonUIEffect::Awake();
    // The clip player is put on the same clock as the waits below, since those waits are measured
    // against clip lengths. The choice is made once, at Awake.
    if (m_Animation) m_Animation->SetUnscaled(UsesUnscaledTime());
}

// Replaces the base version, so it kills the tween itself. The routines go too, because they use
// this component's members after each wait.
void TavixNetworkHubButtonUIBlurbBalloon::OnDestroy() {
    KillTween();
    StopSequences();
}

void TavixNetworkHubButtonUIBlurbBalloon::StopSequences() {
    m_Intro.Stop();
    m_Change.Stop();
}

void TavixNetworkHubButtonUIBlurbBalloon::PlaySlideEffect() {
    m_Intro = StartRoutine(Intro());
}

// The two waits add up: if "In" lasts 0.5 s, "Idle_01" starts at 1.25 s, which is 0.75 s after
// "In" has ended. If "Idle_01" lasts 1 s, "Idle_02" follows at 2.25 s.
Engine::Routine TavixNetworkHubButtonUIBlurbBalloon::Intro() {
    const bool realtime = UsesUnscaledTime();
    const float in = m_Animation->PlayTime("In");
    m_Animation->Play("In");
    co_await WaitForSeconds(0.75f, realtime);
    co_await WaitForSeconds(in, realtime);
    m_Animation->Play("Idle_01");
    co_await WaitForSeconds(m_Animation->PlayTime("Idle_01"), realtime);
    m_Animation->Play("Idle_02");
}

void TavixNetworkHubButtonUIBlurbBalloon::StartEffect() {
    // Intro and Change drive the same clip player, so an intro still under way is dropped before
    // the change begins. Otherwise its later Play calls would cut into the new sequence.
    StopSequences();
    m_Change = StartRoutine(Change());
}

Engine::Routine TavixNetworkHubButtonUIBlurbBalloon::Change() {
    const bool realtime = UsesUnscaledTime();
    co_await WaitForSeconds(2.0f, realtime);
    // This class keeps the base CanSwitchIcon, which returns true, so the timing of the swap rests
    // on the 2 s wait alone.
    ChangeIcon();
    m_Animation->Play("Idle_01");
    co_await WaitForSeconds(m_Animation->PlayTime("Idle_01"), realtime);
    m_Animation->Play("Idle_02");
    co_await WaitForSeconds(m_Animation->PlayTime("Idle_02"), realtime);
}

// False lets the balloon leave with its "Out" clip; true halts the clip where it is.
void TavixNetworkHubButtonUIBlurbBalloon::StopEffect(bool stopAnimation) {
    if (!stopAnimation) {
        m_Animation->Play("Out");
        return;
    }
    KillTween();
    m_Animation->Stop();
}

// Blurb wave

void TavixNetworkHubButtonUIBlurbWave::Describe(Engine::Fields<TavixNetworkHubButtonUIBlurbWave>& fields) {
    TavixNetworkHubButtonUIEffect::Describe(reinterpret_cast<Engine::Fields<TavixNetworkHubButtonUIEffect>&>(fields));
    fields.Required("m_Animation", &TavixNetworkHubButtonUIBlurbWave::m_Animation);
    fields.Optional("m_IntroSparkles", &TavixNetworkHubButtonUIBlurbWave::m_IntroSparkles);
}

void TavixNetworkHubButtonUIBlurbWave::Awake() {
    TavixNetworkHubButtonUIEffect::Awake();
    if (m_Animation) m_Animation->SetUnscaled(UsesUnscaledTime());
}

void TavixNetworkHubButtonUIBlurbWave::OnDestroy() {
    KillTween();
    m_Intro.Stop();
    m_Change.Stop();
}

void TavixNetworkHubButtonUIBlurbWave::PlaySlideEffect() {
    m_Intro = StartRoutine(Intro());
}

Engine::Routine TavixNetworkHubButtonUIBlurbWave::Intro() {
    const bool realtime = UsesUnscaledTime();
    const float in = m_Animation->PlayTime("In");
    m_Animation->Play("In");
    if (m_IntroSparkles) m_IntroSparkles->Play();
    co_await WaitForSeconds(0.75f, realtime);
    // Sparkles are emitted for the first 0.75 s only. With an "In" clip of 0.5 s, "Still" then
    // starts at 1.25 s and "Idle_02" at 2.75 s.
    if (m_IntroSparkles) m_IntroSparkles->Stop();
    co_await WaitForSeconds(in, realtime);
    m_Animation->Play("Still");
    co_await WaitForSeconds(1.5f, realtime);
    m_Animation->Play("Idle_02");
}

void TavixNetworkHubButtonUIBlurbWave::StartEffect() {
    // A new call restarts the change from its first step. If the old run had not yet reached
    // ChangeIcon, its swap is dropped and the new run makes its own.
    if (m_Change.IsRunning()) m_Change.Stop();
    m_Change = StartRoutine(Change());
}

Engine::Routine TavixNetworkHubButtonUIBlurbWave::Change() {
    const bool realtime = UsesUnscaledTime();
    const float length = m_Animation->PlayTime("ChangeIcons");
    m_Animation->Play("ChangeIcons");
    co_await WaitForSeconds(0.5f, realtime);
    ChangeIcon();
    // Waits out the rest of the clip after the swap at 0.5 s: a 1.2 s clip leaves 0.7 s. A clip
    // shorter than 0.5 s would give a negative wait, so it is held at zero.
    co_await WaitForSeconds(std::max(0.0f, length - 0.5f), realtime);
    m_Animation->Play("Still");
    co_await WaitForSeconds(1.5f, realtime);
    m_Animation->Play("Idle_02");
}

void TavixNetworkHubButtonUIBlurbWave::StopEffect(bool stopAnimation) {
    if (!stopAnimation) {
        m_Animation->Play("Out");
        return;
    }
    KillTween();
    m_Animation->Stop();
    if (m_IntroSparkles) m_IntroSparkles->Stop();
}

// Shine

void TavixNetworkHubButtonUIShine::Describe(Engine::Fields<TavixNetworkHubButtonUIShine>& fields) {
    TavixNetworkHubButtonUIEffect::Describe(reinterpret_cast<Engine::Fields<TavixNetworkHubButtonUIEffect>&>(fields));
    fields.Optional("m_Renderer", &TavixNetworkHubButtonUIShine::m_Renderer);
    fields.Optional("m_ShiningTime", &TavixNetworkHubButtonUIShine::m_ShiningTime);
}

void TavixNetworkHubButtonUIShine::StartEffect() {
    // A call during a sweep is ignored, so the band of light finishes its pass. Shine must
    // therefore clear the flag on each of its ways out, or later calls would be refused.
    if (m_IsShinning) return;
    m_IsShinning = true;
    m_Routine.Stop();
    m_Routine = StartRoutine(Shine());
}

Engine::Routine TavixNetworkHubButtonUIShine::Shine() {
    const float speed = 1.0f / m_ShiningTime;
    if (!m_Renderer) {
        m_IsShinning = false;
        co_return;
    }
    float t = 0.0f;
    // Both values restart from zero so that the crossing test in CanSwitchIcon compares positions
    // from this sweep only.
    m_ShineLerp = m_PreviousLerp = 0.0f;
    // The time is tested before it is advanced, so the last pass may overshoot and the clamp holds
    // the position at 2. With a shining time of 0.5 s, t = 0.28 gives 2 * 0.56 = 1.12, where the
    // icon may change.
    while (t <= m_ShiningTime) {
        t += DeltaTime();
        m_PreviousLerp = m_ShineLerp;
        m_ShineLerp = 2.0f * std::clamp(t * speed, 0.0f, 1.0f);
        m_Renderer->GetMaterial()->SetFloat("_ShineLocation", m_ShineLerp);
        ChangeIcon();
        co_await Engine::WaitForNextFrame();
    }
    m_IsShinning = false;
}

// The icon changes while the light is between 1.1 and 1.2, just past the middle of its 0 to 2
// range. For a 0.5 s sweep that stretch lasts 25 ms. A 50 ms frame from t = 0.26 to 0.31 moves
// from 1.04 to 1.24 and misses it, so the previous position is compared as well.
bool TavixNetworkHubButtonUIShine::CanSwitchIcon() {
    if (m_ShineLerp >= 1.1f && m_ShineLerp <= 1.2f) return true;
    // A long frame can step over the whole stretch; the icons would then stop cycling.
    return m_PreviousLerp < 1.1f && m_ShineLerp > 1.2f;
}

// Sparkle

void TavixNetworkHubButtonUISparkle::Describe(Engine::Fields<TavixNetworkHubButtonUISparkle>& fields) {
    TavixNetworkHubButtonUIEffect::Describe(reinterpret_cast<Engine::Fields<TavixNetworkHubButtonUIEffect>&>(fields));
    fields.Optional("m_Renderer", &TavixNetworkHubButtonUISparkle::m_Renderer);
    fields.Optional("m_ShiningTime", &TavixNetworkHubButtonUISparkle::m_ShiningTime);
    fields.Optional("m_SparkleParticleSystem", &TavixNetworkHubButtonUISparkle::m_SparkleParticleSystem);
}

void TavixNetworkHubButtonUISparkle::StartEffect() {
    // Unlike the shine, a new call cuts off the running flash and begins again from zero.
    m_Routine.Stop();
    m_Routine = StartRoutine(Sparkle());
}

Engine::Routine TavixNetworkHubButtonUISparkle::Sparkle() {
    const float speed = 1.0f / m_ShiningTime;
    float t = 0.0f;
    while (t <= m_ShiningTime) {
        t += DeltaTime();
        m_ShineLerp = 0.7f * std::clamp(t * speed, 0.0f, 1.0f);
        if (m_Renderer) m_Renderer->GetMaterial()->SetFloat("_FlashAmount", m_ShineLerp);
        ChangeIcon();
        // Asked on each pass, but a system that is still playing is left alone, so its burst is
        // not restarted every frame.
        if (m_SparkleParticleSystem && !m_SparkleParticleSystem->IsPlaying()) m_SparkleParticleSystem->Play();
        co_await Engine::WaitForNextFrame();
    }
    // Left at its peak of 0.7, the value would keep CanSwitchIcon true between flashes.
    m_ShineLerp = 0.0f;
    if (m_Renderer) m_Renderer->GetMaterial()->SetFloat("_FlashAmount", 0.0f);
}

// Covers the last seventh of the rise, from about 0.43 s on for a 0.5 s flash. The final pass is
// clamped to the 0.7 peak, so even long frames end inside the range and no crossing test is
// needed.
bool TavixNetworkHubButtonUISparkle::CanSwitchIcon() {
    return m_ShineLerp >= 0.6f && m_ShineLerp <= 0.7f;
}

// Spinner and punch

void TavixNetworkHubButtonUISpinner::Describe(Engine::Fields<TavixNetworkHubButtonUISpinner>& fields) {
    TavixNetworkHubButtonUIEffect::Describe(reinterpret_cast<Engine::Fields<TavixNetworkHubButtonUIEffect>&>(fields));
    fields.Optional("m_SpinScaleThreshold", &TavixNetworkHubButtonUISpinner::m_SpinScaleThreshold);
    fields.Optional("m_Duration", &TavixNetworkHubButtonUISpinner::m_Duration);
}

void TavixNetworkHubButtonUISpinner::Start() {
    // This is the size every later squeeze returns to, so it is read before an effect has changed
    // the scale.
    m_OriginalScale = GetTransform()->LocalScale();
}

// Each leg of an effect replaces m_CurrentTween, so KillTween reaches the leg now running. The
// last leg passes null because nothing follows it.
void TavixNetworkHubButtonUISpinner::TweenScale(Engine::Vector3 target, Engine::Action<> completed) {
    m_CurrentTween =
        Engine::Tweens::Scale(GetTransform(), target, m_Duration).SetEase(m_EaseType).SetUnscaled(UsesUnscaledTime());
    if (completed) m_CurrentTween.OnComplete(std::move(completed));
}

void TavixNetworkHubButtonUISpinner::StartEffect() {
    // Only x shrinks: with the default threshold, a scale of (1, 1, 1) goes to (0.15, 1, 1). Out
    // and back take m_Duration each, 0.2 s in total by default.
    m_TragetScale = {m_SpinScaleThreshold, m_OriginalScale.y, m_OriginalScale.z};
    m_IsSpinning = true;
    TweenScale(m_TragetScale, {this, [this] {
                                   // The swap comes before the return tween, while x is still at
                                   // the threshold that CanSwitchIcon checks.
                                   ChangeIcon();
                                   TweenScale(m_OriginalScale, nullptr);
                               }});
}

// Stops at once whatever the flag says. A killed tween leaves the button partly squeezed, so the
// original scale is put back by hand.
void TavixNetworkHubButtonUISpinner::StopEffect(bool) {
    KillTween();
    GetTransform()->SetLocalScale(m_OriginalScale);
    m_IsSpinning = false;
}

// Says yes once per StartEffect, because a yes clears m_IsSpinning; an extra query at the narrow
// point would use it up. The small margin absorbs rounding at the tween's end: with a threshold of
// 0.15, 0.15005 passes and 0.152 does not.
bool TavixNetworkHubButtonUISpinner::CanSwitchIcon() {
    if (GetTransform()->LocalScale().x > m_SpinScaleThreshold + 1e-4f || !m_IsSpinning) return false;
    m_IsSpinning = false;
    return true;
}

void TavixNetworkHubButtonUIPunchScale::Describe(Engine::Fields<TavixNetworkHubButtonUIPunchScale>& fields) {
    TavixNetworkHubButtonUISpinner::Describe(reinterpret_cast<Engine::Fields<TavixNetworkHubButtonUISpinner>&>(fields));
    fields.Optional("m_MaxScaleUp", &TavixNetworkHubButtonUIPunchScale::m_MaxScaleUp);
    fields.Optional("m_MaxScaleUpDuration", &TavixNetworkHubButtonUIPunchScale::m_MaxScaleUpDuration);
}

// Shrinks all three axes, then grows past the original and returns: by default 1 to 0.15, to 1.3,
// to 1. Each of the three legs lasts m_Duration.
void TavixNetworkHubButtonUIPunchScale::StartEffect() {
    m_TragetScale = Engine::Vector3(m_SpinScaleThreshold);
    m_IsSpinning = true;
    TweenScale(m_TragetScale, {this, [this] {
                                   TweenScale(m_OriginalScale + Engine::Vector3(m_MaxScaleUp),
                                              {this, [this] { TweenScale(m_OriginalScale, nullptr); }});
                                   // CanSwitchIcon reads the live scale, so this must run while
                                   // the transform is still at the shrunken size, before the
                                   // growing tween has moved it.
                                   ChangeIcon();
                               }});
}

// ---- Anchor

void TavixNetworkHubButtonUIAnchorScale::Describe(Engine::Fields<TavixNetworkHubButtonUIAnchorScale>& fields) {
    ScaleByDeviceScreenSize::Describe(reinterpret_cast<Engine::Fields<ScaleByDeviceScreenSize>&>(fields));
    fields.Optional("m_ScreenPosition", &TavixNetworkHubButtonUIAnchorScale::m_ScreenPosition);
    fields.Optional("m_TavixNetworkHubButtonContainer",
                    &TavixNetworkHubButtonUIAnchorScale::m_TavixNetworkHubButtonContainer);
    fields.Optional("m_TavixNetworkHubButtonTransform",
                    &TavixNetworkHubButtonUIAnchorScale::m_TavixNetworkHubButtonTransform);
}

void TavixNetworkHubButtonUIAnchorScale::UpdateScale() {
    if (!m_TavixNetworkHubButtonContainer || !m_TavixNetworkHubButtonTransform) {
        Detavix::LogError(
            "TavixNetworkHubButton button and/or the container have not been set. Check the prefab and make sure "
            "they're set in the Editor.");
    } else {
        // Clears the earlier offset before the button's world z is read below, so repeated calls
        // do not build on the last result.
        m_TavixNetworkHubButtonContainer->SetLocalPosition({0.0f, 0.0f, 0.0f});
        const Engine::Vector3 scale = m_TavixNetworkHubButtonTransform->LocalScale();
        const float hx = HALF * scale.x;
        const float hy = HALF * scale.y;
        float x = 0.0f, y = 0.0f;
        // Moves the container inward by half the button's scale, with y pointing up. A scale of
        // (2, 1) gives (1, -0.5) for TOP_LEFT and (-1, 0) for RIGHT_EDGE; an edge leaves the other
        // axis at zero.
        switch (m_ScreenPosition) {
            case eScreenPosition::TOP_LEFT: x = hx, y = -hy; break;
            case eScreenPosition::TOP_RIGHT: x = -hx, y = -hy; break;
            case eScreenPosition::BOTTOM_RIGHT: x = -hx, y = hy; break;
            case eScreenPosition::BOTTOM_LEFT: x = hx, y = hy; break;
            case eScreenPosition::RIGHT_EDGE: x = -hx; break;
            case eScreenPosition::LEFT_EDGE: x = hx; break;
            case eScreenPosition::TOP_EDGE: y = -hy; break;
            case eScreenPosition::BOTTOM_EDGE: y = hy; break;
        }
        m_TavixNetworkHubButtonContainer->SetLocalPosition({x, y, m_TavixNetworkHubButtonTransform->Position().z});
    }
    // Runs even when the references above are missing, but only if there is screen size data to
    // scale by.
    if (!m_ScreenSizeData.empty()) ScaleByDeviceScreenSize::UpdateScale();
}

// ---- Texture resize

namespace Textures {

Engine::Image BicubicTexture2DProcessor::Process(const Engine::Image* texture) {
    if (!texture) throw Engine::ArgumentNull("texture");
    return SampleBicubic(texture, m_Size);
}

Engine::Image BicubicTexture2DProcessor::SampleBicubic(const Engine::Image* texture, Engine::Vector2 size) {
    if (!texture) throw Engine::ArgumentNull("texture");
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    Engine::Image result(std::max(0, width), std::max(0, height));
    // Sizes are cut to whole pixels, so 0.9 becomes 0 and yields an empty image. An empty source
    // yields an image of the requested size with no pixels written.
    if (width <= 0 || height <= 0 || texture->IsEmpty()) return result;
    // Computes Catmull-Rom weights for four neighbours along one axis and folds them into two
    // bilinear reads. A read placed between two neighbours in the ratio of their weights returns
    // both at once, so four reads stand for sixteen. For f = 0.5 the weights are -0.0625, 0.5625,
    // 0.5625 and -0.0625, so s0 and s1 are 0.5 and the reads fall at c + 0.125 and c + 0.875.
    const auto weights = [](float f, float c, float sizeOnAxis, float& s0, float& s1, float& t0, float& t1) {
        const float f2 = f * f, f3 = f2 * f;
        const float w0 = f2 - 0.5f * (f3 + f);
        const float w1 = 1.5f * f3 - 2.5f * f2 + 1.0f;
        const float w3 = 0.5f * (f3 - f2);
        // Taken as the remainder so that the four weights sum to one and brightness is kept.
        const float w2 = 1.0f - w0 - w1 - w3;
        s0 = w0 + w1;
        s1 = w2 + w3;
        t0 = (c - 1.0f + w1 / s0) / sizeOnAxis;
        t1 = (c + 1.0f + w3 / s1) / sizeOnAxis;
    };
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const float px = static_cast<float>(i) / static_cast<float>(width) * size.x;
            const float py = static_cast<float>(j) / static_cast<float>(height) * size.y;
            // The centre of the pixel at or before the sample point. With whole sizes px is about
            // i, so the fraction passed on is about 0.5.
            const float cx = std::floor(px - 0.5f) + 0.5f, cy = std::floor(py - 0.5f) + 0.5f;
            float s0x, s1x, t0x, t1x, s0y, s1y, t0y, t1y;
            weights(px - cx, cx, size.x, s0x, s1x, t0x, t1x);
            weights(py - cy, cy, size.y, s0y, s1y, t0y, t1y);
            const float a = s0x * s0y, b = s1x * s0y, c = s0x * s1y, d = s1x * s1y;
            const Engine::Color bicubic =
                texture->GetPixelBilinear(t0x, t0y) * a + texture->GetPixelBilinear(t1x, t0y) * b +
                texture->GetPixelBilinear(t0x, t1y) * c + texture->GetPixelBilinear(t1x, t1y) * d;
            // The nearest source pixel, read from rows of the source's width.
            const int sx = static_cast<int>(static_cast<float>(i) / static_cast<float>(width) * texture->Width());
            // The fraction j / height stays below one, which keeps the row inside the source. Row
            // 5 of 8 over a source 4 high gives 2.5, so row 2.
            const int sy = static_cast<int>(static_cast<float>(j) / static_cast<float>(height) * texture->Height());
            const Engine::Color nearest = Engine::Color(texture->GetPixel(sx, sy)) * (a + b + c + d);
            // An even mix of both samples: the nearest pixel keeps edges crisp, the bicubic one
            // smooths them.
            result.SetPixel(i, j, Engine::Color32::From(Engine::Color::Lerp(nearest, bicubic, 0.5f)));
        }
    }
    return result;
}

}  // namespace Textures

// The template's body is in this source file, so other sources depend on this instantiation to
// link. Using another component type elsewhere needs a line of its own here.
template Engine::Ref<TavixNetworkHubButton> GetComponentInObject<TavixNetworkHubButton>(
    const Engine::Ref<Engine::GameObject>&);

}  // namespace TavixStudios::TavixNetwork
