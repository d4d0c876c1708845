#include "game/meta/progression/missions/screen/MissionPanel.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "media/audio/UIAudioController.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"
#include "telemetry/game/Telemetry.h"
#include "ui/flow/navigation/NavBarUI.h"
#include "ui/flow/navigation/PersistentObjectManager.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/layout/ProgressBar.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar {
namespace {

/// By eCurrencies.
constexpr const char* kCurrencySprites[] = {"Coin", "Icon_Gem", "Vitrel"};

void ShowIfPresent(Ref<GameObject> object, bool isShown) {
    if (object) object->SetActive(isShown);
}

Routine PlayThrough(Ref<TimelineDirector> director) {
    if (!director) co_return;
    director->Play();
    while (director->IsPlaying()) co_await WaitForNextFrame();
}

}  // namespace

ENGINE_CLASS(MissionPanel, Component);

void MissionPanel::Describe(Fields<MissionPanel>& fields) {
    fields.Required("m_MissionIndex", &MissionPanel::m_MissionIndex);
    fields.Required("m_AtlasData", &MissionPanel::m_AtlasData).InFolder("Atlases");
    fields.Required("m_IconTransform", &MissionPanel::m_IconTransform);
    fields.Required("m_MissionPanel", &MissionPanel::m_MissionPanel);
    fields.Required("m_Title", &MissionPanel::m_Title);
    fields.Required("m_Description", &MissionPanel::m_Description);
    fields.Required("m_RewardAmount", &MissionPanel::m_RewardAmount);
    fields.Required("m_Progression", &MissionPanel::m_Progression);
    fields.Optional("m_ProgressBar", &MissionPanel::m_ProgressBar);
    fields.Required("m_CurrencySprite", &MissionPanel::m_CurrencySprite);
    fields.Optional("m_CompletionButton", &MissionPanel::m_CompletionButton);
    fields.Optional("m_Checkmark", &MissionPanel::m_Checkmark);
    fields.Optional("m_HideDescriptionOnComplete", &MissionPanel::m_HideDescriptionOnComplete);
    fields.Optional("m_NormalFrame", &MissionPanel::m_NormalFrame);
    fields.Optional("m_CompletedFrame", &MissionPanel::m_CompletedFrame);
    fields.Optional("m_TimerPanel", &MissionPanel::m_TimerPanel);
    fields.Optional("m_TimerTitle", &MissionPanel::m_TimerTitle);
    fields.Optional("m_AppearDirector", &MissionPanel::m_AppearDirector);
    fields.Optional("m_HideDirector", &MissionPanel::m_HideDirector);
}

void MissionPanel::Initialize() {
    const auto manager = MissionDataManager::Instance();
    manager->OnMissionTimerDone.RemoveAll(this);
    manager->OnMissionTimerDone.Add(this, &MissionPanel::OnNewMissionAvailable);
    manager->OnRefreshed.RemoveAll(this);
    manager->OnRefreshed.Add(this, &MissionPanel::Refresh);
    if (m_CompletionButton) {
        m_CompletionButton->ButtonFiredResponse.RemoveAll(this);
        m_CompletionButton->ButtonFiredResponse.Add(this, &MissionPanel::CompleteMission);
    }
    m_IsAnimating = false;
    Refresh();
}

void MissionPanel::Refresh() {
    if (IsActiveAndEnabled() && !m_IsAnimating) ShowSlot();
}

void MissionPanel::ShowSlot() {
    const auto manager = MissionDataManager::Instance();
    const auto previous = std::exchange(m_Mission, manager->Missions().at(m_MissionIndex));
    m_MissionPanel->SetActive(m_Mission != nullptr);
    ShowIfPresent(m_TimerPanel, !m_Mission);

    if (m_Mission) {
        if (m_Mission != previous) ShowNewMission();
        ShowProgress();
    } else if (m_TimerTitle) {
        const auto seconds = static_cast<float>(manager->TimeUntilNextMission(m_MissionIndex).TotalSeconds());
        m_TimerTitle->UpdateText(WorldWideEvents::EventManager::FormatTime(seconds));
    }
}

void MissionPanel::ShowNewMission() {
    MissionsUtilities::BuildIcon(m_Mission->IconLayers(), m_IconTransform, m_AtlasData);
    m_Title->UpdateText(m_Mission->Title());
    m_Description->UpdateText(m_Mission->Description());
    m_RewardAmount->UpdateText(std::to_string(m_Mission->Reward()));
    m_CurrencySprite->SwitchSprite(kCurrencySprites[static_cast<int>(m_Mission->RewardCurrency())]);
}

void MissionPanel::ShowProgress() {
    const bool isCompleted = m_Mission->IsCompleted();
    const int progress = m_Mission->CurrentProgress();
    const int objective = m_Mission->NumericalObjectives();

    m_Progression->UpdateText(fmt::format("{}/{}", progress, objective));
    m_Progression->GetGameObject()->SetActive(m_Mission->ShowNumericalCounter() && !(isCompleted && m_Checkmark));
    if (m_ProgressBar)
        m_ProgressBar->SetRatio(static_cast<float>(progress) / static_cast<float>(std::max(1, objective)));
    if (m_HideDescriptionOnComplete) m_Description->GetGameObject()->SetActive(!isCompleted);
    ShowIfPresent(m_Checkmark, isCompleted);
    ShowIfPresent(m_NormalFrame, !isCompleted);
    ShowIfPresent(m_CompletedFrame, isCompleted);
    if (m_CompletionButton && m_CompletionButton->IsEnabled() != isCompleted)
        m_CompletionButton->SetEnabled(isCompleted);
}

void MissionPanel::CompleteMission() {
    if (m_IsAnimating || !m_Mission || !m_Mission->IsCompleted()) return;
    m_IsAnimating = true;

    Telemetry::Mission_Completed_Redeemed(m_Mission->ConfigData().Key);
    MissionDataManager::Instance()->CompleteMission(m_MissionIndex, m_CurrencySprite->GetTransform());
    m_OnCompleteMission();
    const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    navBar->GetUIAudioController()->Play(UIAudioController::eAudioClipType::MISSION_COLLECT);
    StartRoutine(HideAndAppear());
}

void MissionPanel::OnNewMissionAvailable(int slot) {
    // A slot for which nothing can be found is reported every second.
    const bool isNew = MissionDataManager::Instance()->Missions().at(m_MissionIndex) != m_Mission;
    if (slot == m_MissionIndex && isNew && IsActiveAndEnabled() && !m_IsAnimating) StartRoutine(HideAndAppear());
}

Routine MissionPanel::HideAndAppear() {
    m_IsAnimating = true;
    co_await PlayThrough(m_HideDirector);
    ShowSlot();
    co_await PlayThrough(m_AppearDirector);
    m_IsAnimating = false;
}

}  // namespace TavixStudios::Velkar
