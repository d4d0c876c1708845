#pragma once

#include "core/time/Timer.h"
#include "engine/render/Sprite.h"
#include "ui/flow/toolkit/CanvasUtilities.h"
#include "ui/flow/toolkit/TXUIButton.h"
#include "ui/flow/toolkit/TXUIToggle.h"

namespace TavixStudios::Videos::UI {

/// A control of the video overlay, which fades in and out through its fader.
class VideoPlayerControl : public Engine::Component {
public:
    static void Describe(Engine::Fields<VideoPlayerControl>& fields);

    /// True fades it in, false out; nothing without a fader.
    void SetEnabled(bool isEnabled);

protected:
    VideoPlayerControl() : Component(Passive{}) {}

    Engine::Ref<TavixStudios::TavixUI::Utilities::GraphicFader> m_GraphicFader;
};

/// A button of the overlay, with the sprites that the video's resource gives it.
class VideoPlayerButton final : public VideoPlayerControl {
public:
    static void Describe(Engine::Fields<VideoPlayerButton>& fields);

    void SetIdleSprite(Engine::Ref<Engine::Sprite> sprite);
    void SetPressedSprite(Engine::Ref<Engine::Sprite> sprite);

    Engine::Event<> Released;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnReleased(TavixStudios::TavixUI::ITXUIButton&) { Released.Raise(); }

    Engine::Ref<TavixStudios::TavixUI::TXUIButton> m_Button;
};

/// The seek slider, which tells of drags and of every change of its value.
class VideoPlayerSlider final : public VideoPlayerControl {
public:
    static constexpr std::string_view DEBUG_TAG = "Videos";

    static void Describe(Engine::Fields<VideoPlayerSlider>& fields);

    float Value() const;
    /// Raises ValueUpdated through the slider.
    void SetValue(float value);
    void SetHandleSprite(Engine::Ref<Engine::Sprite> sprite);
    void SetBackgroundSprite(Engine::Ref<Engine::Sprite> sprite);
    void SetFillSprite(Engine::Ref<Engine::Sprite> sprite);

    Engine::Event<> DragEnded;
    Engine::Event<> DragStarted;
    Engine::Event<float> ValueUpdated;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnValueChanged(float value) { ValueUpdated.Raise(value); }
    void OnDragEnded(Engine::PointerEventData&) { DragEnded.Raise(); }
    void OnDragStarted(Engine::PointerEventData&) { DragStarted.Raise(); }

    Engine::Ref<TavixStudios::TavixUI::TXUISlider> m_Slider;
};

/// The overlay over a playing video: skip, pause/play, a seek slider and an invisible full-screen tap. It shows the
/// controls (perhaps after a delay), hides them after a while, and turns taps into SkipAction, PauseAction and
/// ResumeAction. It knows nothing of the player.
class VideoPlayerControls final : public Engine::Component {
public:
    static void Describe(Engine::Fields<VideoPlayerControls>& fields);

    VideoPlayerControls();

    bool IsFullscreenButtonEnabled() const { return m_IsFullscreenButtonEnabled; }
    void SetIsFullscreenButtonEnabled(bool value) { m_IsFullscreenButtonEnabled = value; }
    bool IsSkipButtonEnabled() const { return m_IsSkipButtonEnabled; }
    void SetIsSkipButtonEnabled(bool value) { m_IsSkipButtonEnabled = value; }
    bool IsPauseButtonEnabled() const { return m_IsPauseButtonEnabled; }
    void SetIsPauseButtonEnabled(bool value) { m_IsPauseButtonEnabled = value; }
    bool IsVideoSliderEnabled() const { return m_IsVideoSliderEnabled; }
    void SetIsVideoSliderEnabled(bool value) { m_IsVideoSliderEnabled = value; }
    float AutoHideDelay() const { return m_AutoHideDelay; }
    /// 0 or less never hides.
    void SetAutoHideDelay(float seconds) { m_AutoHideDelay = seconds; }
    Engine::Ref<VideoPlayerSlider> VideoSlider() const { return m_VideoSlider; }
    bool AreControlsVisible() const { return m_AreControlsVisible; }

    void SetSkipButtonIdleSprite(Engine::Ref<Engine::Sprite> sprite);
    void SetSkipButtonPressedSprite(Engine::Ref<Engine::Sprite> sprite);
    void SetPauseButtonIdleSprite(Engine::Ref<Engine::Sprite> sprite);
    void SetPauseButtonPressedSprite(Engine::Ref<Engine::Sprite> sprite);
    void SetPlayButtonIdleSprite(Engine::Ref<Engine::Sprite> sprite) { m_PlayButtonIdleSprite = sprite; }
    void SetPlayButtonPressedSprite(Engine::Ref<Engine::Sprite> sprite) { m_PlayButtonPressedSprite = sprite; }
    void SetSliderHandledSprite(Engine::Ref<Engine::Sprite> sprite);
    void SetSliderBackgroundSprite(Engine::Ref<Engine::Sprite> sprite);
    void SetSliderFillSprite(Engine::Ref<Engine::Sprite> sprite);
    void SetSliderRatio(float ratio);

    void Show();
    /// A delay of 0 or less shows at once.
    void Show(float delay);
    void Hide();
    void PauseHideDelayTimer() { m_HideDelayTimer.Pause(); }
    void ResumeHideDelayTimer() { m_HideDelayTimer.Resume(); }
    void SetFullscreenButtonActive(bool isActive);

    Engine::Event<> SkipAction;
    Engine::Event<> PauseAction;
    Engine::Event<> ResumeAction;

    void OnFullscreenButtonPressed();
    void OnSkipButtonPressed() { SkipAction.Raise(); }
    void OnPauseButtonPressed();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool ShouldShowControls() const;
    static void SetButtonActive(Engine::Ref<VideoPlayerControl> control, bool isActive);
    using ButtonAction = void (VideoPlayerControls::*)();
    void RegisterButtonAction(Engine::Ref<VideoPlayerButton> button, ButtonAction action);
    void UnregisterButtonAction(Engine::Ref<VideoPlayerButton> button, ButtonAction action);

    Engine::Ref<VideoPlayerButton> m_FullscreenButton;
    Engine::Ref<VideoPlayerButton> m_SkipButton;
    Engine::Ref<VideoPlayerButton> m_PauseButton;
    Engine::Ref<VideoPlayerSlider> m_VideoSlider;
    bool m_IsFullscreenButtonEnabled = false;
    bool m_IsSkipButtonEnabled = false;
    bool m_IsPauseButtonEnabled = false;
    bool m_IsVideoSliderEnabled = false;
    float m_AutoHideDelay = 3.0f;
    Timer m_HideDelayTimer{0.0f};
    Timer m_ShowDelayTimer{0.0f};
    bool m_AreControlsVisible = false;
    bool m_IsPaused = false;
    Engine::Ref<Engine::Sprite> m_PauseButtonIdleSprite;
    Engine::Ref<Engine::Sprite> m_PauseButtonPressedSprite;
    Engine::Ref<Engine::Sprite> m_PlayButtonIdleSprite;
    Engine::Ref<Engine::Sprite> m_PlayButtonPressedSprite;
};

}  // namespace TavixStudios::Videos::UI
