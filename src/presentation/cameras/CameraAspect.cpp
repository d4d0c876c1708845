/*
 * Loads the limits on screen shape from an asset's fields and turns two sample screens into a
 * range of width over height.
 */
#include "presentation/cameras/CameraAspect.h"

#include "engine/assets/Fields.h"

using namespace Engine;

ENGINE_CLASS(CameraAspect, Asset);

void CameraAspect::Describe(Fields<CameraAspect>& fields) {
    fields.Optional("m_ChangeOrthographicSize", &CameraAspect::m_ChangeOrthographicSize);
    fields.Optional("m_ScreenSizeTallest", &CameraAspect::m_ScreenSizeTallest);
    fields.Optional("m_ScreenSizeWidest", &CameraAspect::m_ScreenSizeWidest);
    fields.Optional("m_FitTo", &CameraAspect::m_FitTo);
    fields.Optional("m_FixedCameraWidth", &CameraAspect::m_FixedCameraWidth);
}

void CameraAspect::Get(float& min, float& max) const {
    const float tallest = m_ScreenSizeTallest.x / m_ScreenSizeTallest.y;
    const float widest = m_ScreenSizeWidest.x / m_ScreenSizeWidest.y;
    min = std::min(tallest, widest);
    max = std::max(tallest, widest);
}
