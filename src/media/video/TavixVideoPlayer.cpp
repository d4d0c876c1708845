/*
 * Drives one engine video player for one resource at a time. Prepare and Play store the resource
 * and copy its settings, sound routing and picture routing into the player before starting it. The
 * player's events come back through the handlers hooked up in OnEnable, which tell the audio
 * target, resize the picture where needed, and raise this component's own events with the stored
 * resource. The output targets can also report a change, and then just that half of the routing is
 * applied again. Most methods accept a missing player or target and skip that part.
 */
#include "media/video/TavixVideoPlayer.h"

#include "media/audio/AudioManager.h"
#include "media/video/VideoLanguages.h"
#include "media/video/VideoPlayerView.h"

using namespace Engine;
using TavixStudios::Videos::Output::Audio::AudioDeviceTarget;
using TavixStudios::Videos::Output::Audio::AudioSourceTarget;
using TavixStudios::Videos::Output::Audio::AudioTarget;
using TavixStudios::Videos::Output::Video::CameraVideoTarget;
using TavixStudios::Videos::Output::Video::RendererVideoTarget;
using TavixStudios::Videos::Output::Video::RenderTextureVideoTarget;
using TavixStudios::Videos::Output::Video::VideoTarget;
using TavixStudios::Videos::VideoResources::VideoResource;

namespace TavixStudios::Videos {

ENGINE_CLASS(TavixVideoPlayer, Component);

// Only the wiring and the release flag are listed here. The current resource and the focus flag
// are runtime state, filled in by Prepare, Play and the focus handler.
void TavixVideoPlayer::Describe(Fields<TavixVideoPlayer>& fields) {
    fields.Optional("m_AudioTarget", &TavixVideoPlayer::m_AudioTarget);
    fields.Optional("m_VideoTarget", &TavixVideoPlayer::m_VideoTarget);
    fields.Optional("m_Player", &TavixVideoPlayer::m_Player);
    fields.Optional("m_ReleaseVideoTextureOnDestroy", &TavixVideoPlayer::m_ReleaseVideoTextureOnDestroy);
}

// The order matters: ConfigureAudioOutput reads the looping flag back from the player, so
// ConfigurePlayer must have set it first.
void TavixVideoPlayer::Configure() {
    ConfigurePlayer(m_Player, m_Resource);
    ConfigureAudioOutput(m_Player, m_AudioTarget, m_Resource);
    ConfigureVideoOutput(m_Player, m_VideoTarget, m_Resource);
}

void TavixVideoPlayer::Prepare(Resource resource) {
    // Stored before the guard, so CurrentResource and later events carry it even when there is no
    // player. A null resource clears the earlier one but does not stop what is already playing.
    m_Resource = resource;
    if (!m_Player || !resource) return;
    Configure();
    m_Player->Prepare();
}

void TavixVideoPlayer::Play(Resource resource) {
    m_Resource = resource;
    if (!m_Player || !resource) return;
    // Configuring again also sets the time back to the resource's start time, where the engine
    // allows it. To go on from the current position, use Resume, which skips this step.
    Configure();
    m_Player->Play();
}

void TavixVideoPlayer::Pause() {
    if (m_Player) m_Player->Pause();
    if (m_AudioTarget) m_AudioTarget->OnPlaybackPaused();
}

void TavixVideoPlayer::Resume() {
    if (m_Player) m_Player->Play();
    if (m_AudioTarget) m_AudioTarget->OnPlaybackResumed();
}

void TavixVideoPlayer::Stop() {
    if (m_Player) m_Player->Stop();
    if (m_AudioTarget) m_AudioTarget->OnPlaybackStopped();
}

// Stop comes first, so listeners of PlaybackSkipped run after the player and the audio target have
// been told to stop. The event is raised even when there is no player.
void TavixVideoPlayer::Skip() {
    Stop();
    PlaybackSkipped.Raise(m_Resource);
}

bool TavixVideoPlayer::VideoPlaying() const {
    return m_Player && m_Player->IsPlaying();
}

bool TavixVideoPlayer::IsPrepared() const {
    return m_Player && m_Player->IsPrepared();
}

std::int64_t TavixVideoPlayer::Frame() const {
    // -1 stands for no player, since 0 is a real frame number.
    return m_Player ? m_Player->Frame() : -1;
}

bool TavixVideoPlayer::IsPaused() const {
    return m_Player && m_Player->IsPaused();
}

float TavixVideoPlayer::NormalizedTime() const {
    const double duration = GetDuration(m_Player);
    // A duration of 0, as with no player, would make the division below meaningless, so it counts
    // as the start. Otherwise 15 s into a 60 s clip gives 0.25, and a time slightly past the end
    // is held at 1.
    if (!m_Player || duration <= 0) return 0.0f;
    return static_cast<float>(std::clamp(m_Player->Time() / duration, 0.0, 1.0));
}

void TavixVideoPlayer::SetNormalizedTime(float ratio) {
    if (!m_Player || !VideoPlayer::CanSetTime()) return;
    // The inverse of NormalizedTime: 0.25 of a 60 s clip seeks to 15 s. Ratios outside 0 to 1 are
    // clamped to the start or the end.
    m_Player->SetTime(GetDuration(m_Player) * std::clamp(static_cast<double>(ratio), 0.0, 1.0));
}

// Needs no instance of this class: the resource and callbacks travel as flow parameters, under the
// keys that the view defines.
void TavixVideoPlayer::TriggerVideoView(Resource resource, std::shared_ptr<VideoPlayerCallbacks> callbacks) {
    Table parameters;
    parameters[Views::VideoPlayerView::FlowParameterKeys::CALLBACKS] = callbacks;
    parameters[Views::VideoPlayerView::FlowParameterKeys::RESOURCE] = resource;
    Views::VideoPlayerViewFlow::TriggerAction(Views::VideoPlayerViewFlow::PLAY_VIDEO, parameters);
}

void TavixVideoPlayer::ConfigurePlayer(Ref<VideoPlayer> player, Resource resource) {
    if (!player || !resource) return;
    // The source kind picks which of clip or URL is handed over; for another kind neither is
    // touched.
    player->SetSource(resource->Source());
    if (resource->Source() == VideoSource::VideoClip) {
        player->SetClip(resource->Clip());
    } else if (resource->Source() == VideoSource::Url) {
        player->SetUrl(resource->Url());
    }
    player->SetAspectRatio(resource->AspectRatio());
    player->SetControlledAudioTrackCount(resource->ControlledAudioTrackCount());
    player->SetLooping(resource->IsLooping());
    // The engine does not support every setting on every platform, so the optional ones are asked
    // for first and left alone where unsupported.
    if (VideoPlayer::CanSetPlaybackSpeed()) player->SetPlaybackSpeed(resource->PlaybackSpeed());
    player->SetSendFrameReadyEvents(true);  // the first frame sizes the target, then the resource decides
    if (VideoPlayer::CanSetSkipOnDrop()) player->SetSkipOnDrop(resource->SkipOnDrop());
    if (VideoPlayer::CanSetTime()) player->SetTime(resource->StartTime());
    if (VideoPlayer::CanSetTimeSource()) player->SetTimeSource(resource->TimeSource());
    player->SetWaitForFirstFrame(resource->WaitForFirstFrame());
}

void TavixVideoPlayer::ConfigureAudioOutput(Ref<VideoPlayer> player, Ref<AudioTarget> audioTarget, Resource resource) {
    if (!player || !audioTarget) return;
    player->SetAudioOutputMode(audioTarget->OutputMode());
    // Track 0 is the default when no language of the fallback chain has a track of its own.
    const std::uint16_t track = GetLocalizedAudioTrackIndex(resource, 0);
    float trackVolume = 1.0f;
    // The bounds check keeps full track volume for a resource that lists no entry for this index.
    // Track and target volumes multiply: a track at 0.5 on a target at 0.8 plays at 0.4.
    if (resource && track < resource->AudioTracks().size()) trackVolume = resource->AudioTracks()[track].Volume();
    const float volume = trackVolume * audioTarget->Volume();

    if (const Ref<AudioSourceTarget> sourceTarget = audioTarget.As<AudioSourceTarget>()) {
        const Ref<AudioSource> source = sourceTarget->GetAudioSource();
        if (source) {
            if (resource) source->SetClip(resource->AudioClip());
            // Taken from the player, not the resource, so a call from OnAudioTargetModified
            // follows the looping that is in force.
            source->SetLooping(player->IsLooping());
            source->SetVolume(volume);
            // Muting follows the music setting as it is at this moment; a later change reaches the
            // source when the output is configured again. Without an AudioManager the sound is on.
            // The null check comes first because Instance is used only once one is known to exist.
            source->SetMuted(!AudioManager::IsInstanceNull() && AudioManager::Instance()->IsMusicMuted());
        }
        // Set even when the target holds no source, so the player does not keep one from an
        // earlier configuration.
        player->SetTargetAudioSource(track, source);
    } else if (audioTarget.As<AudioDeviceTarget>()) {
        player->SetDirectAudioVolume(track, volume);
    }
}

void TavixVideoPlayer::ConfigureVideoOutput(Ref<VideoPlayer> player, Ref<VideoTarget> videoTarget, Resource) {
    if (!player || !videoTarget) return;
    // The render mode comes from the target, and the casts below then fill in the details for its
    // kind. A target of none of these kinds gets only the mode.
    player->SetRenderMode(videoTarget->RenderMode());
    if (const Ref<CameraVideoTarget> camera = videoTarget.As<CameraVideoTarget>()) {
        player->SetTargetCamera(camera->TargetCamera());
        player->SetTargetCameraAlpha(camera->TargetCameraAlpha());
    }
    if (const Ref<RenderTextureVideoTarget> texture = videoTarget.As<RenderTextureVideoTarget>()) {
        player->SetTargetTexture(texture->TargetTexture());
    }
    if (const Ref<RendererVideoTarget> renderer = videoTarget.As<RendererVideoTarget>()) {
        player->SetTargetMaterialRenderer(renderer->TargetMaterialRenderer());
        player->SetTargetMaterialProperty(renderer->TargetMaterialProperty());
    }
}

std::uint16_t TavixVideoPlayer::GetLocalizedAudioTrackIndex(Resource resource, std::uint16_t defaultValue) {
    if (!resource) return defaultValue;
    // The order of the chain decides, not the order of the tracks. With FRE before ENG, a video
    // that has only an English track at index 1 gives 1, and one with both gives the French index.
    for (const std::string& identifier : Localization::LocalizationUtility::GetFallbackLanguageIdentifiers()) {
        const std::uint16_t index = resource->GetAudioLanguageIndex(identifier);
        if (index != VideoResource::ErrorCodes::INDEX_NOT_FOUND) return index;
    }
    return defaultValue;
}

TavixVideoPlayer::eErrorType TavixVideoPlayer::ErrorMessageToType(const std::string& message) {
    // The message text is not examined: any non-empty one becomes UNKNOWN.
    return message.empty() ? eErrorType::NONE : eErrorType::UNKNOWN;
}

double TavixVideoPlayer::GetDuration(Ref<VideoPlayer> player) {
    return player ? player->Length() : 0.0;
}

void TavixVideoPlayer::ResizeVideoTarget(Ref<VideoPlayer> player, Ref<VideoTarget> target) {
    // The size comes from the player's texture, so before a texture exists there is nothing to fit
    // and the target is left as it is.
    if (!player || !m_Resource || !target || !player->GetTexture()) return;
    const Ref<Texture> texture = player->GetTexture();
    target->Resize({static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                   m_Resource->AspectRatio());
}

// Every subscription here has its counterpart in OnDisable. A handler added to one list must be
// added to the other, or enabling the component again would leave it registered twice.
void TavixVideoPlayer::OnEnable() {
    if (m_Player) {
        m_Player->ClockResyncOccurred.Add(this, &TavixVideoPlayer::OnClockResync);
        m_Player->ErrorReceived.Add(this, &TavixVideoPlayer::OnError);
        m_Player->FrameDropped.Add(this, &TavixVideoPlayer::OnFrameDropped);
        m_Player->FrameReady.Add(this, &TavixVideoPlayer::OnFrameReady);
        m_Player->LoopPointReached.Add(this, &TavixVideoPlayer::OnLoopPointReached);
        m_Player->PrepareCompleted.Add(this, &TavixVideoPlayer::OnPrepareCompleted);
        m_Player->SeekCompleted.Add(this, &TavixVideoPlayer::OnSeekCompleted);
        m_Player->Started.Add(this, &TavixVideoPlayer::OnStarted);
    }
    if (m_AudioTarget) m_AudioTarget->Modified.Add(this, &TavixVideoPlayer::OnAudioTargetModified);
    if (m_VideoTarget) m_VideoTarget->Modified.Add(this, &TavixVideoPlayer::OnVideoTargetModified);
}

void TavixVideoPlayer::OnDisable() {
    if (m_Player) {
        m_Player->ClockResyncOccurred.Remove(this, &TavixVideoPlayer::OnClockResync);
        m_Player->ErrorReceived.Remove(this, &TavixVideoPlayer::OnError);
        m_Player->FrameDropped.Remove(this, &TavixVideoPlayer::OnFrameDropped);
        m_Player->FrameReady.Remove(this, &TavixVideoPlayer::OnFrameReady);
        m_Player->LoopPointReached.Remove(this, &TavixVideoPlayer::OnLoopPointReached);
        m_Player->PrepareCompleted.Remove(this, &TavixVideoPlayer::OnPrepareCompleted);
        m_Player->SeekCompleted.Remove(this, &TavixVideoPlayer::OnSeekCompleted);
        m_Player->Started.Remove(this, &TavixVideoPlayer::OnStarted);
    }
    if (m_AudioTarget) m_AudioTarget->Modified.Remove(this, &TavixVideoPlayer::OnAudioTargetModified);
    if (m_VideoTarget) m_VideoTarget->Modified.Remove(this, &TavixVideoPlayer::OnVideoTargetModified);
}

void TavixVideoPlayer::OnDestroy() {
    // Only when the flag is set, as the texture may be shared with something that outlives this
    // component.
    if (m_ReleaseVideoTextureOnDestroy && m_Player && m_Player->TargetTexture()) {
        m_Player->TargetTexture()->Release();
    }
}

// Only a pause that the focus loss made is undone when the focus comes back; a video that the user or a gate paused
// stays paused, and one that plays is left playing.
void TavixVideoPlayer::OnApplicationFocus(bool hasFocus) {
    if (!m_Player) return;
    if (!hasFocus) {
        // A video that is not playing leaves the flag untouched, so a second focus loss in a row
        // does not forget the pause made by the first.
        if (m_Player->IsPlaying()) {
            // Goes through this class's own Pause, so the audio target is told as well.
            Pause();
            m_WasPausedByFocusLoss = true;
        }
        return;
    }
    // The player must still be paused: if it was stopped or started again meanwhile, nothing is
    // resumed.
    if (m_WasPausedByFocusLoss && m_Player->IsPaused()) Resume();
    // Cleared either way, so an old focus loss cannot undo a later pause by the user.
    m_WasPausedByFocusLoss = false;
}

// A clock resync moves the position much as a seek does, so the audio target gets the new position
// and SeekCompleted is raised for it too.
void TavixVideoPlayer::OnClockResync(Ref<VideoPlayer> player, double) {
    OnSeekCompleted(player);
}

void TavixVideoPlayer::OnError(Ref<VideoPlayer>, std::string message) {
    ErrorReceived.Raise(m_Resource, ErrorMessageToType(message));
}

void TavixVideoPlayer::OnFrameDropped(Ref<VideoPlayer>) {
    FrameDropped.Raise(m_Resource);
}

void TavixVideoPlayer::OnFrameReady(Ref<VideoPlayer> player, std::int64_t frame) {
    if (player && player->GetTexture()) {
        // ConfigurePlayer turned these events on for every video. Once a frame has a texture the
        // resource's own choice takes over; until then they stay on, so the next frame tries
        // again.
        player->SetSendFrameReadyEvents(m_Resource && m_Resource->SendFrameReadyEvents());
        ResizeVideoTarget(player, m_VideoTarget);
    }
    // Listeners hear at least this first frame even if the resource asked for no frame events.
    FrameReady.Raise(m_Resource, frame);
}

void TavixVideoPlayer::OnLoopPointReached(Ref<VideoPlayer> player) {
    // Counted before the events, so their listeners read the new number. A looping video counts
    // once per pass.
    if (m_Resource) m_Resource->SetViewCount(m_Resource->ViewCount() + 1);
    // A loop is not an end: the audio target is not told, and PlaybackCompleted is kept for videos
    // that do not loop.
    if (player && player->IsLooping()) {
        PlaybackLooped.Raise(m_Resource);
        return;
    }
    if (m_AudioTarget) m_AudioTarget->OnPlaybackEnded();
    PlaybackCompleted.Raise(m_Resource);
}

void TavixVideoPlayer::OnPrepareCompleted(Ref<VideoPlayer>) {
    PrepareCompleted.Raise(m_Resource);
}

void TavixVideoPlayer::OnSeekCompleted(Ref<VideoPlayer> player) {
    if (m_AudioTarget && player) m_AudioTarget->OnPlaybackPositionModified(NormalizedTime());
    SeekCompleted.Raise(m_Resource);
}

void TavixVideoPlayer::OnStarted(Ref<VideoPlayer>) {
    if (m_AudioTarget) m_AudioTarget->OnPlaybackStarted();
    PlaybackStarted.Raise(m_Resource);
}

// Applies the sound half alone, so a volume change does not reset the time as a full Configure
// would.
void TavixVideoPlayer::OnAudioTargetModified(Ref<AudioTarget> target) {
    if (target) ConfigureAudioOutput(m_Player, target, m_Resource);
}

void TavixVideoPlayer::OnVideoTargetModified(Ref<VideoTarget> target) {
    if (target) ConfigureVideoOutput(m_Player, target, m_Resource);
}

}  // namespace TavixStudios::Videos
