#pragma once

#include "persistence/config/filters/ConfigurationFilter.h"

namespace TavixStudios::Configurations::Filtering {

/// Holds in the listed "Countries" and "Regions", as the data server last reported them. "*" is any.
class RegionFilter final : public ConfigurationFilter {
    bool AreRequirementsMet(const Engine::Table& entry) override;
};

}  // namespace TavixStudios::Configurations::Filtering
