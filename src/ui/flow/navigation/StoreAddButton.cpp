#include "ui/flow/navigation/StoreAddButton.h"

#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;

ENGINE_CLASS(StoreAddButton, Component);

void StoreAddButton::Describe(Fields<StoreAddButton>& fields) {
    fields.Required("m_Button", &StoreAddButton::m_Button);
    fields.Optional("m_StoreSectionItemName", &StoreAddButton::m_StoreSectionItemName);
}

void StoreAddButton::Awake() {
    m_Button->ButtonFiredResponse.Add(this, &StoreAddButton::GoToStore);
}

void StoreAddButton::GoToStore() {
    const Ref<FlowManager> flow = FlowManager::Instance();
    // Already in a store; the one over a run would otherwise give way to a store that ends the run.
    const std::string view = flow->CurrentViewKey();
    if (view == FlowManagerUtility::STORE_VIEW || view == FlowManagerUtility::RUN_STORE_VIEW) return;

    Table parameters;
    if (!m_StoreSectionItemName.empty()) parameters.Add("SCROLL_TO_SECTION", m_StoreSectionItemName);
    flow->TriggerAction(FlowManagerUtility::GO_TO_STORE, parameters);
}
