/*
 * Applies overrides according to whether the device is internal, and loads the record again if a
 * later lookup changes that. Process subscribes before it asks for the lookup, then notes the
 * state it filtered with; OnFileRequestComplete compares against that note.
 */
#include "persistence/config/filters/InternalDeviceFilter.h"

#include "core/patterns/ServiceLocator.h"
#include "persistence/config/FilterableConfiguration.h"
#include "persistence/config/IConfigurationDevice.h"

namespace TavixStudios::Configurations::Filtering {

using Tavix::Core::CoreServices;

void InternalDeviceFilter::Process(FilterableConfiguration& configuration, const Engine::Value& data) {
    if (const auto device = CoreServices::Get<IConfigurationDevice>()) {
        device->FileRequestComplete().Add(shared_from_this(), &InternalDeviceFilter::OnFileRequestComplete);
        device->UpdateStatus();
    }
    // Only now, so that an answer given at once does not reload the record in the middle of its load.
    m_Configuration = &configuration;
    // Read after UpdateStatus, so an answer given at once already counts in this run.
    m_PreviousInternalDeviceState = DynamicConfiguration::IsInternalDevice();
    ConfigurationFilter::Process(configuration, data);
}

bool InternalDeviceFilter::AreRequirementsMet(const Engine::Table&) {
    // The entry is not looked at: either all entries of the list apply or none does.
    return m_PreviousInternalDeviceState;
}

void InternalDeviceFilter::OnFileRequestComplete() {
    // One answer is enough, so the filter unsubscribes before a load that may create a new filter.
    CoreServices::Get<IConfigurationDevice>()->FileRequestComplete().RemoveAll(shared_from_this());
    if (m_Configuration && DynamicConfiguration::IsInternalDevice() != m_PreviousInternalDeviceState) {
        m_Configuration->Load();
    }
}

}  // namespace TavixStudios::Configurations::Filtering
