/*
 * Names the base settings class to the engine and offers its enabled flag, on by default, as an
 * optional field.
 */
#include "core/initialization/ModuleSettings.h"

namespace Tavix::Initialization {

ENGINE_CLASS(ModuleSettings, Engine::Asset);

void ModuleSettings::Describe(Engine::Fields<ModuleSettings>& fields) {
    fields.Optional("m_IsEnabled", &ModuleSettings::m_IsEnabled);
}

}  // namespace Tavix::Initialization
