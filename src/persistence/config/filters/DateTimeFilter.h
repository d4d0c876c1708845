#pragma once

#include "persistence/config/filters/ConfigurationFilter.h"

namespace TavixStudios::Configurations::Filtering {

/// Holds from "StartTime" to "EndTime", both included, in UTC by the clock of the device. A missing end is now.
class DateTimeFilter final : public ConfigurationFilter {
    bool AreRequirementsMet(const Engine::Table& entry) override;
};

}  // namespace TavixStudios::Configurations::Filtering
