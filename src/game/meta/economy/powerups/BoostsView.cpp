#include "game/meta/economy/powerups/BoostsView.h"

#include "game/meta/economy/powerups/BoostTab.h"
#include "game/meta/economy/powerups/BoostTexts.h"
#include "game/player/boosts/BoostDataManager.h"
#include "presentation/screenfit/ScaleToAspectRatio.h"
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

void BoostsView::sLayoutInfo::Describe(Fields<sLayoutInfo>& fields) {
    fields.Required("ScreenSize", &sLayoutInfo::ScreenSize);
    fields.Optional("ColumPadding", &sLayoutInfo::ColumPadding);
    fields.Optional("RowPadding", &sLayoutInfo::RowPadding);
}

void BoostsView::Describe(Fields<BoostsView>& fields) {
    fields.Required("m_BoostTabs", &BoostsView::m_BoostTabs);
    fields.Optional("m_LayoutTemplate", &BoostsView::m_LayoutTemplate);
    fields.Optional("m_LayoutInfos", &BoostsView::m_LayoutInfos);
}

// The rows spread from the third one, which stays where it is authored.
std::vector<Vector3> BoostsView::TabOffsets(int tabCount, const sLayoutInfo& layout) {
    const int half = tabCount / 2;
    const int quarter = tabCount / 4;
    std::vector<Vector3> offsets;
    for (int i = 0; i < tabCount; ++i) {
        const bool isLeft = i < half;
        const int row = quarter - i + (isLeft ? 0 : half);
        offsets.emplace_back((isLeft ? -0.5f : 0.5f) * layout.ColumPadding, layout.RowPadding * static_cast<float>(row),
                             0.0f);
    }
    return offsets;
}

void BoostsView::LayOutTabs() {
    if (!m_LayoutTemplate) return;
    const Vector2 screen = m_LayoutTemplate->SelectedScreenSize();
    const sLayoutInfo* chosen = nullptr;
    for (const sLayoutInfo& layout : m_LayoutInfos) {
        if (layout.ScreenSize == screen) chosen = &layout;
    }
    if (screen == Vector2(0.0f) || !chosen || !chosen->IsValid()) return;

    const std::vector<Vector3> offsets = TabOffsets(static_cast<int>(m_BoostTabs.size()), *chosen);
    for (size_t i = 0; i < m_BoostTabs.size(); ++i) {
        const Ref<Transform> tab = m_BoostTabs[i]->GetTransform();
        tab->SetPosition(tab->Position() + offsets[i]);
    }
}

void BoostsView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    LayOutTabs();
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
