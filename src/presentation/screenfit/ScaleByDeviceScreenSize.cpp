/*
 * Multiplies the object's local x and y scale by the ratio of the first band whose limit lies
 * above the physical screen size, and leaves z alone. One flag decides whether Awake or Start does
 * this, so the ratio is not applied twice on startup.
 */
#include "presentation/screenfit/ScaleByDeviceScreenSize.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"
#include "platform/device/HardwareManager.h"

using namespace Engine;

ENGINE_CLASS(ScaleByDeviceScreenSize, Component);

void ScaleByDeviceScreenSizeData::Describe(Fields<ScaleByDeviceScreenSizeData>& fields) {
    fields.Optional("m_Name", &ScaleByDeviceScreenSizeData::m_Name);
    fields.Required("m_ScreenSizeLowerThan", &ScaleByDeviceScreenSizeData::m_ScreenSizeLowerThan);
    fields.Required("m_ScaleRatio", &ScaleByDeviceScreenSizeData::m_ScaleRatio);
}

void ScaleByDeviceScreenSize::Describe(Fields<ScaleByDeviceScreenSize>& fields) {
    fields.Optional("m_ApplyOnAwake", &ScaleByDeviceScreenSize::m_ApplyOnAwake);
    fields.Optional("m_ScreenSizeData", &ScaleByDeviceScreenSize::m_ScreenSizeData);
}

float ScaleByDeviceScreenSize::GetPhysicalScreenSize() {
    return HardwareManager::Instance()->GetDeviceScreenSize();
}

void ScaleByDeviceScreenSize::Awake() {
    if (m_ApplyOnAwake) UpdateScale();
}

void ScaleByDeviceScreenSize::Start() {
    if (!m_ApplyOnAwake) UpdateScale();
}

void ScaleByDeviceScreenSize::UpdateScale() {
    // The order of the list matters, because the first match ends the search. With limits of 5 and
    // 8, a screen of 6 takes the second band, and one of 8 or more matches neither and keeps its
    // scale.
    for (const ScaleByDeviceScreenSizeData& band : m_ScreenSizeData) {
        if (GetPhysicalScreenSize() >= band.m_ScreenSizeLowerThan) continue;
        GetTransform()->SetLocalScale(GetTransform()->LocalScale() *
                                      Vector3(band.m_ScaleRatio, band.m_ScaleRatio, 1.0f));
        return;
    }
}
