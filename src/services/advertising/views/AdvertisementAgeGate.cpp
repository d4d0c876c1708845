/*
 * Hides the gate's two objects on waking, then saves the pass and triggers the next screen's
 * action from LateUpdate, without looking at an answer.
 */
#include "services/advertising/views/AdvertisementAgeGate.h"

#include "engine/assets/Fields.h"
#include "persistence/config/ConfigurationManager.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;

namespace Tavix::Advertisements {

ENGINE_CLASS(AdvertisementAgeGate, TavixStudios::AgeGates::Legacy::Views::BirthYearAgeGateView);

void AdvertisementAgeGate::Describe(Fields<AdvertisementAgeGate>& fields) {
    fields.Optional("m_AgeGateObject", &AdvertisementAgeGate::m_AgeGateObject);
    fields.Optional("m_MessageBox", &AdvertisementAgeGate::m_MessageBox);
}

void AdvertisementAgeGate::Awake() {
    BirthYearAgeGateView::Awake();
    m_SkipAdCheck = !AdvertisementHelper::ShouldShowAdvertisementWarning();
    m_UseMessageBox = ::ConfigurationManager::Instance()->GetBoolValue(USE_MESSAGE_BOX_KEY, true);
    // Both objects are optional fields, so a screen set up without them leaves these references
    // null.
    if (m_MessageBox) m_MessageBox->SetActive(false);
    if (m_AgeGateObject) m_AgeGateObject->SetActive(false);
}

/// The pass is written and the next screen asked for at the end of every frame, until the screen goes.
void AdvertisementAgeGate::LateUpdate() {
    BirthYearAgeGateView::LateUpdate();
    // The pass is saved before the action is triggered, so the next screen can already read it.
    // NextViewKey is virtual, which lets a derived gate lead elsewhere.
    SaveManager::Instance()->Save(PASSED_ADVERTISEMENT_AGEGATE_KEY, true);
    FlowManager::Instance()->TriggerAction(NextViewKey());
}

}  // namespace Tavix::Advertisements
