/*
 * Takes a movie from its settings to the flow action that follows it. Loading reads the movie
 * record from the parameter table, hands its settings to the Android worker and then starts
 * playback; the plugin's reports come back as named calls on the same object and trigger the
 * follow-up. Between those two points the frame update drives fades, resizing and the delayed
 * restart after the app was in the background. The start-up view sits in front of this: it sets
 * clear colours, logs a first viewing and passes its record to NativeMoviePlayer::Play, or leads
 * on at once without one.
 */
#include "media/movie/NativeMoviePlayerView.h"

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/device/Screen.h"
#include "engine/scene/GameObject.h"
#include "media/audio/AudioManager.h"
#include "media/movie/MovieResources.h"
#include "media/movie/NativeMoviePlayerWorker_Android.h"
#include "persistence/clock/ValidatedTime.h"
#include "presentation/cameras/CameraManager.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;
using namespace TavixStudios::VideoResources;

ENGINE_CLASS(NativeMoviePlayerView, View);
ENGINE_CLASS(VideoView, View);

namespace {

constexpr float kRestartDelay = 1.0f;

// Gives null both for a value of another type and for a null reference, so callers need a single
// check.
Ref<VideoResource> ResourceIn(const Value& value) {
    const auto resource = value.TryAs<Ref<VideoResource>>();
    return resource ? *resource : nullptr;
}

}  // namespace

// The plugin reaches the three methods by these strings, so a renamed one stops receiving its
// report.
void NativeMoviePlayerView::Describe(Fields<NativeMoviePlayerView>& fields) {
    fields.Optional("m_EditorControls", &NativeMoviePlayerView::m_EditorControls);
    fields.Method("OnMovieCompleted", &NativeMoviePlayerView::OnMovieCompleted);
    fields.Method("OnMovieSkipped", &NativeMoviePlayerView::OnMovieSkipped);
    fields.Method("OnActionFired", &NativeMoviePlayerView::OnActionFired);
}

// Lives in the app state and not in a view, so a callback can be set before the movie's view
// exists.
NativeMoviePlayerView::Statics& NativeMoviePlayerView::Stored() {
    return AppState<Statics>();
}

const Action<>& NativeMoviePlayerView::OnActionButtonFire() {
    return Stored().m_OnActionButtonFire;
}

void NativeMoviePlayerView::SetOnActionButtonFire(Action<> callback) {
    Stored().m_OnActionButtonFire = std::move(callback);
}

// Turning the device does not change the result: 1080x2400 and 2400x1080 both give about 2.22. A
// screen without a size yields 1, which avoids dividing by zero.
float NativeMoviePlayerView::GetDisplayAspectRatio() {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    if (width <= 0 || height <= 0) return 1.0f;
    return std::max(width, height) / std::min(width, height);
}

void NativeMoviePlayerView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    if (!parameters.Contains(VIDEO_RESOURCE_PARAMETER_KEY)) {
        Log::Error("You must pass a VideoResource using VIDEO_RESOURCE_PARAMETER_KEY!");
        return;
    }
    const Ref<VideoResource> resource = ResourceIn(parameters.Get(VIDEO_RESOURCE_PARAMETER_KEY));
    // Read before the record is checked, so the caller still hears of the closing when the record
    // turns out to be null.
    if (const auto callback = parameters.Get(CALLBACK_KEY).TryAs<NativeMoviePlayer::MovieEventCallback>()) {
        m_MovieActionCallback = *callback;
    }
    if (!resource) {
        Log::Error("VideoResource is invalid.");
        return;
    }
    if (m_EditorControls) m_EditorControls->GetGameObject()->SetActive(false);
    // Has to come before playback, because the worker's Play sends the volume stored at that
    // moment.
    NativeMoviePlayer::SetVolume(resource->Volume());
    PlayVideoResource(resource, true);
}

// Sends the whole set of switches for each movie, since the worker's settings outlive the view and
// would otherwise carry over from the previous one. Everything is written before Play. A null
// record only clears the member.
void NativeMoviePlayerView::PlayVideoResource(Ref<VideoResource> resource, bool fadeIn) {
    using Worker = NativeMoviePlayerWorker_Android;
    m_VideoResource = resource;
    if (!resource) return;
    Worker::SetAreNativeControlsAlwaysVisible(resource->AreNativeControlsAlwaysVisible());
    Worker::SetIsActionButtonAlwaysVisible(resource->IsActionButtonAlwaysVisible());
    Worker::SetIsSkipButtonAlwaysVisible(resource->IsSkipButtonAlwaysVisible());
    // The cast serves as a type test: only an AppDataVideoResource makes the plugin look in the
    // documents directory.
    Worker::SetLoadFromDocumentsDirectory(static_cast<bool>(resource.As<AppDataVideoResource>()));
    Worker::SetShowActionButtonAtStart(resource->ShowActionButtonAtStart());
    Worker::SetShowNativeControlsAtStart(resource->ShowNativeControlsAtStart());
    Worker::SetShowSkipButtonAtStart(resource->ShowSkipButtonAtStart());
    Worker::SetUseActionButton(resource->UseActionButton());
    Worker::SetUseFullScreenTransparentSkipButton(resource->UseFullScreenTransparentSkipButton());
    Worker::SetUseNativeControls(resource->UseNativeControls());
    Worker::SetUseSeparateAudioFile(resource->UseSeparateAudioFile());
    Worker::SetUseSkipButton(resource->UseSkipButton());
    Worker::SetCanSkip(resource->CanSkip());
    Worker::SetSkipDelay(resource->SkipDelay());

    // The last entry at or below the display's ratio wins.
    auto scaleType = static_cast<NativeMoviePlayer::eScaleType>(resource->ScaleType());
    if (resource->IsUsingAdjustableScaling()) {
        auto& scales = resource->AspectRatioScales();
        auto ratio = [](const VideoResource::AspectRatioScaleType& entry) {
            return entry.ScreenSize.y != 0 ? entry.ScreenSize.x / entry.ScreenSize.y : 0.0f;
        };
        // Sorts the record's own list in place, by rising ratio. With entries of 1.33 and 1.78, a
        // display of 1.5 takes the first and one of 2.22 the second; below 1.33 the record's plain
        // scale type stays. Equal ratios keep their order, so the later one wins, and an entry
        // with zero height counts as ratio 0 and so matches any display.
        std::ranges::stable_sort(scales, {}, ratio);
        const float display = GetDisplayAspectRatio();
        for (const auto& entry : scales) {
            if (ratio(entry) <= display) scaleType = static_cast<NativeMoviePlayer::eScaleType>(entry.ScaleType);
        }
    }
    NativeMoviePlayer::SetScaleType(scaleType);

    const Ref<LocalVideoResource> local = resource.As<LocalVideoResource>();
    if (!local) {
        Log::Error("Unsupported VideoResource type.");
        return;
    }
    std::string audioPath;
    // Muted music prefers the movie's muted track. If the record has none, the path stays empty
    // and the ordinary audio file is used after all.
    if (!AudioManager::IsInstanceNull() && AudioManager::Instance()->IsMusicMuted()) {
        audioPath = local->GetMutedAudioPath().value_or("");
    }
    if (audioPath.empty()) audioPath = local->AudioFilePath().value_or("");
    // The object's name goes along because the plugin addresses its reports to it.
    Worker::Play(local->VideoFilePath().value_or(""), audioPath, GetGameObject()->Name());
    NativeMoviePlayer::Resize();
    if (fadeIn && resource->FadeInDuration() > 0) FadeIn(resource->FadeInDuration());
}

// Asking again for the direction already running leaves that fade alone; the opposite direction
// replaces it and starts from ratio 0.
void NativeMoviePlayerView::FadeIn(float duration) {
    if (m_FadeType != eFadeType::IN) StartFade(eFadeType::IN, duration);
}

void NativeMoviePlayerView::FadeOut(float duration) {
    if (m_FadeType != eFadeType::OUT) StartFade(eFadeType::OUT, duration);
}

// Also ends a fade, when called with NONE.
void NativeMoviePlayerView::StartFade(eFadeType type, float duration) {
    m_FadeType = type;
    m_FadeDuration = duration;
    m_CurrentFadeRatio = 0.0f;
}

void NativeMoviePlayerView::Update() {
    using Worker = NativeMoviePlayerWorker_Android;
    if (m_VideoResource) {
        const float fadeOut = m_VideoResource->FadeOutDuration();
        const float time = Worker::PlaybackTime();
        const float duration = Worker::Duration();
        // The strict upper bound keeps the fade-out from starting while position and length both
        // read 0, as they do with this worker. With a length of 30 and a fade-out of 2, it would
        // start at 28.
        if (fadeOut > 0 && time >= duration - fadeOut && time < duration && m_FadeType != eFadeType::OUT) {
            FadeOut(fadeOut);
        }
    }
    if (m_FadeType != eFadeType::NONE) {
        // The ratio rises from 0 to 1 in both directions and only the alpha is mirrored. For a
        // fade of 2 seconds, a frame of 0.5 adds 0.25, so fading out gives alpha 0.75. A duration
        // of zero or less jumps straight to the end.
        m_CurrentFadeRatio =
            m_FadeDuration > 0 ? std::min(1.0f, m_CurrentFadeRatio + Time::DeltaTime() / m_FadeDuration) : 1.0f;
        Worker::SetAlpha(m_FadeType == eFadeType::OUT ? 1.0f - m_CurrentFadeRatio : m_CurrentFadeRatio);
        if (m_CurrentFadeRatio >= 1.0f) StartFade(eFadeType::NONE, 0.0f);
    }

    if (const bool isPortrait = Screen::IsPortrait(); m_PreviousDeviceOrientation != isPortrait) {
        m_PreviousDeviceOrientation = isPortrait;
        NativeMoviePlayer::Resize();
    }

    // Counts down after the app returns, then plays the same movie again without fading in. A
    // movie that was completed or skipped in the meantime is not replayed, though the request is
    // still used up.
    if (m_VideoResource && m_RestartMovie) {
        m_RestartTimer -= Time::DeltaTime();
        if (m_RestartTimer <= 0) {
            m_RestartMovie = false;
            if (!m_SkippedOrCompleted) {
                Worker::Close();
                PlayVideoResource(m_VideoResource, false);
            }
        }
    }
}

void NativeMoviePlayerView::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        NativeMoviePlayer::Resume();
    } else {
        NativeMoviePlayer::Pause();
    }
}

// Acts on the return only. Another return during the wait starts the delay afresh.
void NativeMoviePlayerView::OnApplicationPause(bool isPaused) {
    if (isPaused) return;
    m_RestartMovie = true;
    m_RestartTimer = kRestartDelay;
}

// Dereferences the movie record unchecked, so callers must have made sure that it is set.
void NativeMoviePlayerView::TriggerFollowUp(bool skipped) {
    if (FlowManager::IsInstanceNull()) return;
    Table parameters;
    parameters[FLOW_SKIPPED_PARAMETER_KEY] = skipped;
    FlowManager::Instance()->TriggerAction(m_VideoResource->OnSkipOrCompleteAction(), parameters, nullptr,
                                           LoadSceneMode::Additive);
}

void NativeMoviePlayerView::OnMovieCompleted() {
    if (!m_VideoResource) {
        Log::Error("Reached OnMovieCompleted() but m_VideoResource is null. This should never happen!");
        return;
    }
    // Only a completed movie counts as viewed. After a skip the count stays, so VideoView can
    // report a first viewing again.
    m_VideoResource->SetViewCount(m_VideoResource->ViewCount() + 1);
    m_SkippedOrCompleted = true;
    NativeMoviePlayerWorker_Android::Close();
    NativeMoviePlayer::SetLastMovieSkipped(false);
    // Taken before the follow-up, which leads away from this view, so that the telemetry call does
    // not depend on the member afterwards.
    const Ref<VideoResource> resource = m_VideoResource;
    TriggerFollowUp(false);
    NativeMoviePlayerTelemetry::OnPlaybackCompleted(resource->VideoFileName());
}

void NativeMoviePlayerView::OnMovieSkipped() {
    if (!m_VideoResource) {
        Log::Error("Reached OnMovieSkipped() but m_VideoResource is null. This should never happen!");
        return;
    }
    m_SkippedOrCompleted = true;
    NativeMoviePlayerWorker_Android::Close();
    NativeMoviePlayer::SetLastMovieSkipped(true);
    const Ref<VideoResource> resource = m_VideoResource;
    TriggerFollowUp(true);
    NativeMoviePlayerTelemetry::OnPlaybackSkipped(resource->VideoFileName());
}

// A registered callback replaces the follow-up action entirely. Without one, the press leads on as
// if the movie had been skipped.
void NativeMoviePlayerView::OnActionFired() {
    if (Stored().m_OnActionButtonFire) {
        Stored().m_OnActionButtonFire();
        return;
    }
    if (m_VideoResource) TriggerFollowUp(true);
}

void NativeMoviePlayerView::OnViewClosed() {
    View::OnViewClosed();
    if (m_MovieActionCallback) {
        // Moved out and cleared before the call, so the callback runs once even if it causes this
        // method to be entered again.
        const auto callback = std::move(m_MovieActionCallback);
        m_MovieActionCallback = nullptr;
        callback(std::string(ON_MOVIE_PLAYER_CLOSED));
    }
    // The callback is shared by all views of this kind, so it is dropped here to keep it from
    // acting on the next movie.
    Stored().m_OnActionButtonFire = nullptr;
}

void VideoView::Describe(Fields<VideoView>& fields) {
    fields.Optional("m_VideoResource", &VideoView::m_VideoResource);
    fields.Optional("m_ActionWithoutVideo", &VideoView::m_ActionWithoutVideo);
}

void VideoView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    // A record in the parameters takes precedence over the one from the view's own data. If the
    // key is there but holds no usable record, the member becomes null and Play takes the route
    // without a movie.
    if (parameters.Contains(VIDEO_RESOURCE_KEY)) m_VideoResource = ResourceIn(parameters.Get(VIDEO_RESOURCE_KEY));
    if (m_VideoResource && m_VideoResource->GLClearOnLoad()) {
        CameraManager::CLEAR_COLOR() = m_VideoResource->ClearOnLoadColor();
    }
}

void VideoView::OnViewOpened() {
    View::OnViewOpened();
    // Must precede Play, as the count is read here as it stood before this viewing.
    if (m_VideoResource && m_VideoResource->ViewCount() <= 0) {
        TelemetryParameters parameters;
        parameters["date"] = ValidatedTime::UtcTime().Date().ToString("yyyy-MM-dd");
        TavixTelemetry::LogEvent(Format("First{0}", m_VideoResource->VideoFileName()), parameters);
    }
    Play(m_VideoResource);
}

void VideoView::Play(Ref<VideoResource> resource) {
    if (!resource) {
        Log::Error("VideoResource is null.");
        // Without a way on, the screen would stay up for good.
        if (m_ActionWithoutVideo.empty() || FlowManager::IsInstanceNull()) return;
        Log::Warning("The view {} has no movie to play, so it leads on with {} as if it were skipped.",
                     GetGameObject()->Name(), m_ActionWithoutVideo);
        // Set before the action is triggered, so that whatever the action opens already finds the
        // movie marked as skipped.
        NativeMoviePlayer::SetLastMovieSkipped(true);
        Table parameters;
        parameters[NativeMoviePlayerView::FLOW_SKIPPED_PARAMETER_KEY] = true;
        FlowManager::Instance()->TriggerAction(m_ActionWithoutVideo, parameters, nullptr, LoadSceneMode::Additive);
        return;
    }
    NativeMoviePlayer::Play(resource);
}

void VideoView::OnViewClosed() {
    View::OnViewClosed();
    if (m_VideoResource && m_VideoResource->GLClearOnClose()) {
        CameraManager::CLEAR_COLOR() = m_VideoResource->ClearOnCloseColor();
    }
}
