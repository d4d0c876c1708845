#include "media/movie/NativeMoviePlayer.h"

#include "engine/base/AppState.h"
#include "engine/scene/GameObject.h"
#include "media/movie/MovieResources.h"
#include "media/movie/NativeMoviePlayerView.h"
#include "media/movie/NativeMoviePlayerWorker_Android.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;
using TavixStudios::VideoResources::VideoResource;

ENGINE_CLASS(NativeMoviePlayer, SubjectObserver);

namespace {

struct FrontState {
    Ref<NativeMoviePlayer> instance;
    Ref<VideoResource> resource;
    bool lastMovieSkipped = false;
};

FrontState& State() {
    return AppState<FrontState>();
}

constexpr std::string_view TAVIX_INTRO = "TavixSplashScreen";
constexpr std::string_view GAME_INTRO = "Intro";

}  // namespace

const std::string& NativeMoviePlayer::MODULE_KEY() {
    static const std::string key = "NativeMoviePlayer";
    return key;
}

void NativeMoviePlayer::Play(Ref<VideoResource> resource, MovieEventCallback movieEventCallback) {
    State().resource = resource;
    Table parameters;
    parameters[NativeMoviePlayerView::VIDEO_RESOURCE_PARAMETER_KEY] = resource;
    parameters[NativeMoviePlayerView::CALLBACK_KEY] = movieEventCallback;
    if (!FlowManager::IsInstanceNull()) {
        FlowManager::Instance()->TriggerAction(FLOW_ACTION_PLAY_MOVIE_ACTION_KEY, parameters, nullptr,
                                               LoadSceneMode::Additive);
    }
    if (resource) NativeMoviePlayerTelemetry::OnPlaybackStarted(resource->VideoFileName());
}

void NativeMoviePlayer::Stop(bool triggerFlow) {
    NativeMoviePlayerWorker_Android::Close();
    const Ref<VideoResource> resource = State().resource;
    if (!triggerFlow || !resource || resource->OnSkipOrCompleteAction().empty() || FlowManager::IsInstanceNull())
        return;
    FlowManager::Instance()->TriggerAction(resource->OnSkipOrCompleteAction(), {}, nullptr, resource->LoadingMode());
}

void NativeMoviePlayer::Pause() {
    NativeMoviePlayerWorker_Android::Pause();
}

void NativeMoviePlayer::Resume() {
    NativeMoviePlayerWorker_Android::Resume();
}

void NativeMoviePlayer::Resize() {
    NativeMoviePlayerWorker_Android::Resize();
}

void NativeMoviePlayer::SetScaleType(eScaleType scaleType) {
    NativeMoviePlayerWorker_Android::SetScaleType(scaleType);
}

void NativeMoviePlayer::SetVolume(float volume) {
    NativeMoviePlayerWorker_Android::SetVolume(volume);
}

bool NativeMoviePlayer::IsPlaying() {
    if (FlowManager::IsInstanceNull()) return false;
    const Ref<View> view = FlowManager::Instance()->CurrentView();
    return view && view.As<NativeMoviePlayerView>();
}

bool NativeMoviePlayer::LastMovieSkipped() {
    return State().lastMovieSkipped;
}

void NativeMoviePlayer::SetLastMovieSkipped(bool skipped) {
    State().lastMovieSkipped = skipped;
}

Ref<VideoResource> NativeMoviePlayer::CurrentResource() {
    return State().resource;
}

Ref<NativeMoviePlayer> NativeMoviePlayer::Instance() {
    if (!State().instance) {
        State().instance = GameObject::Create(MODULE_KEY())->AddComponent<NativeMoviePlayer>();
    }
    return State().instance;
}

bool NativeMoviePlayer::IsInstanceNull() {
    return !State().instance;
}

void NativeMoviePlayerTelemetry::OnPlaybackStarted(const std::string& filename) {
    if (filename == TAVIX_INTRO) LogTelemetryEvent("Intro.Tavix_Started");
    if (filename == GAME_INTRO) LogTelemetryEvent("Intro.Game_Started");
}

void NativeMoviePlayerTelemetry::OnPlaybackCompleted(const std::string& filename) {
    if (filename == TAVIX_INTRO) LogTelemetryEvent("Intro.Tavix_Completed", "not skipped");
    if (filename == GAME_INTRO) LogTelemetryEvent("Intro.Game_Completed", "not skipped");
}

void NativeMoviePlayerTelemetry::OnPlaybackSkipped(const std::string& filename) {
    if (filename == TAVIX_INTRO) LogTelemetryEvent("Intro.Tavix_Completed", "skipped");
    if (filename == GAME_INTRO) LogTelemetryEvent("Intro.Game_Completed", "skipped");
}

void NativeMoviePlayerTelemetry::LogTelemetryEvent(const std::string& name, const std::optional<std::string>& result) {
    TelemetryParameters parameters;
    if (result) parameters["result"] = *result;
    TavixTelemetry::LogEvent(name, parameters);
}
