#pragma once

#include "engine/scene/Component.h"
#include "presentation/cameras/shake/ICameraShake.h"

namespace TavixStudios::Utilities::Timeline {

/// Restarts the shake of the view whenever its keyed intensity takes a new value above 0.
class TimelineCameraShake final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TimelineCameraShake>& fields);

private:
    void Awake() override;
    void Update() override;

    float m_Intensity = 0.0f;
    float m_PreviousIntensity = -1.0f;
    Engine::Ref<ICameraShake> m_ShakeController;
};

}  // namespace TavixStudios::Utilities::Timeline
