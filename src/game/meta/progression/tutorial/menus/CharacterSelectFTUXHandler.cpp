#include "game/meta/progression/tutorial/menus/CharacterSelectFTUXHandler.h"

#include "game/enemies/ladder/BossDataManager.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/heroselect/EvolvePopup.h"
#include "game/meta/economy/heroselect/StatDisplay.h"
#include "game/meta/progression/events/screen/EventButton.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/progression/tutorial/hints/HintGuide.h"
#include "game/meta/progression/tutorial/menus/Highlighter.h"
#include "persistence/save/SaveManager.h"
#include "ui/flow/navigation/NavBarUI.h"
#include "ui/flow/navigation/PersistentObjectManager.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/scrolling/ScrollItemController.h"

using namespace Engine;

namespace TavixStudios::Velkar {
namespace {

using FTUX::eFTUXStateId;
using FTUX::FTUXManager;

constexpr float kForcedScrollSpeed = 3500.0f;
constexpr float kEvolvePopupDepth = -10.0f;  // before the button that opens it

Ref<NavBarUI> NavBar() {
    return PersistentObjectManager::Instance()->PersistentNavBarUI();
}

}  // namespace

ENGINE_CLASS(CharacterSelectFTUXHandler, Component);

void CharacterSelectFTUXHandler::Describe(Fields<CharacterSelectFTUXHandler>& fields) {
    fields.Required("m_Highlighter", &CharacterSelectFTUXHandler::m_Highlighter);
    fields.Required("m_StatDisplay", &CharacterSelectFTUXHandler::m_StatDisplay);
    fields.Required("m_BuyButtonVisuals", &CharacterSelectFTUXHandler::m_BuyButtonVisuals);
    fields.Required("m_BlasterHighlightAnchor", &CharacterSelectFTUXHandler::m_BlasterHighlightAnchor);
    fields.Required("m_ArmourHighlightAnchor", &CharacterSelectFTUXHandler::m_ArmourHighlightAnchor);
    fields.Required("m_EvolveHighlightAnchor", &CharacterSelectFTUXHandler::m_EvolveHighlightAnchor);
    fields.Required("m_HintGuide", &CharacterSelectFTUXHandler::m_HintGuide);
    fields.Required("m_Scroller", &CharacterSelectFTUXHandler::m_Scroller);
    fields.Required("m_SettingsButton", &CharacterSelectFTUXHandler::m_SettingsButton);
    fields.Required("m_EventButton", &CharacterSelectFTUXHandler::m_EventButton);
}

void CharacterSelectFTUXHandler::Awake() {
    m_StatDisplay->m_OnUpgradePurchased.Add(this, &CharacterSelectFTUXHandler::OnUpgradePurchased);
    m_StatDisplay->m_OnUnlockSequenceDone.Add(this, &CharacterSelectFTUXHandler::OnUnlockSequenceDone);
    m_StatDisplay->GetEvolvePopup()->EvolveButton()->ButtonFiredResponse.Add(m_Highlighter,
                                                                             &Highlighter::ClearHighlights);
}

bool CharacterSelectFTUXHandler::RefreshFTUX() {
    m_Highlighter->ClearHighlights();
    const auto tutorial = FTUXManager::Instance();
    if (tutorial->CurrentPhase() == eFTUXStateId::THIRD_LOOP_STATE) LeadThroughFirstUpgrades();

    const bool isStoryDue = !SaveManager::Instance()->FTUXHasSeenNarrative();
    if (tutorial->CurrentPhase() < eFTUXStateId::FOURTH_LOOP_STATE) return false;
    if (!isStoryDue && !tutorial->HasSecondCharacterToUnlock()) return false;
    if (BossDataManager::Instance()->UpdateDifficultyLevel() < 2) return false;

    if (!isStoryDue) return StartForcedPurchaseCharacterFlow();
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_NARRATIVE_POPUP);
    return true;
}

void CharacterSelectFTUXHandler::LeadThroughFirstUpgrades() {
    const auto tutorial = FTUXManager::Instance();
    const auto heroes = PlayerCarsDataManager::Instance();
    const eCars hero = tutorial->StartingCharacter();

    if (!tutorial->HasCompletedSecondMission()) {
        PointAt(NavBar()->MissionButton()->GetTransform());
    } else if (!tutorial->UpgradeMissionsCompleted()) {
        const bool isArmour = tutorial->BlasterUpgradeMissionCompleted();
        if (heroes->CanUpgradeStat(hero, isArmour ? eStat::HEALTH : eStat::BLASTER)) {
            PointAt(isArmour ? m_ArmourHighlightAnchor : m_BlasterHighlightAnchor);
        }
    } else if (!tutorial->HasEvolvedCharacter() && heroes->CanEvolve(hero) &&
               heroes->HasRequiredHardCurrency(hero, HardCurrency::eHardCurrencyPurchaseType::EVOLVE)) {
        PointAt(m_EvolveHighlightAnchor);
        m_Highlighter->Highlight(m_StatDisplay->GetEvolvePopup()->GetTransform(), true, kEvolvePopupDepth);
    }
}

bool CharacterSelectFTUXHandler::StartForcedPurchaseCharacterFlow() {
    const auto tutorial = FTUXManager::Instance();
    if (tutorial->GiveFreeCurrencyForSecondCharacter() &&
        !SaveManager::Instance()->FTUXhasReceivedSecondCharCurrency()) {
        FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_FREE_HARD_CURRENCY_POPUP);
        return true;
    }
    return PlayerCarsDataManager::Instance()->CanUnlock(tutorial->ForcedPurchaseCharacter()) &&
           UpsellController::Instance()->ShowFTUXCharacterUpsell();
}

Routine CharacterSelectFTUXHandler::LeadToSecondHero() {
    m_ForcingCharacterPurchase = true;
    SetBadgesShown(false);
    m_Highlighter->SetOverlay(true);
    const eCars hero = FTUXManager::Instance()->ForcedPurchaseCharacter();
    m_Scroller->ScrollTo(kForcedScrollSpeed, m_HintGuide->GetCharacterScrollerIndex(hero, 0), false, false);
    while (m_Scroller->IsScrolling()) co_await WaitForNextFrame();
    PointAt(m_BuyButtonVisuals);
}

void CharacterSelectFTUXHandler::PointAt(Ref<Transform> target) {
    m_HintGuide->StopAllHint();
    m_Highlighter->ClearHighlights();
    m_Highlighter->Highlight(target);
    m_Highlighter->Highlight(m_SettingsButton);  // a parent must always be able to reach it
}

void CharacterSelectFTUXHandler::SetBadgesShown(bool areShown) {
    if (areShown) {
        NavBar()->ShowMissionNotifications();
        m_EventButton->ShowEventNotifications();
    } else {
        NavBar()->HideMissionNotifications(false);
        m_EventButton->HideEventNotifications(false);
    }
}

void CharacterSelectFTUXHandler::OnUpgradePurchased() {
    if (FTUXManager::Instance()->CurrentPhase() != eFTUXStateId::THIRD_LOOP_STATE) return;
    RefreshFTUX();
    SaveManager::Instance()->Save();
}

void CharacterSelectFTUXHandler::OnUnlockSequenceDone() {
    if (!std::exchange(m_ForcingCharacterPurchase, false)) return;
    SetBadgesShown(true);
    m_Highlighter->ClearHighlights();
}

}  // namespace TavixStudios::Velkar
