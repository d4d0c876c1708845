/*
 * Fits the surfaces a video is drawn on to its size, and makes an audio source follow its
 * playback. VideoTarget::Resize drives the picture side: it looks up a scaling function, gives it
 * the source size and GetTargetSize(), and passes the result to SetScaledSize(), both of which the
 * concrete targets supply. On the sound side, AudioSourceTarget turns playback events into calls
 * on whatever GetAudioSource() returns, so AudioManagerTarget only has to override that one
 * lookup. Targets without their camera, texture or component skip the work.
 */
#include "media/video/VideoTargets.h"

#include "media/audio/AudioManager.h"
#include "media/video/ScalingMethods.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

namespace TavixStudios::Videos::Output::Video {

ENGINE_CLASS(VideoTarget, Component);
ENGINE_CLASS(CameraVideoTarget, VideoTarget);
ENGINE_CLASS(RenderTextureVideoTarget, VideoTarget);
ENGINE_CLASS(RendererVideoTarget, VideoTarget);
ENGINE_CLASS(MeshRendererVideoTarget, RendererVideoTarget);
ENGINE_CLASS(SpriteRendererVideoTarget, RendererVideoTarget);

void VideoTarget::Describe(Fields<VideoTarget>& fields) {}

void VideoTarget::Resize(Vector2 sourceSize, VideoAspectRatio aspectRatio) {
    // Both values are recorded before the lookup, so they are up to date even when the ratio has
    // no scaling function and the surface keeps its size.
    m_AspectRatio = aspectRatio;
    m_Size = sourceSize;
    // The lookup goes by the enum's number, so the values of VideoAspectRatio and the table in
    // ScalingMethods have to agree.
    const auto scale = Utilities::ScalingMethods::GetMethod(static_cast<int>(aspectRatio));
    if (!scale) return;
    SetScaledSize(scale(sourceSize, GetTargetSize()));
}

void CameraVideoTarget::Describe(Fields<CameraVideoTarget>& fields) {
    fields.Optional("m_Camera", &CameraVideoTarget::m_Camera);
    fields.Optional("m_CameraAlpha", &CameraVideoTarget::m_CameraAlpha);
    fields.Optional("m_CameraPlane", &CameraVideoTarget::m_CameraPlane);
}

VideoRenderMode CameraVideoTarget::RenderMode() const {
    return m_CameraPlane == eCameraPlane::NearClip ? VideoRenderMode::CameraNearPlane : VideoRenderMode::CameraFarPlane;
}

// Worked out afresh on each call, so a camera manager that appears later is picked up without any
// setup here.
Ref<Camera> CameraVideoTarget::GetCamera() const {
    Ref<Camera> camera = m_Camera;
    if (!CameraManager::IsInstanceNull()) camera = CameraManager::Instance()->GUICamera();
    return camera ? camera : Camera::Main();
}

Vector2 CameraVideoTarget::GetTargetSize() const {
    if (!m_Camera) return {};
    return {m_Camera->OrthographicSize() * 2, m_Camera->OrthographicSize()};
}

void CameraVideoTarget::SetScaledSize(Vector2 size) {
    if (m_Camera) m_Camera->SetOrthographicSize(size.y);
}

void RenderTextureVideoTarget::Describe(Fields<RenderTextureVideoTarget>& fields) {
    fields.Optional("m_Texture", &RenderTextureVideoTarget::m_Texture);
}

void RenderTextureVideoTarget::SetTargetTexture(Ref<RenderTexture> texture) {
    // The texture made by an earlier resize stays in m_OwnTexture until the next resize replaces
    // it.
    m_Texture = texture;
    NotifyModified();
}

Vector2 RenderTextureVideoTarget::GetTargetSize() const {
    if (!m_Texture) return {};
    return {static_cast<float>(m_Texture->Width()), static_cast<float>(m_Texture->Height())};
}

// The size is truncated to whole pixels; a render texture has no side shorter than one.
void RenderTextureVideoTarget::SetScaledSize(Vector2 size) {
    if (!m_Texture) return;
    // The old texture's format is read before m_Texture is redirected, so the replacement keeps
    // it. A size of 1279.6 × 720 makes 1279 × 720.
    Owned<RenderTexture> made =
        Create<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y), m_Texture->Format());
    // Take the reference before the move, which leaves made empty.
    m_Texture = made;
    m_OwnTexture = std::move(made);
}

void RendererVideoTarget::Describe(Fields<RendererVideoTarget>& fields) {
    fields.Optional("m_Renderer", &RendererVideoTarget::m_Renderer);
    fields.Optional("m_PropertyName", &RendererVideoTarget::m_PropertyName);
}

void MeshRendererVideoTarget::Awake() {
    // Without a renderer m_Transform stays empty, and both size methods then do nothing useful but
    // do no harm.
    if (m_Renderer) m_Transform = m_Renderer->GetTransform();
}

Vector2 MeshRendererVideoTarget::GetTargetSize() const {
    if (!m_Transform) return {};
    const Vector3 scale = m_Transform->LocalScale();
    return {scale.x, scale.y};
}

void MeshRendererVideoTarget::SetScaledSize(Vector2 size) {
    if (!m_Transform) return;
    // Only width and height come from the video; the authored depth scale is kept.
    m_Transform->SetLocalScale({size.x, size.y, m_Transform->LocalScale().z});
}

void SpriteRendererVideoTarget::Awake() {
    Initialize();
}

void SpriteRendererVideoTarget::Initialize() {
    if (m_Renderer) {
        m_RectTransform = m_Renderer->GetGameObject()->GetComponent<CanvasRect>();
        m_SpriteRenderer = m_Renderer.As<SpriteRenderer>();
    }
    // This comes before any sizing; a later SetScaledSize brings the picture into view.
    if (m_RectTransform) m_RectTransform->GetTransform()->SetLocalScale({0, 0, 0});
    if (m_SpriteRenderer) {
        CreateSprite();
        m_SpriteRenderer->SetSprite(m_Sprite);
    }
}

void SpriteRendererVideoTarget::CreateSprite() {
    // The sprite is built on this texture, so the texture comes first. Both are owned members
    // because the renderer goes on using them after this method returns.
    m_Texture = Create<Texture>(Image(1, 1, {255, 255, 255, 255}));
    m_Sprite = Create<Sprite>(m_Texture, Rect{0, 0, 1, 1}, Vector2{0.5f, 0.5f}, 1.0f);
}

Vector2 SpriteRendererVideoTarget::GetTargetSize() const {
    if (!m_RectTransform) return {};
    // Measures the rectangle and not the local scale, which Initialize has set to 0.
    return m_RectTransform->GetRect().Size();
}

void SpriteRendererVideoTarget::SetScaledSize(Vector2 size) {
    if (m_RectTransform) m_RectTransform->GetTransform()->SetLocalScale({size.x, size.y, 0});
}

}  // namespace TavixStudios::Videos::Output::Video

namespace TavixStudios::Videos::Output::Audio {

ENGINE_CLASS(AudioTarget, Component);
ENGINE_CLASS(AudioSourceTarget, AudioTarget);
ENGINE_CLASS(AudioManagerTarget, AudioSourceTarget);
ENGINE_CLASS(AudioDeviceTarget, AudioTarget);

void AudioTarget::Describe(Fields<AudioTarget>& fields) {
    fields.Optional("m_Volume", &AudioTarget::m_Volume);
}

void AudioSourceTarget::Describe(Fields<AudioSourceTarget>& fields) {
    fields.Optional("m_AudioSource", &AudioSourceTarget::m_AudioSource);
}

void AudioSourceTarget::OnPlaybackStarted() {
    const Ref<Engine::AudioSource> source = GetAudioSource();
    // The check keeps a source that is already running from being started a second time.
    if (source && !source->IsPlaying()) source->Play();
}

void AudioSourceTarget::OnPlaybackPaused() {
    if (const Ref<Engine::AudioSource> source = GetAudioSource()) source->Pause();
}

void AudioSourceTarget::OnPlaybackResumed() {
    if (const Ref<Engine::AudioSource> source = GetAudioSource()) source->UnPause();
}

void AudioSourceTarget::OnPlaybackStopped() {
    if (const Ref<Engine::AudioSource> source = GetAudioSource()) source->Stop();
}

void AudioSourceTarget::OnPlaybackEnded() {
    if (const Ref<Engine::AudioSource> source = GetAudioSource()) source->Stop();
}

void AudioSourceTarget::OnPlaybackPositionModified(float ratio) {
    const Ref<Engine::AudioSource> source = GetAudioSource();
    // The ratio is a share of the clip's length: 0.25 of a 60-second clip seeks to 15 seconds, and
    // 1.5 is cut to 1 and seeks to 60.
    if (source && source->Clip()) source->SetTime(source->Clip()->Length() * std::clamp(ratio, 0.0f, 1.0f));
}

Ref<Engine::AudioSource> AudioManagerTarget::GetAudioSource() const {
    // Looked up on each call, since the manager may come and go; with none, the inherited handlers
    // get null and do nothing.
    return AudioManager::IsInstanceNull() ? nullptr : AudioManager::Instance()->VideoAudioSource();
}

}  // namespace TavixStudios::Videos::Output::Audio
