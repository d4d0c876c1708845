/*
 * Passes the screen template from the module's settings to AppInitializer::Show, which puts up a
 * copy and remembers it for hiding later. With no template set, the module does nothing and
 * start-up goes on without a screen.
 */
#include "core/initialization/InitializationInitializer.h"

#include "core/initialization/AppInitializer.h"

namespace Tavix::Initialization {

ENGINE_CLASS(InitializationSettings, ModuleSettings);
ENGINE_CLASS(InitializationInitializer, ModuleInitializer<InitializationSettings>);

void InitializationSettings::Describe(Engine::Fields<InitializationSettings>& fields) {
    fields.Optional("m_InitializationScreen", &InitializationSettings::m_InitializationScreen);
}

void InitializationInitializer::InitializeModule() {
    if (m_Settings && m_Settings->GetInitializationScreen())
        AppInitializer::Show(m_Settings->GetInitializationScreen());
}

}  // namespace Tavix::Initialization
