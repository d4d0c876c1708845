/*
 * Passes the configured prefabs, flow path and first view key to the flow manager, then reports
 * success or failure by whether the flow file was read. Opening a view is a separate action, which
 * works on the instance that this step has set up and starts from the scene that is active when it
 * runs.
 */
#include "ui/flow/screens/FlowManagerInitializer.h"

#include "ui/flow/loading/LoadingScreen.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;
using namespace Tavix::Initialization;

ENGINE_CLASS(FlowManagerSettings, ModuleSettings);
ENGINE_CLASS(FlowManagerInitializer, ModuleInitializer<FlowManagerSettings>);
ENGINE_CLASS(FlowManagerPostInitializationAction, ScriptableAction);

FlowManagerSettings::FlowManagerSettings() : m_FlowResourcePath(FlowManager::DEFAULT_FLOW_RESOURCE_PATH) {}

void FlowManagerSettings::Describe(Fields<FlowManagerSettings>& fields) {
    fields.Optional("m_FlowResourcePath", &FlowManagerSettings::m_FlowResourcePath).NamesResource();
    fields.Optional("m_InitialViewKey", &FlowManagerSettings::m_InitialViewKey);
    fields.Optional("m_LoadingScreen", &FlowManagerSettings::m_LoadingScreen);
    fields.Optional("m_Overlay", &FlowManagerSettings::m_Overlay);
}

void FlowManagerInitializer::InitializeModule() {
    const Ref<FlowManager> flow = FlowManager::Instance();
    flow->SetLoadingScreenPrefab(m_Settings->LoadingScreen());
    flow->SetOverlayPrefab(m_Settings->Overlay());
    // An empty path or key is no failure here, since the manager then keeps the one it has.
    if (flow->Initialize(m_Settings->FlowResourcePath(), m_Settings->InitialViewKey())) {
        OnSuccess();
    } else {
        OnFailure();
    }
}

bool FlowManagerInitializer::IsModuleInitialized() const {
    return !FlowManager::IsInstanceNull();
}

void FlowManagerPostInitializationAction::Invoke() {
    // Without a manager there is nothing to launch, so the action quietly does nothing.
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->LaunchFromScene(SceneManager::ActiveScene(), true);
}
