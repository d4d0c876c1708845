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
    template <class Step>
    void RunStep(Step step);

    std::vector<Component*> m_Running;  // null where one was disabled; a component is disabled before it is freed
    std::vector<Ref<Component>> m_Unstarted;
    bool m_HasGaps = false;
};

}  // namespace Engine
