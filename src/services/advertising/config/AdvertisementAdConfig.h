#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace Tavix::Advertisements {

/// What the warning view does, and the rule that skips locations after others were served.
class AdvertisementAdConfig {
public:
    enum class eWarningViewAction {
        NONE = 0,
        AGE_GATE = 1,
        MESSAGE_BOX = 2,
        MESSAGE_BOX_AGE_GATE = 3,
        AGE_GATE_MESSAGE_BOX = 4
    };
    friend ENGINE_ENUM(eWarningViewAction, NONE, AGE_GATE, MESSAGE_BOX, MESSAGE_BOX_AGE_GATE, AGE_GATE_MESSAGE_BOX);

    /// Once a listed service has served one of the checked locations, the skipped ones show only whitelisted entries.
    struct ConditionalRule {
        std::vector<std::string> LocationsCheckedForCondition{"LocationName1"};
        std::vector<std::string> SkipDisplayForTheseLocations{"LocationName2"};
        std::vector<std::string> ServicesToCheck{"DefaultService1", "DefaultService2"};  // empty: any service

        static ConditionalRule Empty() { return {}; }
        static ConditionalRule FromHashtable(const Engine::Table& table);
    };
};

}  // namespace Tavix::Advertisements
