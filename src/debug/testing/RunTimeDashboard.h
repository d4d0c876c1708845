#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CanvasLabel;
}
class RunDurationTracker;

/// Shows how long the run has lasted, for testers timing a run.
class RunTimeDashboard final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RunTimeDashboard>& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::CanvasLabel> m_TimeText;
    Engine::Ref<RunDurationTracker> m_RunLength;
};
