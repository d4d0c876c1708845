#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/VideoPlayer.h"

/// Where a video's picture goes: a camera plane, a render texture or a renderer's material. Each fits its surface to
/// the video when the first frame arrives, and raises Modified when its setup changes.
namespace TavixStudios::Videos::Output::Video {

class VideoTarget : public Engine::Component {
public:
    static void Describe(Engine::Fields<VideoTarget>& fields);

    virtual Engine::VideoRenderMode RenderMode() const = 0;
    virtual void Resize(Engine::Vector2 sourceSize, Engine::VideoAspectRatio aspectRatio);

    Engine::Event<Engine::Ref<VideoTarget>> Modified;

protected:
    VideoTarget() : Component(Passive{}) {}

    virtual Engine::Vector2 GetTargetSize() const = 0;
    virtual void SetScaledSize(Engine::Vector2 size) = 0;
    void NotifyModified() { Modified.Raise(Engine::Ref<VideoTarget>(this)); }

    Engine::VideoAspectRatio m_AspectRatio = Engine::VideoAspectRatio::FitInside;
    Engine::Vector2 m_Size;
};

/// The near or far plane of a camera: the interface camera when there is one, else the authored one, else the main.
/// Its size is read from and written to the authored camera.
class CameraVideoTarget final : public VideoTarget {
public:
    enum class eCameraPlane { FarClip = 0, NearClip = 1 };
    friend ENGINE_ENUM(eCameraPlane, FarClip, NearClip);

    static void Describe(Engine::Fields<CameraVideoTarget>& fields);

    Engine::VideoRenderMode RenderMode() const override;
    Engine::Ref<Engine::Camera> TargetCamera() const { return GetCamera(); }
    float TargetCameraAlpha() const { return m_CameraAlpha; }
    Engine::Ref<Engine::Camera> GetCamera() const;

protected:
    Engine::Vector2 GetTargetSize() const override;
    void SetScaledSize(Engine::Vector2 size) override;

private:
    Engine::Ref<Engine::Camera> m_Camera;
    float m_CameraAlpha = 1.0f;
    eCameraPlane m_CameraPlane = eCameraPlane::FarClip;
};

/// A render texture, replaced by one of the video's size on each resize.
class RenderTextureVideoTarget final : public VideoTarget {
public:
    static void Describe(Engine::Fields<RenderTextureVideoTarget>& fields);

    Engine::VideoRenderMode RenderMode() const override { return Engine::VideoRenderMode::RenderTexture; }
    Engine::Ref<Engine::RenderTexture> TargetTexture() const { return m_Texture; }
    /// Raises Modified.
    void SetTargetTexture(Engine::Ref<Engine::RenderTexture> texture);

protected:
    Engine::Vector2 GetTargetSize() const override;
    void SetScaledSize(Engine::Vector2 size) override;

private:
    Engine::Ref<Engine::RenderTexture> m_Texture;
    Engine::Owned<Engine::RenderTexture> m_OwnTexture;
};

/// A texture property of a renderer's material, "_MainTex" unless said otherwise.
class RendererVideoTarget : public VideoTarget {
public:
    static void Describe(Engine::Fields<RendererVideoTarget>& fields);

    Engine::VideoRenderMode RenderMode() const override { return Engine::VideoRenderMode::MaterialOverride; }
    Engine::Ref<Engine::Renderer> TargetMaterialRenderer() const { return m_Renderer; }
    const std::string& TargetMaterialProperty() const { return m_PropertyName; }
    void SetTargetMaterialProperty(std::string name) { m_PropertyName = std::move(name); }

protected:
    Engine::Ref<Engine::Renderer> GetRenderer() const { return m_Renderer; }

    Engine::Ref<Engine::Renderer> m_Renderer;
    std::string m_PropertyName = "_MainTex";
};

/// A quad whose local scale becomes the video's size.
class MeshRendererVideoTarget final : public RendererVideoTarget {
protected:
    void Awake() override;
    Engine::Vector2 GetTargetSize() const override;
    void SetScaledSize(Engine::Vector2 size) override;

private:
    Engine::Ref<Engine::Transform> m_Transform;
};

/// A sprite in an interface rectangle: hidden at scale 0 until the first frame sizes it.
class SpriteRendererVideoTarget final : public RendererVideoTarget {
protected:
    void Awake() override;
    Engine::Vector2 GetTargetSize() const override;
    void SetScaledSize(Engine::Vector2 size) override;

private:
    void Initialize();
    /// A white 1 × 1 texture and a sprite over all of it, which the video then draws into.
    void CreateSprite();

    Engine::Ref<Engine::CanvasRect> m_RectTransform;
    Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;
    Engine::Owned<Engine::Texture> m_Texture;
    Engine::Owned<Engine::Sprite> m_Sprite;
};

}  // namespace TavixStudios::Videos::Output::Video

/// Where a video's sound goes, and how an audio source follows the playback.
namespace TavixStudios::Videos::Output::Audio {

class AudioTarget : public Engine::Component {
public:
    static void Describe(Engine::Fields<AudioTarget>& fields);

    virtual Engine::VideoAudioOutputMode OutputMode() const = 0;
    float Volume() const { return m_Volume; }

    virtual void OnPlaybackEnded() {}
    virtual void OnPlaybackPaused() {}
    virtual void OnPlaybackPositionModified(float ratio) {}
    virtual void OnPlaybackResumed() {}
    virtual void OnPlaybackStarted() {}
    virtual void OnPlaybackStopped() {}

    Engine::Event<Engine::Ref<AudioTarget>> Modified;

protected:
    AudioTarget() : Component(Passive{}) {}
    void NotifyModified() { Modified.Raise(Engine::Ref<AudioTarget>(this)); }

    float m_Volume = 1.0f;
};

/// An authored audio source, which starts, pauses, stops and seeks with the video.
class AudioSourceTarget : public AudioTarget {
public:
    static void Describe(Engine::Fields<AudioSourceTarget>& fields);

    Engine::VideoAudioOutputMode OutputMode() const override { return Engine::VideoAudioOutputMode::AudioSource; }
    Engine::Ref<Engine::AudioSource> AudioSource() const { return GetAudioSource(); }
    virtual Engine::Ref<Engine::AudioSource> GetAudioSource() const { return m_AudioSource; }

    void OnPlaybackEnded() override;
    void OnPlaybackPaused() override;
    void OnPlaybackPositionModified(float ratio) override;
    void OnPlaybackResumed() override;
    void OnPlaybackStarted() override;
    void OnPlaybackStopped() override;

private:
    Engine::Ref<Engine::AudioSource> m_AudioSource;
};

/// The audio manager's own video channel, which follows the music switch.
class AudioManagerTarget final : public AudioSourceTarget {
public:
    Engine::Ref<Engine::AudioSource> GetAudioSource() const override;
};

/// Straight to the output, at the track's volume.
class AudioDeviceTarget final : public AudioTarget {
public:
    Engine::VideoAudioOutputMode OutputMode() const override { return Engine::VideoAudioOutputMode::Direct; }
};

}  // namespace TavixStudios::Videos::Output::Audio
