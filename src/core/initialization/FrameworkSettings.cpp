/*
 * Names the asset class to the engine and offers its list of module records as an optional field.
 */
#include "core/initialization/FrameworkSettings.h"

namespace Tavix::Initialization {

ENGINE_CLASS(FrameworkSettings, Engine::Asset);

void FrameworkSettings::Describe(Engine::Fields<FrameworkSettings>& fields) {
    fields.Optional("m_Settings", &FrameworkSettings::m_Settings);
}

}  // namespace Tavix::Initialization
