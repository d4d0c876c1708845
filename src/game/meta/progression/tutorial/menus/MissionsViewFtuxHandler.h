#pragma once

#include "engine/scene/Component.h"

namespace TavixStudios::Velkar {

class Highlighter;
class MissionPanel;

/// Leads a new player through collecting the first two missions, and then back to hero select.
class MissionsViewFtuxHandler final : public Engine::Component {
public:
    static void Describe(Engine::Fields<MissionsViewFtuxHandler>& fields);

    MissionsViewFtuxHandler() : Component(Passive{}) {}

    void CheckFTUXState();

private:
    void OnMissionCompletePressed();

    std::vector<Engine::Ref<MissionPanel>> m_MissionPanels;
    Engine::Ref<Highlighter> m_Highlighter;
};

}  // namespace TavixStudios::Velkar
