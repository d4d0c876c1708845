#pragma once

#include <optional>

#include "engine/base/Version.h"
#include "persistence/config/filters/ConfigurationFilter.h"

namespace TavixStudios::Configurations::Filtering {

/// Holds when the version of the system meets every condition that the entry gives.
class OSVersionFilter final : public ConfigurationFilter {
public:
    /// The engine gives no version of its own platform here; the system's version comes from the device.
    static std::optional<Engine::Version> GetRuntimePlatformVersion() { return std::nullopt; }

private:
    bool AreRequirementsMet(const Engine::Table& entry) override;
};

}  // namespace TavixStudios::Configurations::Filtering
