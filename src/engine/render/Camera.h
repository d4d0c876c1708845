#pragma once

#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Depth and Nothing both draw over what is there already.
enum class CameraClearFlags { SolidColor, Depth, Nothing };
ENGINE_ENUM(CameraClearFlags, SolidColor, Depth, Nothing);

/// An orthographic view along its object's +z, which ignores the object's scale. Enabled cameras draw by rising depth.
///
/// Screen points are pixels from the bottom left of the target; viewport points run from 0 to 1 across the camera's
/// rectangle. The z of both is the distance in front of the camera.
class Camera final : public Component {
public:
    Camera() : Component(Passive{}) {}

    static void Describe(Fields<Camera>& fields);
    /// The first enabled camera tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras, by rising depth.
    static std::vector<Ref<Camera>> AllCameras();

    /// Every camera is drawn orthographically. One marked otherwise has no size in world units for code that measures
    /// the view by it.
    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    /// Half the height of the view, in world units.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    /// Width over height. It follows the pixel rectangle until it is set.
    float Aspect() const;
    void SetAspect(float aspect) { m_Aspect = aspect; }
    void ResetAspect() { m_Aspect = 0; }
    /// What lies exactly on either plane is still drawn.
    float NearClipPlane() const { return m_NearClipPlane; }
    void SetNearClipPlane(float distance) { m_NearClipPlane = distance; }
    float FarClipPlane() const { return m_FarClipPlane; }
    void SetFarClipPlane(float distance) { m_FarClipPlane = distance; }

    /// The part of the target that it fills, in fractions.
    Rect GetRect() const { return m_Rect; }
    void SetRect(Rect rect) { m_Rect = rect; }
    Rect GetPixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    LayerMask CullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }
    CameraClearFlags ClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    Color BackgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(Color color) { m_BackgroundColor = color; }
    /// Empty for the screen.
    Ref<RenderTexture> TargetTexture() const { return m_TargetTexture; }
    void SetTargetTexture(Ref<RenderTexture> texture) { m_TargetTexture = texture; }

    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;
    /// The smallest box of the world around all that it can see.
    Bounds ViewBounds() const;
    /// From the world to -1..1 across the view.
    Matrix4 ViewProjection() const;

    /// Draws now, even while disabled.
    void Render();

    /// Raised around each of its renders, also those that draw nothing. The target may be changed in PreRender.
    Event<> PreRender;
    Event<> PostRender;
    /// While this has handlers the camera draws into a texture of its own, and they Graphics::Blit the source to the
    /// destination (null for the screen). Raised only when something is really drawn.
    Event<RenderTexture&, RenderTexture*> RenderImage;

private:
    void OnEnable() override;
    void OnDisable() override;
    Matrix4 CameraToWorld() const;
    Vector2 HalfSize() const;

    bool m_Orthographic = true;
    float m_OrthographicSize = 5;
    float m_Aspect = 0;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000;
    Rect m_Rect{0, 0, 1, 1};
    float m_Depth = 0;
    LayerMask m_CullingMask = LayerMask::All();
    CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
    Color m_BackgroundColor = Color::Black;
    Ref<RenderTexture> m_TargetTexture;
};

}  // namespace Engine
