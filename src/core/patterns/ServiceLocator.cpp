/*
 * Looks services up by interface type and replaces entries whole; the typed templates cast to and
 * from Tracked around these two methods.
 */
#include "core/patterns/ServiceLocator.h"

namespace Tavix::Core::Patterns {

using namespace Engine;

Ref<Tracked> ServiceLocator::Get(std::type_index type) const {
    const auto found = m_Services.find(type);
    return found == m_Services.end() ? nullptr : found->second.service;
}

void ServiceLocator::Set(std::type_index type, Ref<Tracked> service, std::shared_ptr<void> keptAlive) {
    const auto replaced = m_Services.extract(type);  // freed last: its destructor may come back here
    // With an empty service, the extraction above is the whole removal.
    if (service) m_Services[type] = {service, std::move(keptAlive)};
}

}  // namespace Tavix::Core::Patterns
