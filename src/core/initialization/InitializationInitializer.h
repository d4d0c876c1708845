#pragma once

#include "core/initialization/InitializationScreen.h"
#include "core/initialization/ModuleInitializer.h"

namespace Tavix::Initialization {

class InitializationSettings final : public ModuleSettings {
public:
    static void Describe(Engine::Fields<InitializationSettings>& fields);

    Engine::Ref<InitializationScreen> GetInitializationScreen() const { return m_InitializationScreen; }

private:
    Engine::Ref<InitializationScreen> m_InitializationScreen;
};

/// Shows the start-up screen. It never reports, so no module may depend on it.
class InitializationInitializer final : public ModuleInitializer<InitializationSettings> {
public:
    bool WillReport() const override { return false; }

private:
    void InitializeModule() override;
    bool IsModuleInitialized() const override { return true; }
};

}  // namespace Tavix::Initialization
