/*
 * Turns a transform, a view size and a target rectangle into the conversions between screen,
 * viewport and world, and registers enabled cameras with the current RenderSystem. Sizes flow one
 * way: GetPixelRect feeds Aspect, Aspect feeds HalfSize, and the viewport conversions, ViewBounds
 * and ViewProjection build on HalfSize and CameraToWorld. Nothing is cached here, so a resized
 * target or a moved object shows in the next call.
 */
#include "engine/render/Camera.h"

#include "engine/assets/Fields.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(Camera, Component);

void Camera::Describe(Fields<Camera>& fields) {
    // The aspect is bound to its raw field and not to Aspect(), so that 0 keeps its meaning of
    // following the pixel rectangle.
    fields.Optional("orthographic", &Camera::m_Orthographic);
    fields.Optional("orthographicSize", &Camera::m_OrthographicSize);
    fields.Optional("aspect", &Camera::m_Aspect);
    fields.Optional("nearClipPlane", &Camera::m_NearClipPlane);
    fields.Optional("farClipPlane", &Camera::m_FarClipPlane);
    fields.Optional("rect", &Camera::m_Rect);
    fields.Optional("depth", &Camera::m_Depth);
    fields.Optional("cullingMask", &Camera::m_CullingMask);
    fields.Optional("clearFlags", &Camera::m_ClearFlags);
    fields.Optional("backgroundColor", &Camera::m_BackgroundColor);
    fields.Optional("targetTexture", &Camera::m_TargetTexture);
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : RenderSystem::Current().Cameras()) {
        if (camera->GetGameObject()->Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::AllCameras() {
    return RenderSystem::Current().Cameras();
}

void Camera::OnEnable() {
    RenderSystem::Current().Add(*this);
}

void Camera::OnDisable() {
    RenderSystem::Current().Remove(*this);
}

void Camera::Render() {
    RenderSystem::Current().RenderNow(*this);
}

float Camera::Aspect() const {
    if (m_Aspect > 0) return m_Aspect;
    // GetPixelRect must not itself ask for the aspect, or the two would call each other without
    // end. A rectangle of no height gives 1 instead of a division by zero.
    const Rect pixels = GetPixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Rect Camera::GetPixelRect() const {
    const Vector2 size = m_TargetTexture ? m_TargetTexture->Size() : Screen::Size();
    // On a target of 1920 by 1080, the rect {0.5, 0, 0.5, 1} gives x 960, width 960 and height
    // 1080.
    return {m_Rect.x * size.x, m_Rect.y * size.y, m_Rect.width * size.x, m_Rect.height * size.y};
}

int Camera::PixelWidth() const {
    return Mathf::RoundToInt(GetPixelRect().width);
}

int Camera::PixelHeight() const {
    return Mathf::RoundToInt(GetPixelRect().height);
}

Vector2 Camera::HalfSize() const {
    return {m_OrthographicSize * Aspect(), m_OrthographicSize};
}

Matrix4 Camera::CameraToWorld() const {
    return Matrices::Trs(GetTransform()->Position(), GetTransform()->Rotation(), Vectors::One);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // With a half width of 8, a viewport x of 0.75 becomes 0.5 and then 4 units to the right of
    // the camera.
    return Matrices::MultiplyPoint(CameraToWorld(), {(Vector2(point) * 2.0f - 1.0f) * HalfSize(), point.z});
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    // Undoes ViewportToWorldPoint, so the two must change together: 4 units to the right at a half
    // width of 8 give 0.75 again.
    const Vector3 local = GetTransform()->InverseTransformDirection(point - GetTransform()->Position());
    return {Vector2(local) / HalfSize() * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = GetPixelRect();
    return {(Vector2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = GetPixelRect();
    return {pixels.Min() + Vector2(point) * pixels.Size(), point.z};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return {ScreenToWorldPoint({point, m_NearClipPlane}), GetTransform()->Forward()};
}

Bounds Camera::ViewBounds() const {
    // Rounding must not cull a backdrop that was placed exactly on the far plane.
    constexpr float PLANE_MARGIN = 0.01f;
    // A negative orthographic size flips the view, and without the absolute value the box would
    // have its minimum above its maximum.
    const Vector2 half = glm::abs(HalfSize());
    return Bounds::MinMax({-half, m_NearClipPlane - PLANE_MARGIN}, {half, m_FarClipPlane + PLANE_MARGIN})
        .Transformed(CameraToWorld());
}

Matrix4 Camera::ViewProjection() const {
    // The z scale of 1 leaves depth in world units; the clip planes play no part in this matrix.
    return Matrices::Trs({}, Quaternions::Identity, {1.0f / HalfSize(), 1}) * glm::inverse(CameraToWorld());
}

}  // namespace Engine
