#pragma once

#include "persistence/config/FilterableConfiguration.h"

namespace TavixStudios::Configurations {

/// The base of most of the game's records. It adds the hooks for a vendor's versioned resources, of which this build
/// has none.
class SwrveDynamicConfiguration : public Filtering::FilterableConfiguration {
public:
    static std::optional<std::string> GetResourceVersion() { return std::nullopt; }

    bool UseVersionedResources() const { return m_UseVersionedResources; }
    void SetUseVersionedResources(bool isUsed) { m_UseVersionedResources = isUsed; }

    void OnSwrveResourcesUpdated() { Reload(SourceDocument()); }

private:
    bool m_UseVersionedResources = true;
};

}  // namespace TavixStudios::Configurations
