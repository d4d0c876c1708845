/*
 * Loads the saved values when the module starts, then passes the cloud push switch from the
 * settings to the same SaveManager instance.
 */
#include "core/initialization/ModuleInitializer.h"
#include "persistence/save/SaveManager.h"

class SaveManagerSettings final : public Tavix::Initialization::ModuleSettings {
public:
    static void Describe(Engine::Fields<SaveManagerSettings>& fields) {
        fields.Optional("m_AllowPushCloudValues", &SaveManagerSettings::m_AllowPushCloudValues);
    }

    bool AllowPushCloudValues() const { return m_AllowPushCloudValues; }

private:
    // Holds when the settings leave the field out, since Describe declares it optional.
    bool m_AllowPushCloudValues = true;
};

class SaveManagerInitializer final : public Tavix::Initialization::ModuleInitializer<SaveManagerSettings> {
    void InitializeModule() override {
        SaveManager::Instance()->Load();
        SaveManager::Instance()->SetAllowPushCloudValues(m_Settings->AllowPushCloudValues());
        OnSuccess();
    }

    // Tests only that the instance exists, not that Load has finished.
    bool IsModuleInitialized() const override { return !SaveManager::IsInstanceNull(); }
};

ENGINE_CLASS(SaveManagerSettings, Tavix::Initialization::ModuleSettings);
ENGINE_CLASS(SaveManagerInitializer, Tavix::Initialization::ModuleInitializer<SaveManagerSettings>);
