#pragma once

#include "persistence/config/filters/ConfigurationFilter.h"

namespace TavixStudios::Configurations::Filtering {

/// Holds when the version of the system meets every condition that the entry gives.
class OSVersionFilter final : public ConfigurationFilter {
    bool AreRequirementsMet(const Engine::Table& entry) override;
};

}  // namespace TavixStudios::Configurations::Filtering
