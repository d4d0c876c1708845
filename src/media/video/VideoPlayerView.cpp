/*
 * Shows a video full screen and hands control back to the flow when it ends. VideoView is the
 * requesting side: on opening it asks for the player's view with a set of callbacks, and triggers
 * its follow-up action when they report completion or a skip. VideoPlayerView is the playing side:
 * it listens to the overlay and the player while enabled, attaches the caller's callbacks on
 * loading, then plays. User input goes to the player, and the view reports and closes only when
 * the player's events come back.
 */
#include "media/video/VideoPlayerView.h"

#include "core/logging/Detavix.h"
#include "engine/assets/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Transform.h"
#include "media/video/VideoPlayerControls.h"
#include "presentation/cameras/CameraManager.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;
using TavixStudios::Videos::UI::VideoPlayerControls;
using TavixStudios::Videos::VideoResources::VideoResource;

namespace TavixStudios::Videos::Views {

ENGINE_CLASS(VideoPlayerView, View);
ENGINE_CLASS(VideoView, View);

namespace {

// The sizes are compared first because std::equal gets no end for the second range and would read
// past a shorter wanted name.
bool IsNamed(const std::string& name, std::string_view wanted) {
    return name.size() == wanted.size() && std::equal(name.begin(), name.end(), wanted.begin(), [](char a, char b) {
               return std::tolower(a) == std::tolower(b);
           });
}

// An orthographic size is half the height a camera shows, so a size of 5 gives a view 10 units
// high. No camera gives 0, which FitScreenToView takes as no limit.
float ViewHeight(const Ref<Camera>& camera) {
    return camera ? 2.0f * camera->OrthographicSize() : 0.0f;
}

VideoPlayerView::Resource ResourceIn(const Value& value) {
    const auto resource = value.TryAs<VideoPlayerView::Resource>();
    return resource ? *resource : nullptr;
}

}  // namespace

void VideoPlayerViewFlow::TriggerAction(std::string_view actionKey, const Table& parameters) {
    if (actionKey.empty()) {
        Detavix::LogWarningFormat(DEBUG_TAG, "[{0}] Flow action key is null or empty.", DEBUG_TAG);
        return;
    }
    if (FlowManager::IsInstanceNull()) return;
    FlowManager::Instance()->TriggerAction(actionKey, parameters, nullptr, LoadSceneMode::Additive);
}

void VideoPlayerViewTelemetry::OnPlaybackStarted(const std::string& fileName) {
    if (IsNamed(fileName, VideoNames::TAVIX_INTRO)) LogTelemetryEvent(EventNames::TAVIX_INTRO_STARTED);
    if (IsNamed(fileName, VideoNames::GAME_INTRO)) LogTelemetryEvent(EventNames::GAME_INTRO_STARTED);
}

void VideoPlayerViewTelemetry::OnPlaybackCompleted(const std::string& fileName) {
    if (IsNamed(fileName, VideoNames::TAVIX_INTRO)) {
        LogTelemetryEvent(EventNames::TAVIX_INTRO_COMPLETED, ResultParameterValues::NOT_SKIPPED);
    }
    if (IsNamed(fileName, VideoNames::GAME_INTRO)) {
        LogTelemetryEvent(EventNames::GAME_INTRO_COMPLETED, ResultParameterValues::NOT_SKIPPED);
    }
}

// A skip is logged under the same completed event as a full playback; only the result value tells
// them apart.
void VideoPlayerViewTelemetry::OnPlaybackSkipped(const std::string& fileName) {
    if (IsNamed(fileName, VideoNames::TAVIX_INTRO)) {
        LogTelemetryEvent(EventNames::TAVIX_INTRO_COMPLETED, ResultParameterValues::SKIPPED);
    }
    if (IsNamed(fileName, VideoNames::GAME_INTRO)) {
        LogTelemetryEvent(EventNames::GAME_INTRO_COMPLETED, ResultParameterValues::SKIPPED);
    }
}

void VideoPlayerViewTelemetry::LogTelemetryEvent(std::string_view name, std::optional<std::string_view> result) {
    TelemetryParameters parameters;
    if (result) parameters["result"] = std::string(*result);
    TavixTelemetry::LogEvent(std::string(name), parameters);
}

void VideoPlayerView::Describe(Fields<VideoPlayerView>& fields) {
    fields.Optional("m_Player", &VideoPlayerView::m_Player);
    fields.Optional("m_Resource", &VideoPlayerView::m_Resource);
    fields.Optional("m_Controls", &VideoPlayerView::m_Controls);
    fields.Optional("m_Camera", &VideoPlayerView::m_Camera);
    fields.Optional("m_Screen", &VideoPlayerView::m_Screen);
    fields.Optional("m_PlayOnViewLoaded", &VideoPlayerView::m_PlayOnViewLoaded);
}

// Each handler added here is removed in OnDisable with the same object and method. A new
// subscription needs both halves, or it stays attached after disabling and is added again at the
// next enabling.
void VideoPlayerView::OnEnable() {
    if (m_Controls) {
        m_Controls->SkipAction.Add(this, &VideoPlayerView::Skip);
        m_Controls->PauseAction.Add(this, &VideoPlayerView::Pause);
        m_Controls->ResumeAction.Add(this, &VideoPlayerView::Resume);
        if (const auto slider = m_Controls->VideoSlider()) {
            slider->DragEnded.Add(this, &VideoPlayerView::OnSliderDragEnded);
            slider->DragStarted.Add(this, &VideoPlayerView::OnSliderDragStarted);
            slider->ValueUpdated.Add(this, &VideoPlayerView::OnSliderValueUpdated);
        }
    }
    if (m_Player) {
        m_Player->PlaybackCompleted.Add(this, &VideoPlayerView::OnPlaybackCompleted);
        m_Player->PlaybackSkipped.Add(this, &VideoPlayerView::OnPlaybackSkipped);
        m_Player->PlaybackStarted.Add(this, &VideoPlayerView::OnPlaybackStarted);
    }
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->SetOnBackButtonPressed({this, &VideoPlayerView::Skip});
    DisableScreenTimeout(true);
}

// Undoes OnEnable under the same null checks. The back button handler is cleared too, since it
// holds a pointer to this view.
void VideoPlayerView::OnDisable() {
    if (m_Controls) {
        m_Controls->SkipAction.Remove(this, &VideoPlayerView::Skip);
        m_Controls->PauseAction.Remove(this, &VideoPlayerView::Pause);
        m_Controls->ResumeAction.Remove(this, &VideoPlayerView::Resume);
        if (const auto slider = m_Controls->VideoSlider()) {
            slider->DragEnded.Remove(this, &VideoPlayerView::OnSliderDragEnded);
            slider->DragStarted.Remove(this, &VideoPlayerView::OnSliderDragStarted);
            slider->ValueUpdated.Remove(this, &VideoPlayerView::OnSliderValueUpdated);
        }
    }
    if (m_Player) {
        m_Player->PlaybackCompleted.Remove(this, &VideoPlayerView::OnPlaybackCompleted);
        m_Player->PlaybackSkipped.Remove(this, &VideoPlayerView::OnPlaybackSkipped);
        m_Player->PlaybackStarted.Remove(this, &VideoPlayerView::OnPlaybackStarted);
    }
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
    DisableScreenTimeout(false);
}

void VideoPlayerView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    if (!parameters.empty()) {
        // The callbacks are attached only if the entry has this shared pointer type, the pointer
        // is not null and there is a player. Otherwise the view loads without them.
        if (const auto callbacks =
                parameters.Get(FlowParameterKeys::CALLBACKS).TryAs<std::shared_ptr<VideoPlayerCallbacks>>();
            callbacks && *callbacks && m_Player) {
            const VideoPlayerCallbacks& record = **callbacks;
            // The caller's handlers go in before Play below, so that they also hear events raised
            // while playback is starting.
            m_Player->ErrorReceived.Add(record.ErrorReceived);
            m_Player->FrameReady.Add(record.FrameReady);
            m_Player->FrameDropped.Add(record.FrameDropped);
            m_Player->PlaybackCompleted.Add(record.PlaybackCompleted);
            m_Player->PlaybackLooped.Add(record.PlaybackLooped);
            m_Player->PlaybackSkipped.Add(record.PlaybackSkipped);
            m_Player->PlaybackStarted.Add(record.PlaybackStarted);
            m_Player->PrepareCompleted.Add(record.PrepareCompleted);
            m_Player->SeekCompleted.Add(record.SeekCompleted);
        }
        // The presence of the key decides, not its value: an entry that is null or of another type
        // clears m_Resource, while a missing key keeps the resource already set.
        if (parameters.Contains(FlowParameterKeys::RESOURCE))
            m_Resource = ResourceIn(parameters.Get(FlowParameterKeys::RESOURCE));
    }
    if (m_PlayOnViewLoaded) Play(m_Resource);
}

void VideoPlayerView::Play(Resource resource) {
    if (resource) {
        ConfigureControls(m_Controls, resource);
        SetBackgroundColor(resource->BackgroundColor());
    }
    FitScreenToView();
    if (m_Player) m_Player->Play(resource);
}

// Only asks the player. The telemetry and the closing wait for the PlaybackSkipped event, which
// OnPlaybackSkipped handles.
void VideoPlayerView::Skip() {
    if (m_Player) m_Player->Skip();
}

void VideoPlayerView::Pause() {
    if (m_Player) m_Player->Pause();
}

void VideoPlayerView::Resume() {
    if (m_Player) m_Player->Resume();
}

// The flow closes a view, so the view asks it to, with the flow's own closing action.
void VideoPlayerView::Close() {
    if (FlowManager::IsInstanceNull() || !FlowManager::Instance()->CurrentView()) return;
    FlowManager::Instance()->TriggerAction(FlowManager::FLOW_ACTION_CLOSE);
}

void VideoPlayerView::OnPlaybackStarted(Resource resource) {
    if (resource) VideoPlayerViewTelemetry::OnPlaybackStarted(resource->GetName());
}

// The report needs a resource for its name, but the view closes either way, so an event without
// one cannot leave it open.
void VideoPlayerView::OnPlaybackCompleted(Resource resource) {
    if (resource) VideoPlayerViewTelemetry::OnPlaybackCompleted(resource->GetName());
    Close();
}

void VideoPlayerView::OnPlaybackSkipped(Resource resource) {
    if (resource) VideoPlayerViewTelemetry::OnPlaybackSkipped(resource->GetName());
    Close();
}

// The skip and fullscreen buttons need their bit in the mask and enough stored views; pause and
// slider need only the bit. With ViewsBeforeSkipEnabled at 2, counts of 0 and 1 keep both buttons
// off and 2 allows them. A missing count reads as 0, so a threshold of 0 allows them from the
// first play.
void VideoPlayerView::ConfigureControls(Ref<VideoPlayerControls> controls, Resource resource) {
    if (!controls || !resource) return;
    const int views = Preferences::GetInt(resource->ViewCountKey(), 0);
    const bool isSkippable = views >= resource->ViewsBeforeSkipEnabled();
    const int mask = resource->UIControlsMask();
    using Flags = VideoResource::eUIControlFlags;
    controls->SetAutoHideDelay(resource->UIControlsHideDelay());
    controls->SetIsFullscreenButtonEnabled(isSkippable && IsFlagSet(mask, static_cast<int>(Flags::FullscreenButton)));
    controls->SetIsSkipButtonEnabled(isSkippable && IsFlagSet(mask, static_cast<int>(Flags::SkipButton)));
    controls->SetIsPauseButtonEnabled(IsFlagSet(mask, static_cast<int>(Flags::PauseButton)));
    controls->SetIsVideoSliderEnabled(IsFlagSet(mask, static_cast<int>(Flags::Slider)));
    controls->SetSkipButtonIdleSprite(resource->SkipButtonSprite());
    controls->SetSkipButtonPressedSprite(resource->SkipButtonSpriteOnPress());
    controls->SetPauseButtonIdleSprite(resource->PauseButtonSprite());
    controls->SetPauseButtonPressedSprite(resource->PauseButtonSpriteOnPress());
    controls->SetPlayButtonIdleSprite(resource->PlayButtonSprite());
    controls->SetPlayButtonPressedSprite(resource->PlayButtonSpriteOnPress());
    controls->SetSliderHandledSprite(resource->SliderHandleSprite());
    controls->SetSliderBackgroundSprite(resource->SliderBackgroundSprite());
    controls->SetSliderFillSprite(resource->SliderFillSprite());
    if (resource->IsUIVisibleOnPlaybackStart()) controls->Show(resource->UIControlsShowDelay());
}

// The first camera found wins: the one given, then the manager's interface camera, then the main
// one. Fitting and background colour both resolve their camera here.
Ref<Camera> VideoPlayerView::GetCamera(Ref<Camera> camera) {
    if (camera) return camera;
    if (!CameraManager::IsInstanceNull()) {
        if (const Ref<Camera> interface = CameraManager::Instance()->GUICamera()) return interface;
    }
    return Camera::Main();
}

void VideoPlayerView::SetBackgroundColor(Color color) {
    if (const Ref<Camera> camera = GetCamera(m_Camera)) camera->SetBackgroundColor(color);
}

void VideoPlayerView::FitScreenToView() {
    if (!m_Screen) return;
    const Vector3 scale = m_Screen->LocalScale();
    // The size is remembered at the first fit, and later fits start from it and not from the
    // current scale, so a surface that was cut down can grow again. A surface 10 high in a view of
    // 9 becomes 9; when the view grows to 12, min(10, 12) restores 10, where starting from 9 would
    // keep 9.
    if (!m_ScreenSize) m_ScreenSize = Vector2(scale.x, scale.y);
    // The interface keeps its width in every shape, so only a squarer view can be shorter than the surface.
    Vector2 size = *m_ScreenSize;
    // Stored even when it is 0 for lack of a camera, because Update compares against it and would
    // otherwise fit again on every frame.
    m_FittedViewHeight = ViewHeight(GetCamera(m_Camera));
    if (m_FittedViewHeight > 0.0f) size.y = std::min(size.y, m_FittedViewHeight);
    m_Screen->SetLocalScale({size.x, size.y, scale.z});
}

void VideoPlayerView::DisableScreenTimeout(bool disable) {
    Screen::SetStaysAwake(disable);
}

void VideoPlayerView::Update() {
    // A window resized during the video changes the view's height; the picture is fitted to the new view, whole.
    if (m_ScreenSize && ViewHeight(GetCamera(m_Camera)) != m_FittedViewHeight) {
        // The surface gets its new scale first, so that the player refits its target to the new
        // size and not the old one.
        FitScreenToView();
        if (m_Player) m_Player->RefitVideoTarget();
    }
    // During a drag the playback position must not drive the slider, or it would pull the handle
    // away from the user on each frame.
    if (!m_Controls || !m_Player || m_IsDraggingSlider) return;
    m_Controls->SetSliderRatio(m_Player->NormalizedTime());
}

void VideoPlayerView::OnSliderDragStarted() {
    m_IsDraggingSlider = true;
    if (m_Controls) m_Controls->PauseHideDelayTimer();
    if (!m_Player) return;
    // Starts the ratio at the current position, so a drag that ends without a value update seeks
    // to where the video already was.
    m_PlaybackRatio = m_Player->NormalizedTime();
    // Read before the Pause below, which would otherwise hide whether the video had been playing.
    m_WasPausedOnDragStart = m_Player->IsPaused();
    if (m_Player->VideoPlaying()) m_Player->Pause();
}

// Movement during a drag is only recorded, and the single seek comes at its end. Values that
// arrive outside a drag are ignored.
void VideoPlayerView::OnSliderValueUpdated(float ratio) {
    if (m_IsDraggingSlider && m_Player) m_PlaybackRatio = ratio;
}

void VideoPlayerView::OnSliderDragEnded() {
    m_IsDraggingSlider = false;
    if (m_Controls) m_Controls->ResumeHideDelayTimer();
    if (!m_Player) return;
    // Seeking comes before resuming, so playback continues from the new place. A drag from 0.2 to
    // 0.7 seeks once, to 0.7, and a video paused before the drag is not resumed.
    m_Player->SetNormalizedTime(m_PlaybackRatio);
    if (!m_WasPausedOnDragStart) m_Player->Resume();
}

void VideoView::Describe(Fields<VideoView>& fields) {
    fields.Optional("m_Resource", &VideoView::m_Resource);
    fields.Optional("m_FlowActionOnClosed", &VideoView::m_FlowActionOnClosed);
}

void VideoView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    if (parameters.Contains(FlowParameterKeys::FLOW_ACTION_ON_CLOSED)) {
        m_FlowActionOnClosed = parameters.Get(FlowParameterKeys::FLOW_ACTION_ON_CLOSED).ToString();
    }
    if (m_Resource && m_Resource->GLClearOnLoad()) Graphics::ClearScreen(m_Resource->ClearOnLoadColor());
}

// Without a resource no playback will report an end, so the follow-up is triggered at once and the
// flow can go on.
void VideoView::OnViewOpened() {
    View::OnViewOpened();
    if (m_Resource) {
        Play(m_Resource);
    } else {
        TriggerFlowActionOnClosed();
    }
}

// A video that cannot be played counts as skipped, so that the player's view closes and the follow-up runs.
void VideoView::Play(TavixVideoPlayer::Resource resource) {
    // The record must outlive this method, and VideoPlayerView::OnViewLoaded looks for exactly
    // this shared pointer type under its CALLBACKS key.
    auto callbacks = std::make_shared<VideoPlayerCallbacks>();
    callbacks->PlaybackCompleted = {this, &VideoView::OnVideoCompleted};
    callbacks->PlaybackSkipped = {this, &VideoView::OnVideoSkipped};
    callbacks->ErrorReceived = {this, [](TavixVideoPlayer::Resource, TavixVideoPlayer::eErrorType) {
                                    if (FlowManager::IsInstanceNull()) return;
                                    const auto view = FlowManager::Instance()->CurrentView().As<VideoPlayerView>();
                                    if (view) view->Skip();
                                }};
    TavixVideoPlayer::TriggerVideoView(resource, callbacks);
}

void VideoView::OnVideoCompleted(TavixVideoPlayer::Resource) {
    TriggerFlowActionOnClosed();
}

void VideoView::OnVideoSkipped(TavixVideoPlayer::Resource) {
    TriggerFlowActionOnClosed();
}

void VideoView::TriggerFlowActionOnClosed() {
    // A view may have no follow-up, so the empty key is stopped here, before TriggerAction would
    // log a warning for it.
    if (!m_FlowActionOnClosed.empty()) VideoPlayerViewFlow::TriggerAction(m_FlowActionOnClosed, {});
}

void VideoView::OnViewClosed() {
    View::OnViewClosed();
    if (m_Resource && m_Resource->GLClearOnClose()) Graphics::ClearScreen(m_Resource->ClearOnCloseColor());
}

}  // namespace TavixStudios::Videos::Views
