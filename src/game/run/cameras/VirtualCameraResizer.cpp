#include "game/run/cameras/VirtualCameraResizer.h"

#include "engine/animation/cameras/CameraFraming.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/device/Screen.h"

using namespace Engine;

ENGINE_CLASS(VirtualCameraResizer, Component);

void VirtualCameraResizer::Describe(Fields<VirtualCameraResizer>& fields) {
    fields.Optional("m_MinimumWidth", &VirtualCameraResizer::m_MinimumWidth);
    fields.Optional("m_MinimumHeight", &VirtualCameraResizer::m_MinimumHeight);
    fields.Optional("m_ResizeScreenYForDeviceSize", &VirtualCameraResizer::m_ResizeScreenYForDeviceSize);
}

void VirtualCameraResizer::Awake() {
    CalculateOrthoSize();
    if (m_ResizeScreenYForDeviceSize) ResizeTransposerScreenY();
}

float VirtualCameraResizer::Aspect() {
    return Screen::Size().x / Screen::Size().y;
}

float VirtualCameraResizer::OrthoSizeFor(float aspect) const {
    return std::max(m_MinimumHeight, m_MinimumWidth / aspect);
}

void VirtualCameraResizer::CalculateOrthoSize() const {
    GetComponent<VirtualCamera>()->SetOrthographicSize(OrthoSizeFor(Aspect()));
}

// Narrower than the tallest phones, the hero sits as high as on a tablet.
float VirtualCameraResizer::ScreenYFor(float aspect) {
    float screenY = SCREEN_Y_3_4;
    if (aspect < RATIO_3_4) screenY = SCREEN_Y_2_3;
    if (aspect < RATIO_2_3) screenY = SCREEN_Y_9_16;
    if (aspect < RATIO_9_16) screenY = SCREEN_Y_18_39;
    if (aspect < RATIO_18_39) screenY = SCREEN_Y_3_4;
    return screenY;
}

void VirtualCameraResizer::ResizeTransposerScreenY() const {
    GetComponent<CameraFraming>()->SetScreenY(ScreenYFor(Aspect()));
}

// The target stands (1 - screen Y) of the view's height above the view's bottom edge, here and on the laid-out screen,
// where the view takes the lens size and screen Y that this camera would give it there.
std::optional<Rect> VirtualCameraResizer::LayoutViewport(float viewAspect) const {
    // A hair of rounding is no wider view.
    constexpr float TOLERANCE = 1e-4f;
    const float size = GetComponent<VirtualCamera>()->OrthographicSize();
    const float screenY = GetComponent<CameraFraming>()->ScreenY();
    if (size <= 0.0f || viewAspect <= 0.0f) return std::nullopt;

    const float layoutSize = OrthoSizeFor(LAYOUT_ASPECT);
    const float layoutScreenY = m_ResizeScreenYForDeviceSize ? ScreenYFor(LAYOUT_ASPECT) : screenY;
    const float height = layoutSize / size;
    const float width = layoutSize * LAYOUT_ASPECT / (size * viewAspect);
    const float bottom = (1.0f - screenY) - (1.0f - layoutScreenY) * height;
    if (bottom <= TOLERANCE && bottom + height >= 1.0f - TOLERANCE && width >= 1.0f - TOLERANCE) return std::nullopt;
    return Rect{0.5f - width * 0.5f, bottom, width, height};
}
