/*
 * Starts and stops movies by joining the screen flow, the Android worker and telemetry. Play
 * remembers the resource and triggers the flow action that receives it with the callback; Stop
 * closes the worker and can trigger the resource's follow-up action. The remaining playback
 * controls pass straight to the worker. All state sits in one shared Statics record, so the static
 * calls need no component instance.
 */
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

constexpr std::string_view TAVIX_INTRO = "TavixSplashScreen";
constexpr std::string_view GAME_INTRO = "Intro";

}  // namespace

NativeMoviePlayer::Statics& NativeMoviePlayer::Stored() {
    return AppState<Statics>();
}

// A null resource still replaces the remembered one and triggers the action, but reports no start.
void NativeMoviePlayer::Play(Ref<VideoResource> resource, MovieEventCallback movieEventCallback) {
    // Stored before the action is triggered, so code run by the action already sees this movie in
    // CurrentResource.
    Stored().m_Resource = resource;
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
    // The local reference keeps this movie in hand even if the triggered action starts another and
    // replaces the stored one. Stop does not clear the stored resource, so CurrentResource still
    // returns it afterwards.
    const Ref<VideoResource> resource = Stored().m_Resource;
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

// This enum is a separate type from VideoResource::eScaleType, though names and numbers match, so
// a resource's value needs an explicit conversion.
void NativeMoviePlayer::SetScaleType(eScaleType scaleType) {
    NativeMoviePlayerWorker_Android::SetScaleType(scaleType);
}

void NativeMoviePlayer::SetVolume(float volume) {
    NativeMoviePlayerWorker_Android::SetVolume(volume);
}

// Tests the type of the current view, not the worker's state, so a paused movie still counts as
// playing.
bool NativeMoviePlayer::IsPlaying() {
    if (FlowManager::IsInstanceNull()) return false;
    const Ref<View> view = FlowManager::Instance()->CurrentView();
    return view && view.As<NativeMoviePlayerView>();
}

bool NativeMoviePlayer::LastMovieSkipped() {
    return Stored().m_LastMovieSkipped;
}

void NativeMoviePlayer::SetLastMovieSkipped(bool skipped) {
    Stored().m_LastMovieSkipped = skipped;
}

Ref<VideoResource> NativeMoviePlayer::CurrentResource() {
    return Stored().m_Resource;
}

// Created on first use; call IsInstanceNull to ask without creating it.
Ref<NativeMoviePlayer> NativeMoviePlayer::Instance() {
    if (!Stored().m_Instance) {
        Stored().m_Instance = GameObject::Create(std::string(MODULE_KEY))->AddComponent<NativeMoviePlayer>();
    }
    return Stored().m_Instance;
}

bool NativeMoviePlayer::IsInstanceNull() {
    return !Stored().m_Instance;
}

// Names other than these two log nothing. A resource left with its default file name, "Intro", is
// reported as the game intro.
void NativeMoviePlayerTelemetry::OnPlaybackStarted(const std::string& filename) {
    if (filename == TAVIX_INTRO) LogTelemetryEvent("Intro.Tavix_Started");
    if (filename == GAME_INTRO) LogTelemetryEvent("Intro.Game_Started");
}

void NativeMoviePlayerTelemetry::OnPlaybackCompleted(const std::string& filename) {
    if (filename == TAVIX_INTRO) LogTelemetryEvent("Intro.Tavix_Completed", "not skipped");
    if (filename == GAME_INTRO) LogTelemetryEvent("Intro.Game_Completed", "not skipped");
}

// Shares its event names with OnPlaybackCompleted; only the "result" parameter tells a skipped
// movie from a finished one.
void NativeMoviePlayerTelemetry::OnPlaybackSkipped(const std::string& filename) {
    if (filename == TAVIX_INTRO) LogTelemetryEvent("Intro.Tavix_Completed", "skipped");
    if (filename == GAME_INTRO) LogTelemetryEvent("Intro.Game_Completed", "skipped");
}

void NativeMoviePlayerTelemetry::LogTelemetryEvent(const std::string& name, const std::optional<std::string>& result) {
    TelemetryParameters parameters;
    if (result) parameters["result"] = *result;
    TavixTelemetry::LogEvent(name, parameters);
}
