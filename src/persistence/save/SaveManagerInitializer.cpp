#include "core/initialization/ModuleInitializer.h"
#include "persistence/save/SaveManager.h"

class SaveManagerSettings final : public Tavix::Initialization::ModuleSettings {};

class SaveManagerInitializer final : public Tavix::Initialization::ModuleInitializer<SaveManagerSettings> {
    void InitializeModule() override {
        SaveManager::Instance()->Load();
        OnSuccess();
    }

    bool IsModuleInitialized() const override { return !SaveManager::IsInstanceNull(); }
};

ENGINE_CLASS(SaveManagerSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(SaveManagerInitializer, Tavix::Initialization::ModuleInitializer<SaveManagerSettings>);
