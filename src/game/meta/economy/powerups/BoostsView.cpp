#include "game/meta/economy/powerups/BoostsView.h"

#include "game/meta/economy/powerups/BoostTab.h"
#include "game/meta/economy/powerups/BoostTexts.h"
#include "game/player/boosts/BoostDataManager.h"
#include "presentation/sprites/TavixSprite.h"
#include "ui/flow/navigation/NavBarUI.h"
#include "ui/flow/navigation/PersistentObjectManager.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

ENGINE_CLASS(BoostsView, View);
ENGINE_CLASS(BoostInfoPopupView, View);

namespace {

void ShowInfo(ePickup boost) {
    FlowManager::Instance()->TriggerAction("GO_TO_BOOST_INFO_POPUP", {{BoostsView::SELECTED_BOOST_KEY, boost}});
}

}  // namespace

void BoostsView::Describe(Fields<BoostsView>& fields) {
    fields.Required("m_BoostTabs", &BoostsView::m_BoostTabs);
}

void BoostsView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    for (const Ref<BoostTab>& tab : m_BoostTabs) {
        tab->Init(tab->Type(), BoostDataManager::Instance()->PickupLevel(tab->Type()), &ShowInfo, true);
        tab->Upgraded.Add(this, &BoostsView::RefreshButtons);
    }
}

void BoostsView::OnViewOpened() {
    View::OnViewOpened();
    const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    navBar->UpdateButtonStates();
    navBar->Show();
}

void BoostsView::RefreshButtons() {
    for (const Ref<BoostTab>& tab : m_BoostTabs) tab->RefreshButtons();
}

void BoostInfoPopupView::Describe(Fields<BoostInfoPopupView>& fields) {
    fields.Required("m_Icon", &BoostInfoPopupView::m_Icon);
    fields.Required("m_Title", &BoostInfoPopupView::m_Title);
    fields.Required("m_Description", &BoostInfoPopupView::m_Description);
}

void BoostInfoPopupView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    const ePickup* boost = parameters.Get(BoostsView::SELECTED_BOOST_KEY).TryAs<ePickup>();
    if (!boost) return;
    m_Title->UpdateText(BoostTexts::Name(*boost));
    m_Description->UpdateText(BoostTexts::Description(*boost));
    m_Icon->SwitchSprite(BoostTexts::Icon(*boost));
}
