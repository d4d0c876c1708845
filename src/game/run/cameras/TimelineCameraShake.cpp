/*
 * Lets a timeline shake the view by keying an intensity. Awake prefers the shake service of a run
 * and otherwise searches the scene for a controller; with neither, Update does nothing.
 */
#include "game/run/cameras/TimelineCameraShake.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneManager.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "presentation/cameras/shake/CameraShakeController.h"

using namespace Engine;

namespace TavixStudios::Utilities::Timeline {

ENGINE_CLASS(TimelineCameraShake, Component);

void TimelineCameraShake::Describe(Fields<TimelineCameraShake>& fields) {
    fields.Optional("m_Intensity", &TimelineCameraShake::m_Intensity);
}

void TimelineCameraShake::Awake() {
    if (const auto locator = InGameServiceLocator::Instance()) m_ShakeController = locator->GetService<ICameraShake>();
    if (!m_ShakeController) m_ShakeController = FindObjectOfType<Velkar::Utilities::Cameras::CameraShakeController>();
}

void TimelineCameraShake::Update() {
    constexpr float SHAKE_SECONDS = 1.0f;
    // The previous value starts at -1, so the first positive key counts as new.
    if (m_Intensity <= 0.0f || std::exchange(m_PreviousIntensity, m_Intensity) == m_Intensity || !m_ShakeController)
        return;
    // Stopping first lets a weaker key take over, as the run's controller refuses a shake weaker
    // than the running one.
    m_ShakeController->StopShake();
    m_ShakeController->Shake(m_Intensity, SHAKE_SECONDS);
}

}  // namespace TavixStudios::Utilities::Timeline
