#include "game/meta/navigation/NavBarUI.h"

#include "core/time/DelayCall.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "game/meta/economy/counters/CurrencyCounter.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/progression/fuel/FuelTimerUI.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/telemetry/Telemetry.h"
#include "game/player/boosts/BoostDataManager.h"
#include "media/audio/UIAudioController.h"
#include "ui/flow/navigation/NotificationHint.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/flow/screens/View.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;
using TavixStudios::Velkar::MissionDataManager;
using TavixStudios::Velkar::FTUX::FTUXManager;

ENGINE_CLASS(NavBarUI, Component);

namespace {

void ShowCount(NotificationHint& badge, int count) {
    if (count > 0) {
        badge.ShowNotificationHint(count, false);
    } else {
        badge.HideNotificationHint(false);
    }
}

}  // namespace

void NavBarUI::Describe(Fields<NavBarUI>& fields) {
    fields.Required("m_CharacterSelect", &NavBarUI::m_CharacterSelect);
    fields.Required("m_LeaderBoard", &NavBarUI::m_LeaderBoard);
    fields.Required("m_Store", &NavBarUI::m_Store);
    fields.Required("m_Missions", &NavBarUI::m_Missions);
    fields.Required("m_Boosts", &NavBarUI::m_Boosts);
    fields.Required("m_Events", &NavBarUI::m_Events);
    fields.Required("m_Buttons", &NavBarUI::m_Buttons);
    fields.Required("m_MissionNotification", &NavBarUI::m_MissionNotification);
    fields.Required("m_BoostsNotification", &NavBarUI::m_BoostsNotification);
    fields.Required("m_FuelCounter", &NavBarUI::m_FuelCounter);
    fields.Required("m_SoftCurrencyCounter", &NavBarUI::m_SoftCurrencyCounter);
    fields.Required("m_HardCurrencyCounter", &NavBarUI::m_HardCurrencyCounter);
    fields.Required("m_FuelTimerUI", &NavBarUI::m_FuelTimerUI);
    fields.Required("m_UIAudioController", &NavBarUI::m_UIAudioController);
    fields.Required("m_ShowNavBarAnimation", &NavBarUI::m_ShowNavBarAnimation);
    fields.Required("m_HideNavBarAnimation", &NavBarUI::m_HideNavBarAnimation);
    fields.Required("m_ShowCurrencyCountersAnimation", &NavBarUI::m_ShowCurrencyCountersAnimation);
    fields.Required("m_HideCurrencyCountersAnimation", &NavBarUI::m_HideCurrencyCountersAnimation);
}

void NavBarUI::Awake() {
    HideMissionNotifications(true);
    m_UIAudioController->Init();
    PlayerFunds::AddValueChanged<SoftCurrency>({this, &NavBarUI::RefreshBoostsNotification});
    PlayerFunds::AddValueChanged<HardCurrency>({this, &NavBarUI::RefreshBoostsNotification});
    m_Bar.SetTimelines(m_ShowNavBarAnimation, m_HideNavBarAnimation);
    m_Counters.SetTimelines(m_ShowCurrencyCountersAnimation, m_HideCurrencyCountersAnimation);
    m_Events->GetGameObject()->SetActive(false);  // events are reached from hero select
    m_CharacterSelect->ButtonFiredResponse.Add(this, &Telemetry::MainMenu_PlayTapped);
    m_LeaderBoard->ButtonFiredResponse.Add(this, &Telemetry::MainMenu_BossTapped);
    m_Missions->ButtonFiredResponse.Add(this, &Telemetry::MainMenu_MissionTapped);
}

void NavBarUI::OnDestroy() {
    PlayerFunds::RemoveValueChanged<SoftCurrency>({this, &NavBarUI::RefreshBoostsNotification});
    PlayerFunds::RemoveValueChanged<HardCurrency>({this, &NavBarUI::RefreshBoostsNotification});
    for (const Ref<UIButton>& button : {m_CharacterSelect, m_LeaderBoard, m_Missions}) {
        if (button) button->ButtonFiredResponse.RemoveAll(this);
    }
}

void NavBarUI::Start() {
    if (m_PlayMenuMusicOnStart) m_UIAudioController->PlayMenuMusic();
}

void NavBarUI::Update() {
    m_Bar.Update();
    m_Counters.Update();
}

void NavBarUI::Show(Action<> onShown, bool showCurrencyCounter, bool immediate) {
    SetButtonsActive(true);
    SetSceneDepth();
    m_Bar.BeginShow(immediate);
    DelayCall::ByOneFrame({this, [=, this] { ShowVisuals(onShown, showCurrencyCounter); }});
}

void NavBarUI::ShowVisuals(Action<> onShown, bool showCurrencyCounter) {
    if (!m_Bar.IsVisible()) return;
    m_Bar.PlayShow(onShown);
    if (showCurrencyCounter) ShowCurrencyCounters();
}

void NavBarUI::Hide(bool immediate, Action<> onHidden) {
    SetButtonsActive(false);
    m_Bar.Hide(immediate, onHidden);
}

void NavBarUI::ShowCurrencyCounters(Action<> onShown, bool storeButtonsActive) {
    SetSceneDepth();
    m_Counters.BeginShow(false);
    m_Counters.PlayShow(onShown);
    SetStoreButtonsActive(storeButtonsActive);
}

void NavBarUI::HideCurrencyCounters(bool immediate, Action<> onHidden) {
    m_Counters.Hide(immediate, onHidden);
}

Ref<CurrencyCounter> NavBarUI::GetCounter(eCurrencies currency) const {
    if (currency == eCurrencies::FUEL) return m_FuelCounter;
    if (currency == eCurrencies::SOFT_CURRENCY) return m_SoftCurrencyCounter;
    return m_HardCurrencyCounter;
}

void NavBarUI::SetSceneDepth() {
    const Ref<View> view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance()->CurrentView();
    if (!view) return;

    const Vector3 position = GetTransform()->Position();
    const Vector3 target = Vectors::WithZ(position, view->GetTransform()->Position().z + SCENE_DEPTH_OFFSET);
    if (m_PreviousDepth && position == target) return;
    m_PreviousDepth = m_PreviousDepth ? position : target;
    GetTransform()->SetPosition(target);
}

void NavBarUI::ResetToPreviousState() {
    if (!m_PreviousDepth) return;

    const Vector3 position = *m_PreviousDepth;
    const bool hadCounters = m_Counters.WasVisible();
    if (m_Bar.WasVisible()) {
        Show(nullptr, hadCounters);
    } else {
        Hide();
    }
    if (!hadCounters) HideCurrencyCounters();
    GetTransform()->SetPosition(position);
}

void NavBarUI::SetStoreButtonsActive(bool active) {
    for (const Ref<CurrencyCounter>& counter : {GetCounter(eCurrencies::FUEL), GetCounter(eCurrencies::SOFT_CURRENCY),
                                                GetCounter(eCurrencies::HARD_CURRENCY)}) {
        if (counter) counter->SetBuyButtonActive(active);
    }
}

void NavBarUI::SetButtonsActive(bool isActive) {
    for (const Ref<UIButton>& button : m_Buttons) button->SetActive(isActive);
}

void NavBarUI::UpdateButtonStates() {
    SelectButtonOf(FlowManager::Instance()->CurrentView());
    for (const Ref<UIButton>& button : m_Buttons) {
        if (button == m_CurrentSelectedButton) {
            button->SetEnabled(false);
        } else if (button->GetGameObject()->IsActiveInHierarchy()) {
            button->SetEnabled(true);
        }
    }
    RefreshMissionsNotification();
    RefreshBoostsNotification();
}

/// By the kind of screen, so that the store opened over a lost run selects the store's tab too. A view without a tab,
/// such as a popup, leaves the selection as it is.
void NavBarUI::SelectButtonOf(Ref<View> view) {
    if (!view) return;
    const std::pair<std::string_view, Ref<UIButton>> tabs[] = {
        {"CustomStoreView", m_Store},
        {"CharacterSelectView", m_CharacterSelect},
        {"BossLeaderboardView", m_LeaderBoard},
        {"MissionsView", m_Missions},
        {"EventsView", nullptr},
        {"BoostsView", m_Boosts},
    };
    for (const auto& [kind, button] : tabs) {
        if (view->ClassName() == kind) m_CurrentSelectedButton = button;
    }
}

void NavBarUI::HideMissionNotifications(bool immediate) {
    m_MissionNotification->HideNotificationHint(immediate);
}

void NavBarUI::RefreshMissionsNotification() {
    int count = 0;
    const Ref<View> view = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance()->CurrentView();
    const bool isOnMissions = view && view->ClassName() == "MissionsView";
    if (!MissionDataManager::IsInstanceNull() && !isOnMissions && FTUXManager::Instance()->AreMissionsUnlocked()) {
        for (const auto& mission : MissionDataManager::Instance()->Missions())
            count += mission && mission->IsCompleted();
    }
    ShowCount(*m_MissionNotification, count);
}

void NavBarUI::RefreshBoostsNotification(TavixStudios::VirtualCurrencies::IFunds* changed) {
    const bool isDue = m_CurrentSelectedButton != m_Boosts && !FTUXManager::IsInstanceNull() &&
                       FTUXManager::Instance()->HasEvolvedCharacter();
    ShowCount(*m_BoostsNotification, isDue ? BoostDataManager::Instance()->GetNotificationCount() : 0);
}
