#pragma once

#include "ui/flow/screens/ViewComponent.h"

/// Leads out of a view that the player only looks at, some time after it has opened.
class TimedAction final : public ViewComponent {
public:
    static void Describe(Engine::Fields<TimedAction>& fields);

    void OnViewOpened() override { StartRoutine(TriggerLater()); }

private:
    Engine::Routine TriggerLater();

    std::string m_ActionKey;
    float m_Delay = 0.0f;  // seconds, unscaled
};
