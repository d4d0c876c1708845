#pragma once

#include "engine/scene/Component.h"

namespace TavixStudios::Velkar {

class MissionPanel;

/// Leads a new player through collecting the first two missions, and then back to hero select.
class MissionsViewFtuxHandler final : public Engine::Component {
public:
    static void Describe(Engine::Fields<MissionsViewFtuxHandler>& fields);

    MissionsViewFtuxHandler() : Component(Passive{}) {}

    void CheckFTUXState();
    /// Points to hero select once both onboarding missions are collected.
    void OnFirstHardCurrencyMissionDone();
    /// For the screen's animations: the same as CheckFTUXState.
    void OnFirstMissionsDone();

    void OnMissionCompletePressed();

private:
    std::vector<Engine::Ref<MissionPanel>> m_MissionPanels;
};

}  // namespace TavixStudios::Velkar
