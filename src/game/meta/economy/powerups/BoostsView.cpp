/*
 * Runs the power-up upgrade screen and the popup that explains one power-up. On load the tabs
 * first get their levels and are then spread for the current screen shape. An info press puts the
 * pickup into m_Parameters and triggers a flow action; the popup looks for it under the same key
 * and fills itself through BoostTexts. The screen holds the back button handler from its load
 * until CloseView.
 */
#include "game/meta/economy/powerups/BoostsView.h"

#include "game/meta/economy/powerups/BoostTab.h"
#include "game/meta/economy/powerups/BoostTexts.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/player/boosts/BoostDataManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "presentation/screenfit/ScaleToAspectRatio.h"
#include "presentation/sprites/TavixSprite.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

ENGINE_CLASS(BoostsView, View);
ENGINE_CLASS(BoostInfoPopupView, View);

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
    // With 8 tabs, half is 4 and quarter is 2, so tabs 0 to 3 get rows 2, 1, 0 and -1, and tabs 4
    // to 7 the same again. The row that stays put is the one at index tabCount / 4, so 6 tabs
    // would keep their second row instead.
    const int half = tabCount / 2;
    const int quarter = tabCount / 4;
    std::vector<Vector3> offsets;
    for (int i = 0; i < tabCount; ++i) {
        const bool isLeft = i < half;
        const int row = quarter - i + (isLeft ? 0 : half);
        // Each column moves by half of ColumPadding, which widens the gap between them by the
        // whole of it: a padding of 10 gives -5 and +5.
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
        // The loop does not stop at a match, so of two layouts for the same screen size the later
        // one wins.
        if (layout.ScreenSize == screen) chosen = &layout;
    }
    // A zero size means that no screen shape is known. It would equal the default ScreenSize of an
    // unfilled layout, so both sides are tested, and the tabs stay as authored.
    if (screen == Vector2(0.0f) || !chosen || !chosen->IsValid()) return;

    const std::vector<Vector3> offsets = TabOffsets(static_cast<int>(m_BoostTabs.size()), *chosen);
    for (size_t i = 0; i < m_BoostTabs.size(); ++i) {
        const Ref<Transform> tab = m_BoostTabs[i]->GetTransform();
        // The offset is added to where the tab stands now, so running this twice on the same tabs
        // would spread them twice as far.
        tab->SetPosition(tab->Position() + offsets[i]);
    }
}

void BoostsView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    InitTabs();
    LayOutTabs();
    FlowManager::Instance()->SetOnBackButtonPressed(&FlowManagerUtility::ReturnToCharacterSelect);
}

// Left set, the handler would take the back key of the screen that comes next, which is not its own.
void BoostsView::CloseView(const Table& parameters) {
    FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
    View::CloseView(parameters);
}

void BoostsView::InitTabs() {
    m_PickupStatuses = BoostDataManager::Instance()->BoostsStatuses();
    const Action<ePickup> onInfo{this, &BoostsView::OnInfoButtonCliked};
    for (const Ref<BoostTab>& tab : m_BoostTabs) {
        const auto level = m_PickupStatuses.find(tab->Type());
        if (level != m_PickupStatuses.end()) {
            tab->Init(level->second, onInfo, this, true);
        } else {
            // A pickup without a stored status is shown at level 0 and gets no view to refer to.
            // RefreshButtons passes over the same tabs.
            tab->Init(0, onInfo, nullptr, true);
        }
    }
}

void BoostsView::OnInfoButtonCliked(ePickup type) {
    // Has to be set before the action is triggered, because the popup reads the pickup from the
    // parameters it is loaded with.
    m_Parameters.Set(SELECTED_BOOST_KEY, type);
    FlowManager::Instance()->TriggerAction(GO_TO_INFO_POPUP_ACTION_KEY, m_Parameters);
}

void BoostsView::OnViewOpened() {
    View::OnViewOpened();
    const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    navBar->UpdateButtonStates();
    navBar->Show();
}

void BoostsView::RefreshButtons() {
    m_PickupStatuses = BoostDataManager::Instance()->BoostsStatuses();
    for (const Ref<BoostTab>& tab : m_BoostTabs) {
        // The tab is handed no level here; the map read above only decides which tabs refresh.
        if (m_PickupStatuses.contains(tab->Type())) tab->RefreshButtons();
    }
}

void BoostInfoPopupView::Describe(Fields<BoostInfoPopupView>& fields) {
    fields.Required("m_Icon", &BoostInfoPopupView::m_Icon);
    fields.Required("m_Title", &BoostInfoPopupView::m_Title);
    fields.Required("m_Description", &BoostInfoPopupView::m_Description);
}

void BoostInfoPopupView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    const ePickup* boost = parameters.Get(BoostsView::SELECTED_BOOST_KEY).TryAs<ePickup>();
    // A missing key or a value of another type leaves the popup with its authored content.
    if (!boost) return;
    // Only the two texts need the localization service. Without it they stay as authored, and the
    // icon is still switched.
    if (Tavix::Localization::Services::ILocalizationService::Find()) {
        m_Title->UpdateText(BoostTexts::Name(*boost));
        m_Description->UpdateText(BoostTexts::Description(*boost));
    }
    m_Icon->SwitchSprite(BoostTexts::Icon(*boost));
}
