/*
 * Works out the tutorial step at hero select from the tutorial manager, the save and the hero
 * data, then shows it with highlights, hints, arrows and popups. Init and RefreshFTUX both go
 * through SetFTUXState, which either leads through the upgrades, opens the story, starts the
 * purchase of the second hero or gives the screen back to the player. Their result tells the
 * screen whether a popup was opened. The forced purchase goes on later: ForceUnlockSecondCharacter
 * scrolls to the hero, and OnScrollerSnap then lights the buy button. Init should come first,
 * since it brings in the shared highlighter and the stat display.
 */
#include "game/meta/progression/tutorial/menus/CharacterSelectFTUXHandler.h"

#include "core/touch/TouchManager.h"
#include "engine/render/Camera.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/heroselect/EvolvePopup.h"
#include "game/meta/economy/heroselect/MenuSounds.h"
#include "game/meta/economy/heroselect/StatDisplay.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/events/screen/EventButton.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/progression/tutorial/hints/HintGuide.h"
#include "game/meta/progression/tutorial/menus/FTUXUIButton.h"
#include "game/meta/progression/tutorial/menus/Highlighter.h"
#include "game/meta/progression/tutorial/menus/ServiceLocator.h"
#include "persistence/save/SaveManager.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/buttons/UIPanel.h"
#include "ui/widgets/scrolling/ScrollItemController.h"

using namespace Engine;

namespace TavixStudios::Velkar {
namespace {

using FTUX::eFTUXStateId;
using FTUX::FTUXManager;

constexpr float kForcedScrollSpeed = 3500.0f;
constexpr float kEvolvePopupDepth = -10.0f;  // before the button that opens it

// Fetched anew on each call, so the methods that use it do not depend on Init having been given a
// bar.
Ref<NavBarUI> NavBar() {
    return PersistentObjectManager::Instance()->PersistentNavBarUI();
}

}  // namespace

ENGINE_CLASS(CharacterSelectFTUXHandler, Component);

void CharacterSelectFTUXHandler::Describe(Fields<CharacterSelectFTUXHandler>& fields) {
    fields.Required("m_Highlighter", &CharacterSelectFTUXHandler::m_Highlighter);
    fields.Required("m_StatDisplay", &CharacterSelectFTUXHandler::m_StatDisplay);
    fields.Required("m_BuyButtonVisuals", &CharacterSelectFTUXHandler::m_BuyButtonVisuals);
    fields.Optional("m_StatDisplayRenderTexture", &CharacterSelectFTUXHandler::m_StatDisplayRenderTexture);
    fields.Optional("m_StatDisplayLayer", &CharacterSelectFTUXHandler::m_StatDisplayLayer);
    fields.Required("m_BlasterHighlightAnchor", &CharacterSelectFTUXHandler::m_BlasterHighlightAnchor);
    fields.Required("m_ArmourHighlightAnchor", &CharacterSelectFTUXHandler::m_ArmourHighlightAnchor);
    fields.Required("m_EvolveHighlightAnchor", &CharacterSelectFTUXHandler::m_EvolveHighlightAnchor);
    fields.Required("m_HintGuide", &CharacterSelectFTUXHandler::m_HintGuide);
    fields.Required("m_Scroller", &CharacterSelectFTUXHandler::m_Scroller);
    fields.Required("m_SettingsButton", &CharacterSelectFTUXHandler::m_SettingsButton);
    fields.Required("m_EventButton", &CharacterSelectFTUXHandler::m_EventButton);
    fields.Optional("m_Arrows", &CharacterSelectFTUXHandler::m_Arrows);
}

// The step is worked out at once rather than once the bar's animation has ended: the screen asks right after whether
// the story has opened, to hold its own greeting back.
bool CharacterSelectFTUXHandler::Init(Ref<NavBarUI> navBar, Ref<StatDisplay> statDisplay) {
    m_NavBar = navBar;
    // A null display keeps the one set through the fields.
    if (statDisplay) m_StatDisplay = statDisplay;
    // The shared highlighter, when there is one, replaces the one set through the fields, so this
    // has to come before the first use of m_Highlighter.
    if (const Ref<Highlighter> shared = Common::ServiceLocator::Highlighter()) m_Highlighter = shared;
    if (m_NavBar) {
        // Read before Show below brings the bar up; afterwards the answer could be a different
        // one.
        m_Highlighter->SetOverlay(!m_NavBar->IsNavBarVisible());
        m_NavBar->UpdateButtonStates();
        m_NavBar->Show(nullptr, true, false);
    }
    // At once rather than once the bar is up: hero select asks on return whether the story has started, and holds
    // back its own greeting while it has.
    return SetFTUXState();
}

bool CharacterSelectFTUXHandler::RefreshFTUX() {
    return SetFTUXState();
}

bool CharacterSelectFTUXHandler::SetFTUXState() {
    // Each run starts with no highlights and hidden arrows, so nothing of an earlier step remains.
    // Every branch that leaves the player free has to show the arrows again.
    m_Highlighter->ClearHighlights();
    SetArrowsShown(false);
    const auto tutorial = FTUXManager::Instance();
    if (tutorial->CurrentPhase() == eFTUXStateId::THIRD_LOOP_STATE) {
        LeadThroughFirstUpgrades();
        // False although something may be highlighted, because the result speaks only of popups
        // and this step opens none.
        return false;
    }

    const bool isStoryDue = !SaveManager::Instance()->FTUXHasSeenNarrative();
    // Due from the fourth loop on, while the story is unseen or a second hero is still to be
    // unlocked. The difficulty level is asked last, so UpdateDifficultyLevel runs only when the
    // other conditions hold.
    const bool isSecondHeroDue = tutorial->CurrentPhase() >= eFTUXStateId::FOURTH_LOOP_STATE &&
                                 (isStoryDue || tutorial->HasSecondCharacterToUnlock()) &&
                                 BossDataManager::Instance()->UpdateDifficultyLevel() >= 2;
    if (!isSecondHeroDue) {
        SetArrowsShown(true);
        return false;
    }
    SetBadgesShown(false);
    // The story goes first. Once it has been seen, a later run gets past this line to the
    // purchase.
    if (!isStoryDue) return StartForcedPurchaseCharacterFlow();
    StartNarrative();
    return true;
}

void CharacterSelectFTUXHandler::LeadThroughFirstUpgrades() {
    const auto tutorial = FTUXManager::Instance();
    m_HintGuide->StopAllHint();
    // Until the second mission is done, the mission button is the only step and the upgrades are
    // not looked at.
    if (!tutorial->HasCompletedSecondMission()) return PointAt(NavBar()->MissionButton()->GetTransform());
    if (!tutorial->UpgradeMissionsCompleted()) PointAtNextUpgrade();
    // While upgrade missions are open this points at the same upgrade again, which changes
    // nothing, as PointAt clears before it highlights.
    CheckForEvolveFTUX();
}

bool CharacterSelectFTUXHandler::CheckForEvolveFTUX() {
    const auto tutorial = FTUXManager::Instance();
    const auto heroes = PlayerCarsDataManager::Instance();
    const eCars hero = tutorial->StartingCharacter();
    // Without the upgrade missions the next upgrade is shown, even for an evolved hero. With them
    // done and the hero evolved, nothing is left to teach and the arrows come back.
    if (tutorial->HasEvolvedCharacter() || !tutorial->UpgradeMissionsCompleted()) {
        if (tutorial->UpgradeMissionsCompleted()) {
            SetArrowsShown(true);
        } else {
            PointAtNextUpgrade();
        }
        return false;
    }
    // Both the evolution itself and its price must be within reach. Otherwise the highlights,
    // hints and forced step below are lifted, so that the player is not held at a button that
    // cannot be used.
    if (heroes->CanEvolve(hero) &&
        heroes->HasRequiredHardCurrency(hero, HardCurrency::eHardCurrencyPurchaseType::EVOLVE)) {
        PointAt(m_EvolveHighlightAnchor);
        // Has to follow PointAt, which would clear this highlight.
        m_Highlighter->Highlight(m_StatDisplay->GetEvolvePopup()->GetTransform(), true, kEvolvePopupDepth);
        const Ref<UIButton> evolve = m_StatDisplay->GetEvolvePopup()->EvolveButton();
        // This method runs after every upgrade, so an earlier listener is removed first. Otherwise
        // one press would call OnFTUXEvolveStarted several times.
        evolve->ButtonFiredResponse.Remove(this, &CharacterSelectFTUXHandler::OnFTUXEvolveStarted);
        evolve->ButtonFiredResponse.Add(this, &CharacterSelectFTUXHandler::OnFTUXEvolveStarted);
        return true;
    }
    m_Highlighter->ClearHighlights();
    m_HintGuide->StopAllHint();
    SetArrowsShown(true);
    return false;
}

void CharacterSelectFTUXHandler::OnFTUXEvolveStarted() {
    // The listener serves one press only; later evolutions do not come through here.
    m_StatDisplay->GetEvolvePopup()->EvolveButton()->ButtonFiredResponse.Remove(
        this, &CharacterSelectFTUXHandler::OnFTUXEvolveStarted);
    SetArrowsShown(true);
    m_Highlighter->ClearHighlights();
    m_HintGuide->StopAllHint();
    NavBar()->UpdateButtonStates();
    // The save manager may already be gone, so it is checked before use.
    if (!SaveManager::IsInstanceNull()) SaveManager::Instance()->Save();
}

/// The armour once the blaster is done, else the blaster.
void CharacterSelectFTUXHandler::PointAtNextUpgrade() {
    PointAt(FTUXManager::Instance()->BlasterUpgradeMissionCompleted() ? m_ArmourHighlightAnchor
                                                                      : m_BlasterHighlightAnchor);
}

void CharacterSelectFTUXHandler::StartNarrative() {
    m_Highlighter->ClearHighlights();
    NavBar()->Show(nullptr, true, false);
    // Stays set until the screen clears it through SetHasShownNarrativePanelsThisLoop; nothing in
    // this class resets it.
    m_HasShownNarrativePanelsThisLoop = true;
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_NARRATIVE_POPUP);
}

void CharacterSelectFTUXHandler::OnNarrativeStarted() {
    m_Highlighter->ClearHighlights();
    m_HintGuide->StopAllHint();
}

bool CharacterSelectFTUXHandler::StartForcedPurchaseCharacterFlow() {
    const auto tutorial = FTUXManager::Instance();
    // The gift comes before the offer: while it is due and not yet received, its popup opens and
    // the upsell waits for a later run.
    if (tutorial->GiveFreeCurrencyForSecondCharacter() &&
        !SaveManager::Instance()->FTUXhasReceivedSecondCharCurrency()) {
        FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_FREE_HARD_CURRENCY_POPUP);
        return true;
    }
    // The upsell is tried only if the hero can be unlocked, and its own answer says whether a
    // popup opened.
    return PlayerCarsDataManager::Instance()->CanUnlock(tutorial->ForcedPurchaseCharacter()) &&
           UpsellController::Instance()->ShowFTUXCharacterUpsell();
}

void CharacterSelectFTUXHandler::ForceUnlockSecondCharacter() {
    m_Highlighter->SetOverlay(true);
    // Set before the scroll begins, since OnScrollerSnap ignores any snap that comes without it.
    m_ForcingCharacterPurchase = true;
    const eCars hero = FTUXManager::Instance()->ForcedPurchaseCharacter();
    m_Scroller->ScrollTo(kForcedScrollSpeed, m_HintGuide->GetCharacterScrollerIndex(hero, 0), false, false);
    // Touches are given back only in OnScrollerSnap, so every way out of this method has to lead
    // there, or the screen stays dead to the player.
    TouchManager::Instance()->SetIsHandlingTouches(false);
    // A carousel already resting on that hero does not move, and so never snaps.
    if (!m_Scroller->IsScrolling()) OnScrollerSnap();
}

void CharacterSelectFTUXHandler::OnScrollerSnap() {
    // Snaps from the player's own scrolling end here. The flag is taken down in the same step, so
    // one forced scroll is answered once.
    if (!std::exchange(m_ForcingCharacterPurchase, false)) return;
    HighlightBuyButton();
    TouchManager::Instance()->SetIsHandlingTouches(true);
}

void CharacterSelectFTUXHandler::HighlightBuyButton() {
    m_Highlighter->ClearHighlights();
    m_HintGuide->StopAllHint();
    m_HintGuide->PlayHint(HintGuide::eHintButton::Action, true);
    PointAt(m_BuyButtonVisuals);
    m_HintGuide->SetHint(FTUXManager::Instance()->StartingCharacter());
}

// Leaves exactly the target and the settings button lit. A caller who wants more lit adds it
// afterwards, as CheckForEvolveFTUX does with the evolve popup.
void CharacterSelectFTUXHandler::PointAt(Ref<Transform> target) {
    m_Highlighter->ClearHighlights();
    m_Highlighter->Highlight(target);
    m_Highlighter->Highlight(m_SettingsButton);  // a parent must always be able to reach it
}

void CharacterSelectFTUXHandler::SetArrowsShown(bool areShown) {
    for (const Ref<UIPanel>& arrow : m_Arrows) {
        // The list may hold empty entries, which are passed over.
        if (!arrow) continue;
        if (areShown) {
            arrow->Show(true, true, false);
        } else {
            arrow->Hide(true, true, false);
        }
    }
}

// Hidden when the story or the second hero is due, and shown again by OnUnlockSequenceDone.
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
    PlayMenuSound(eMenuSound::STAT_UPGRADE);
    // After the evolution an upgrade has no step to move on, so neither the check nor the save
    // below runs.
    if (FTUXManager::Instance()->HasEvolvedCharacter()) return;
    CheckForEvolveFTUX();
    if (!SaveManager::IsInstanceNull()) SaveManager::Instance()->Save();
}

void CharacterSelectFTUXHandler::ToggleStatRenderTexture(bool isOn) {
    if (const Ref<Camera> gui = CameraManager::Instance()->GUICamera()) {
        const LayerMask mask = gui->CullingMask();
        // Only the stat display's bits change. With a mask of 1011 and a layer of 1000, on gives
        // 0011 and off gives 1011 again, so the other layers keep their state.
        gui->SetCullingMask(isOn ? mask & ~m_StatDisplayLayer : mask | m_StatDisplayLayer);
    }
    // The render texture is optional, and so is the camera above; each is switched only if
    // present.
    if (m_StatDisplayRenderTexture) m_StatDisplayRenderTexture->SetActive(isOn);
}

// Ends the forced purchase: the badges that SetFTUXState hid return, and the highlight and hints
// on the buy button go.
void CharacterSelectFTUXHandler::OnUnlockSequenceDone() {
    SetBadgesShown(true);
    m_Highlighter->ClearHighlights();
    m_HintGuide->StopAllHint();
}

}  // namespace TavixStudios::Velkar
