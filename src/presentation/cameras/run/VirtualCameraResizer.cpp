/*
 * Sets a virtual camera's size from the screen's shape at Awake, and if asked also the height at
 * which its framing holds the target.
 */
#include "presentation/cameras/run/VirtualCameraResizer.h"

#include "engine/animation/cameras/CameraFraming.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/device/Screen.h"

using namespace Engine;

ENGINE_CLASS(VirtualCameraResizer, Component);

namespace {
// Rounded to just under 18/39 (0.46153...), so a screen of exactly that shape falls inside the
// range.
constexpr float RATIO_18_39 = 0.4615f;
constexpr float RATIO_3_4 = 0.75f;
constexpr float kPhoneScreenY = 0.65f;
constexpr float kOtherScreenY = 0.7f;
}  // namespace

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

void VirtualCameraResizer::CalculateOrthoSize() const {
    // Orthographic size is half the height, so both minimums are half extents. With width 5 and
    // height 8, aspect 0.5 needs 10 to show the width, while aspect 0.75 needs only 6.67 and the
    // height's 8 wins.
    GetComponent<VirtualCamera>()->SetOrthographicSize(std::max(m_MinimumHeight, m_MinimumWidth / Aspect()));
}

void VirtualCameraResizer::ResizeTransposerScreenY() const {
    // The upper end is open: 1080x1920 (0.5625) gives 0.65, and exactly 0.75 gives 0.7.
    const bool isPhone = Aspect() >= RATIO_18_39 && Aspect() < RATIO_3_4;
    GetComponent<CameraFraming>()->SetScreenY(isPhone ? kPhoneScreenY : kOtherScreenY);
}
