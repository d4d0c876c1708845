/*
 * Declares the settings, the module and the launch action that bring up the screen flow. The
 * module feeds the settings to the flow manager, and the action then displays a view, so it has an
 * effect only once the manager exists.
 */
#pragma once

#include "core/initialization/ModuleInitializer.h"
#include "core/initialization/PlatformSpecific.h"
#include "core/initialization/ScriptableAction.h"

class LoadingScreen;

class FlowManagerSettings final : public Tavix::Initialization::ModuleSettings {
public:
    static void Describe(Engine::Fields<FlowManagerSettings>& fields);

    FlowManagerSettings();

    const std::string& FlowResourcePath() const { return m_FlowResourcePath; }
    const std::string& InitialViewKey() const { return m_InitialViewKey.Value(); }
    // The leading :: is needed because this accessor hides the class of the same name inside this
    // scope.
    Engine::Ref<::LoadingScreen> LoadingScreen() const { return m_LoadingScreen; }
    Engine::Ref<Engine::GameObject> Overlay() const { return m_Overlay; }

private:
    std::string m_FlowResourcePath;
    // Optional in the settings data, so SPLASH stands when no other key is given.
    Tavix::Initialization::PlatformSpecificString m_InitialViewKey{"SPLASH"};
    Engine::Ref<::LoadingScreen> m_LoadingScreen;
    Engine::Ref<Engine::GameObject> m_Overlay;
};

/// Reads the flow file.
class FlowManagerInitializer final : public Tavix::Initialization::ModuleInitializer<FlowManagerSettings> {
private:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};

/// Opens the first view.
class FlowManagerPostInitializationAction final : public Tavix::Initialization::ScriptableAction {
public:
    void Invoke() override;
};
