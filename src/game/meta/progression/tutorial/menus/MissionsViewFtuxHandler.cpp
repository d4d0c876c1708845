/*
 * Walks the player through collecting two missions by lifting the matching mission cards above the
 * touch blocker. CheckFTUXState rebuilds everything from the tutorial's progress: it drops old
 * highlights and handlers, picks the mission key now due, and highlights the completed cards that
 * match. Collecting such a card leads to OnMissionCompletePressed, which either runs the check
 * again for the second mission or moves the highlight to the character select button.
 */
#include "game/meta/progression/tutorial/menus/MissionsViewFtuxHandler.h"

#include "core/time/DelayCall.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/missions/model/BaseMission.h"
#include "game/meta/progression/missions/screen/MissionPanel.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/progression/tutorial/menus/FTUXUIButton.h"
#include "game/meta/progression/tutorial/menus/Highlighter.h"
#include "game/meta/progression/tutorial/menus/ServiceLocator.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;

namespace TavixStudios::Velkar {

ENGINE_CLASS(MissionsViewFtuxHandler, Component);

void MissionsViewFtuxHandler::Describe(Fields<MissionsViewFtuxHandler>& fields) {
    fields.Required("m_MissionPanels", &MissionsViewFtuxHandler::m_MissionPanels);
}

void MissionsViewFtuxHandler::CheckFTUXState() {
    // The screen's Highlighter must have registered by now, which it does in its Start, because it
    // is used straight away.
    const Ref<Highlighter> highlighter = Common::ServiceLocator::Highlighter();
    highlighter->ClearHighlights();
    // Clearing first lets this method run repeatedly without a card calling back twice.
    for (const auto& panel : m_MissionPanels) panel->m_OnCompleteMission.RemoveAll(this);

    const auto tutorial = FTUX::FTUXManager::Instance();
    const std::string key =
        tutorial->HasCompletedFirstMission() ? tutorial->SecondMissionKey() : tutorial->FirstFTUXMissionKey();
    // With both missions collected, or no key to look for, the cards stay unlit and the store
    // buttons are left as they are.
    if (tutorial->HasCompletedSecondMission() || key.empty()) return;

    for (const auto& panel : m_MissionPanels) {
        const auto& mission = panel->GetMissionData();
        // The key need only be part of the mission's key, so "Collect" would match "Collect_01"
        // too, and every completed match is lifted.
        if (!mission || !mission->IsCompleted() || mission->ConfigData().Key.find(key) == std::string::npos) continue;
        highlighter->Highlight(panel->MissionPanelVisuals()->GetTransform());
        panel->m_OnCompleteMission.Add(this, &MissionsViewFtuxHandler::OnMissionCompletePressed);
    }
    // The bar brings its counters out a frame after it is asked to, store buttons and all.
    DelayCall::ByOneFrame(
        {this, [] { PersistentObjectManager::Instance()->PersistentNavBarUI()->SetStoreButtonsActive(false); }});
}

// The card has collected its mission by now, so the tutorial has counted it.
void MissionsViewFtuxHandler::OnMissionCompletePressed() {
    const auto tutorial = FTUX::FTUXManager::Instance();
    if (tutorial->HasCompletedSecondMission()) {
        OnFirstHardCurrencyMissionDone();
    } else if (tutorial->HasCompletedFirstMission()) {
        CheckFTUXState();
    }
}

void MissionsViewFtuxHandler::OnFirstHardCurrencyMissionDone() {
    const Ref<Highlighter> highlighter = Common::ServiceLocator::Highlighter();
    // The collected card has to come down first, so that only the character select button is
    // lifted.
    highlighter->ClearHighlights();
    highlighter->Highlight(
        PersistentObjectManager::Instance()->PersistentNavBarUI()->CharacterSelectButton()->GetTransform());
}

void MissionsViewFtuxHandler::OnFirstMissionsDone() {
    CheckFTUXState();
}

}  // namespace TavixStudios::Velkar
