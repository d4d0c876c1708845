#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Gives running components their steps, in the order in which they were enabled.
class ComponentScheduler {
public:
    void SetScheduled(Component& component, bool isScheduled);

    void FixedUpdate();
    void Update();
    void LateUpdate();

private:
    void StartNewcomers();
    void CloseGaps();
    struct Running {
        Component* component;  // null where one was disabled; a component is disabled before it is freed
        std::uint8_t steps;    // Detail::FrameStep bits: read here, so that a step it lacks never touches it
    };

    template <class Step>
    void RunStep(Detail::FrameStep which, Step step);

    std::vector<Running> m_Running;
    std::vector<Ref<Component>> m_Unstarted;
    bool m_HasGaps = false;
};

}  // namespace Engine
