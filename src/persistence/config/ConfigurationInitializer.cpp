/*
 * Starts the configuration module by loading ConfigurationManager and reporting success straight
 * afterwards, without waiting for a server reply; the module counts as initialized as soon as the
 * manager's instance exists, whatever it has loaded.
 */
#include "core/initialization/ModuleInitializer.h"
#include "persistence/config/ConfigurationManager.h"

class ConfigurationSettings final : public Tavix::Initialization::ModuleSettings {};

class ConfigurationInitializer final : public Tavix::Initialization::ModuleInitializer<ConfigurationSettings> {
    void InitializeModule() override {
        ConfigurationManager::Instance()->Load();
        OnSuccess();
    }

    bool IsModuleInitialized() const override { return !ConfigurationManager::IsInstanceNull(); }
};

ENGINE_CLASS(ConfigurationSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(ConfigurationInitializer, Tavix::Initialization::ModuleInitializer<ConfigurationSettings>);
