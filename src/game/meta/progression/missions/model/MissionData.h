#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace TavixStudios::Velkar {

/// One authored mission.
struct MissionData {
    static void Describe(Engine::Fields<MissionData>& fields);

    std::string Key;   // also the name of its class, where it has one of its own
    std::string Type;  // its family; two of one family never run together
    std::string RewardGroup;
    std::string Title;
    std::vector<std::string> ObjectIDs;
    std::string DescriptionFormat;  // {0} is the objective and {1} the filler
    std::string FillerKey;
    bool UpSellMission = false;            // offered first to players who skip advertisements
    std::vector<int> NumericalObjectives;  // by tier
    std::vector<std::string> IconLayerSprites;
    bool HasNoCooldownAfterCompletion = false;
};

}  // namespace TavixStudios::Velkar
