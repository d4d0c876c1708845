#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/meta/economy/heroes/CarUtilities.h"

namespace TavixStudios::Velkar::WorldWideEvents {

/// A seasonal event gives the run's seasonal coins the look of one of its targets.
enum class eEventType { GENERIC, SEASONAL };
ENGINE_ENUM(eEventType, GENERIC, SEASONAL);

/// What an event asks and pays.
struct EventData {
    struct TierInfo {
        std::string CrateName;
        int ScoreRequirement = 0;  // hits, counted from zero within the tier
        int SoftCurrencyReward = 0;
        int HardCurrencyReward = 0;
        int FuelReward = 0;
        ePickup PickupUpgrade = ePickup::NONE;  // any other value means that some power-up is upgraded
    };

    int DataID = 0;
    std::vector<TierInfo> Tiers;
    // String keys. The requirement's {0} is a number of hits.
    std::string EventName;
    std::string EventDescription1;
    std::string EventDescription2;
    std::string RequirementDescription;
    std::string IconBackground;
    std::string IconForeground;
    eEventType EventType = eEventType::GENERIC;
    std::vector<std::string> EventTargets;  // the file names of road objects
};

/// One showing of an event, from midnight to midnight in local time.
struct EventDate {
    int DataID = 0;
    int InstanceID = 0;  // never 0, which means none
    Engine::DateTime StartDate;
    Engine::DateTime EndDate;
};

}  // namespace TavixStudios::Velkar::WorldWideEvents
