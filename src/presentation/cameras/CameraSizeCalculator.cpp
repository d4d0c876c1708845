/*
 * Turns the screen's shape and the limits of a CameraAspect into one aspect, viewport and optional
 * size. CalculateAspect stores these, and ApplyAspect copies them to a camera, so a calculation
 * has to come first.
 */
#include "presentation/cameras/CameraSizeCalculator.h"

#include "engine/assets/Resources.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "presentation/cameras/CameraAspect.h"

using namespace Engine;

void CameraSizeCalculator::CalculateAspect() {
    CalculateAspect(Screen::Size());
}

void CameraSizeCalculator::CalculateAspect(Vector2 screen) {
    // Limits that failed to load are looked for again at the next calculation.
    if (!m_AspectLimits) m_AspectLimits = Resources::Load<CameraAspect>(CAMERA_ASPECT_PATH);
    // Without this a size from an earlier LetterBox would still be applied after a PillarBox,
    // which sets none.
    m_OrthographicSize.reset();
    if (!m_AspectLimits) return;

    float min = 0.0f, max = 0.0f;
    m_AspectLimits->Get(min, max);
    m_ViewPort = {0.0f, 0.0f, 1.0f, 1.0f};
    const float shape = screen.x / screen.y;

    switch (m_AspectLimits->FitTo()) {
        case CameraAspect::eDimension::HEIGHT:
            if (shape >= min) {
                m_AspectRatio = std::min(shape, max);
                PillarBox(screen);
            } else {
                m_AspectRatio = min;
                LetterBox(screen);
            }
            break;
        case CameraAspect::eDimension::WIDTH:
            // With limits 0.5 to 0.75, a 1080x2400 screen (0.45) is held at 0.5 and gets bars
            // above and below. A square one is held at 0.75 and gets them at the sides. Between
            // the limits the view fills the screen.
            if (shape <= max) {
                m_AspectRatio = std::max(shape, min);
                LetterBox(screen);
            } else {
                m_AspectRatio = max;
                PillarBox(screen);
            }
            break;
        default:  // keeps the last fit's aspect, over the whole screen
            break;
    }
}

void CameraSizeCalculator::LetterBox(Vector2 screen) {
    if (m_AspectLimits->ChangeOrthographicSize()) {
        // Orthographic size is half the view's height. A width of 768 at aspect 0.5 needs a height
        // of 1536, so the size is 768.
        m_OrthographicSize = m_AspectLimits->FixedCameraWidth() / m_AspectRatio * 0.5f;
    }
    // For 1080x2400 at aspect 0.5 the picture is 2160 pixels high, which is 0.9 of the screen, and
    // starts at 0.05.
    const float height = screen.x / m_AspectRatio / screen.y;
    m_ViewPort = {0.0f, (1.0f - height) * 0.5f, 1.0f, height};
}

// Each camera keeps its own size.
void CameraSizeCalculator::PillarBox(Vector2 screen) {
    const float width = m_AspectRatio * screen.y / screen.x;
    m_ViewPort = {(1.0f - width) * 0.5f, 0.0f, width, 1.0f};
}

void CameraSizeCalculator::ApplyAspect(Camera& camera) const {
    if (!m_AspectLimits) return;
    if (m_OrthographicSize) camera.SetOrthographicSize(*m_OrthographicSize);
    camera.SetAspect(m_AspectRatio);
    camera.SetRect(m_ViewPort);
}
