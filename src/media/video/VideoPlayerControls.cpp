/*
 * Turns taps on the video overlay into skip, pause and resume events, and fades the controls in
 * and out. Buttons and the slider wrap toolkit widgets and pass their events on;
 * VideoPlayerControls listens to the three buttons while enabled. Show fades in what is allowed
 * and starts the hide timer, whose end calls Hide; a second timer can delay Show. Both timers
 * depend on Update being called. Visibility and the paused state are kept here, apart from the
 * player.
 */
#include "media/video/VideoPlayerControls.h"

#include "engine/canvas/CanvasImage.h"
#include "engine/scene/GameObject.h"

using namespace Engine;

namespace TavixStudios::Videos::UI {

ENGINE_CLASS(VideoPlayerControl, Component);
ENGINE_CLASS(VideoPlayerButton, VideoPlayerControl);
ENGINE_CLASS(VideoPlayerSlider, VideoPlayerControl);
ENGINE_CLASS(VideoPlayerControls, Component);

void VideoPlayerControl::Describe(Fields<VideoPlayerControl>& fields) {
    fields.Optional("m_GraphicFader", &VideoPlayerControl::m_GraphicFader);
}

void VideoPlayerControl::SetEnabled(bool isEnabled) {
    if (!m_GraphicFader) return;
    if (isEnabled) {
        m_GraphicFader->FadeIn();
    } else {
        m_GraphicFader->FadeOut();
    }
}

void VideoPlayerButton::Describe(Fields<VideoPlayerButton>& fields) {
    fields.Optional("m_Button", &VideoPlayerButton::m_Button);
}

// Listens to the widget only while enabled; OnDisable removes the same handler, so the two must
// stay in step.
void VideoPlayerButton::OnEnable() {
    if (m_Button) m_Button->Released.Add(this, &VideoPlayerButton::OnReleased);
}

void VideoPlayerButton::OnDisable() {
    if (m_Button) m_Button->Released.Remove(this, &VideoPlayerButton::OnReleased);
}

void VideoPlayerButton::SetIdleSprite(Ref<Sprite> sprite) {
    // A null sprite keeps the present picture, so a video without sprites of its own shows the
    // button's default.
    if (!m_Button || !sprite) return;
    if (const Ref<CanvasImage> image = m_Button->TargetGraphic().As<CanvasImage>()) image->SetSprite(sprite);
}

void VideoPlayerButton::SetPressedSprite(Ref<Sprite> sprite) {
    if (!m_Button) return;
    // The state is changed as a local copy and written back whole, which keeps the sprites for the
    // other button states.
    SpriteState state = m_Button->Sprites();
    if (sprite) state.pressedSprite = sprite;
    m_Button->SetSprites(state);
}

void VideoPlayerSlider::Describe(Fields<VideoPlayerSlider>& fields) {
    fields.Optional("m_Slider", &VideoPlayerSlider::m_Slider);
}

void VideoPlayerSlider::OnEnable() {
    if (!m_Slider) return;
    m_Slider->ValueUpdated.Add(this, &VideoPlayerSlider::OnValueChanged);
    m_Slider->DragEnded.Add(this, &VideoPlayerSlider::OnDragEnded);
    m_Slider->DragStarted.Add(this, &VideoPlayerSlider::OnDragStarted);
}

void VideoPlayerSlider::OnDisable() {
    if (!m_Slider) return;
    m_Slider->ValueUpdated.Remove(this, &VideoPlayerSlider::OnValueChanged);
    m_Slider->DragEnded.Remove(this, &VideoPlayerSlider::OnDragEnded);
    m_Slider->DragStarted.Remove(this, &VideoPlayerSlider::OnDragStarted);
}

float VideoPlayerSlider::Value() const {
    // 0 stands in for a missing slider, the same as a slider at its start.
    return m_Slider ? m_Slider->Value() : 0.0f;
}

void VideoPlayerSlider::SetValue(float value) {
    if (m_Slider) m_Slider->SetValue(value);
}

void VideoPlayerSlider::SetHandleSprite(Ref<Sprite> sprite) {
    // Unlike the button setters, the slider setters pass a null sprite on to the widget.
    if (m_Slider) m_Slider->SetHandleImage(sprite);
}

void VideoPlayerSlider::SetBackgroundSprite(Ref<Sprite> sprite) {
    if (m_Slider) m_Slider->SetBackgroundImage(sprite);
}

void VideoPlayerSlider::SetFillSprite(Ref<Sprite> sprite) {
    if (m_Slider) m_Slider->SetFillImage(sprite);
}

void VideoPlayerControls::Describe(Fields<VideoPlayerControls>& fields) {
    fields.Optional("m_FullscreenButton", &VideoPlayerControls::m_FullscreenButton);
    fields.Optional("m_SkipButton", &VideoPlayerControls::m_SkipButton);
    fields.Optional("m_PauseButton", &VideoPlayerControls::m_PauseButton);
    fields.Optional("m_VideoSlider", &VideoPlayerControls::m_VideoSlider);
    fields.Optional("m_IsFullscreenButtonEnabled", &VideoPlayerControls::m_IsFullscreenButtonEnabled);
    fields.Optional("m_IsSkipButtonEnabled", &VideoPlayerControls::m_IsSkipButtonEnabled);
    fields.Optional("m_IsPauseButtonEnabled", &VideoPlayerControls::m_IsPauseButtonEnabled);
    fields.Optional("m_IsVideoSliderEnabled", &VideoPlayerControls::m_IsVideoSliderEnabled);
    fields.Optional("m_AutoHideDelay", &VideoPlayerControls::m_AutoHideDelay);
    fields.Optional("m_PauseButtonIdleSprite", &VideoPlayerControls::m_PauseButtonIdleSprite);
    fields.Optional("m_PauseButtonPressedSprite", &VideoPlayerControls::m_PauseButtonPressedSprite);
    fields.Optional("m_PlayButtonIdleSprite", &VideoPlayerControls::m_PlayButtonIdleSprite);
    fields.Optional("m_PlayButtonPressedSprite", &VideoPlayerControls::m_PlayButtonPressedSprite);
}

VideoPlayerControls::VideoPlayerControls() = default;

// The slider is not hooked up here: whoever wants drags or value changes subscribes to it through
// VideoSlider.
void VideoPlayerControls::OnEnable() {
    RegisterButtonAction(m_FullscreenButton, &VideoPlayerControls::OnFullscreenButtonPressed);
    RegisterButtonAction(m_SkipButton, &VideoPlayerControls::OnSkipButtonPressed);
    RegisterButtonAction(m_PauseButton, &VideoPlayerControls::OnPauseButtonPressed);
}

void VideoPlayerControls::OnDisable() {
    UnregisterButtonAction(m_FullscreenButton, &VideoPlayerControls::OnFullscreenButtonPressed);
    UnregisterButtonAction(m_SkipButton, &VideoPlayerControls::OnSkipButtonPressed);
    UnregisterButtonAction(m_PauseButton, &VideoPlayerControls::OnPauseButtonPressed);
}

void VideoPlayerControls::RegisterButtonAction(Ref<VideoPlayerButton> button, ButtonAction action) {
    if (button) button->Released.Add(this, action);
}

void VideoPlayerControls::UnregisterButtonAction(Ref<VideoPlayerButton> button, ButtonAction action) {
    if (button) button->Released.Remove(this, action);
}

// The two timers are advanced here, so neither the delayed Show nor the automatic Hide comes
// without this call.
void VideoPlayerControls::Update() {
    m_HideDelayTimer.Update();
    m_ShowDelayTimer.Update();
}

void VideoPlayerControls::SetSkipButtonIdleSprite(Ref<Sprite> sprite) {
    if (m_SkipButton) m_SkipButton->SetIdleSprite(sprite);
}

void VideoPlayerControls::SetSkipButtonPressedSprite(Ref<Sprite> sprite) {
    if (m_SkipButton) m_SkipButton->SetPressedSprite(sprite);
}

void VideoPlayerControls::SetPauseButtonIdleSprite(Ref<Sprite> sprite) {
    // Kept as well as applied, because the button swaps to the play sprites on pause and needs
    // this one again on resume.
    m_PauseButtonIdleSprite = sprite;
    if (m_PauseButton) m_PauseButton->SetIdleSprite(sprite);
}

void VideoPlayerControls::SetPauseButtonPressedSprite(Ref<Sprite> sprite) {
    m_PauseButtonPressedSprite = sprite;
    if (m_PauseButton) m_PauseButton->SetPressedSprite(sprite);
}

void VideoPlayerControls::SetSliderHandledSprite(Ref<Sprite> sprite) {
    if (m_VideoSlider) m_VideoSlider->SetHandleSprite(sprite);
}

void VideoPlayerControls::SetSliderBackgroundSprite(Ref<Sprite> sprite) {
    if (m_VideoSlider) m_VideoSlider->SetBackgroundSprite(sprite);
}

void VideoPlayerControls::SetSliderFillSprite(Ref<Sprite> sprite) {
    if (m_VideoSlider) m_VideoSlider->SetFillSprite(sprite);
}

void VideoPlayerControls::SetSliderRatio(float ratio) {
    if (m_VideoSlider) m_VideoSlider->SetValue(ratio);
}

// Takes any control, the slider included, and ignores one that is not set.
void VideoPlayerControls::SetButtonActive(Ref<VideoPlayerControl> control, bool isActive) {
    if (control) control->SetEnabled(isActive);
}

void VideoPlayerControls::Show() {
    m_AreControlsVisible = true;
    // A control that is switched off gets false and fades out, so a change to the flags takes
    // effect at the next Show. The full-screen button is left out, since it has to catch taps
    // while the others are hidden.
    SetButtonActive(m_SkipButton, m_IsSkipButtonEnabled);
    SetButtonActive(m_PauseButton, m_IsPauseButtonEnabled);
    SetButtonActive(m_VideoSlider, m_IsVideoSliderEnabled);
    if (m_AutoHideDelay > 0) {
        // Removed before being added so that repeated calls leave a single Hide handler. The timer
        // is then started with the full delay: with 3 s, controls shown at 0 s and again at 2 s
        // hide at about 5 s.
        m_HideDelayTimer.m_OnDone.Remove(this, &VideoPlayerControls::Hide);
        m_HideDelayTimer.m_OnDone.Add(this, &VideoPlayerControls::Hide);
        m_HideDelayTimer.Start(m_AutoHideDelay);
    }
}

void VideoPlayerControls::Show(float delay) {
    if (delay <= 0) {
        Show();
        return;
    }
    // The cast picks the overload without arguments, as the name Show alone is ambiguous. Removing
    // first keeps one handler, as with the hide timer.
    m_ShowDelayTimer.m_OnDone.Remove(this, static_cast<void (VideoPlayerControls::*)()>(&VideoPlayerControls::Show));
    m_ShowDelayTimer.m_OnDone.Add(this, static_cast<void (VideoPlayerControls::*)()>(&VideoPlayerControls::Show));
    m_ShowDelayTimer.Start(delay);
}

void VideoPlayerControls::Hide() {
    m_AreControlsVisible = false;
    SetButtonActive(m_SkipButton, false);
    SetButtonActive(m_PauseButton, false);
    SetButtonActive(m_VideoSlider, false);
}

void VideoPlayerControls::SetFullscreenButtonActive(bool isActive) {
    // Switches the whole object on or off instead of fading it, so when inactive it takes no taps.
    if (m_FullscreenButton) m_FullscreenButton->GetGameObject()->SetActive(isActive);
}

bool VideoPlayerControls::ShouldShowControls() const {
    // The full-screen button does not count: alone, it gives a tap nothing to reveal.
    return m_IsSkipButtonEnabled || m_IsPauseButtonEnabled || m_IsVideoSliderEnabled;
}

void VideoPlayerControls::OnFullscreenButtonPressed() {
    // The first tap on a hidden overlay only reveals the controls; a tap while they are visible
    // skips, if that is enabled. When no control is enabled there is nothing to reveal, so the
    // first tap already skips.
    if (!m_AreControlsVisible && ShouldShowControls()) {
        // A delayed Show may still be pending; stopping it keeps it from firing after this one and
        // starting the hide delay again.
        m_ShowDelayTimer.Stop();
        Show();
        return;
    }
    if (m_IsFullscreenButtonEnabled) SkipAction.Raise();
}

void VideoPlayerControls::OnPauseButtonPressed() {
    // This flag changes by taps on this button alone. A pause made elsewhere, such as on loss of
    // focus, does not alter it or the sprites.
    if (m_IsPaused) {
        if (m_PauseButton) {
            m_PauseButton->SetIdleSprite(m_PauseButtonIdleSprite);
            m_PauseButton->SetPressedSprite(m_PauseButtonPressedSprite);
        }
        ResumeAction.Raise();
    } else {
        if (m_PauseButton) {
            // While paused the same button offers play, so it takes the play sprites. If those are
            // not set, SetIdleSprite and SetPressedSprite ignore the null and the pause picture
            // stays.
            m_PauseButton->SetIdleSprite(m_PlayButtonIdleSprite);
            m_PauseButton->SetPressedSprite(m_PlayButtonPressedSprite);
        }
        PauseAction.Raise();
    }
    m_IsPaused = !m_IsPaused;
}

}  // namespace TavixStudios::Videos::UI
