#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "persistence/config/filters/ConfigurationFilter.h"

namespace TavixStudios::Configurations::Filtering {

/// Holds on the studio's test devices. Their list may arrive late, so the filter outlives its run, and has the record
/// load again if the answer turns out otherwise.
class InternalDeviceFilter final : public ConfigurationFilter,
                                   public std::enable_shared_from_this<InternalDeviceFilter> {
public:
    /// No device is authenticated for authoring on this platform.
    static bool IsDeviceAuthenticated() { return false; }

    void Process(FilterableConfiguration& configuration, const Engine::Value& data) override;

private:
    bool AreRequirementsMet(const Engine::Table& entry) override;
    void OnFileRequestComplete();

    Engine::Ref<FilterableConfiguration> m_Configuration;
    bool m_PreviousInternalDeviceState = false;
};

}  // namespace TavixStudios::Configurations::Filtering
