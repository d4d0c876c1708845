#pragma once

#include "debug/dashboard/DebugDashboard.h"

/// Pushes the missions on: its buttons, authored to call these with a slot index, count one step of the slot's
/// mission, or finish it, or skip the slot's cooldown.
class MissionsDebugDashboard final : public DebugDashboard {
public:
    static void Describe(Engine::Fields<MissionsDebugDashboard>& fields) {}

    void OnClick(int index);
    void OnSkipTimerClick(int index);
};
