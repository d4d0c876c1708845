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

void VirtualCameraResizer::CalculateOrthoSize() const {
    GetComponent<VirtualCamera>()->SetOrthographicSize(std::max(m_MinimumHeight, m_MinimumWidth / Aspect()));
}

// Narrower than the tallest phones, the hero sits as high as on a tablet.
void VirtualCameraResizer::ResizeTransposerScreenY() const {
    const float aspect = Aspect();
    float screenY = SCREEN_Y_3_4;
    if (aspect < RATIO_3_4) screenY = SCREEN_Y_2_3;
    if (aspect < RATIO_2_3) screenY = SCREEN_Y_9_16;
    if (aspect < RATIO_9_16) screenY = SCREEN_Y_18_39;
    if (aspect < RATIO_18_39) screenY = SCREEN_Y_3_4;
    GetComponent<CameraFraming>()->SetScreenY(screenY);
}
