/*
 * Chooses which of three inactivity hints runs at hero select: the action button's or one of the
 * two arrows'. SetHint stops them all, then asks the hero data whether the hero on show is
 * unlocked. If not, the scroller's indices of the unlocked heroes decide the arrow. Awake has to
 * run before SetHint, as it fetches the hero data.
 */
#include "game/meta/progression/tutorial/hints/HintGuide.h"

#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/heroselect/CharacterSelectScroller.h"
#include "game/meta/progression/tutorial/hints/InactivityPulseHint.h"
#include "ui/widgets/scrolling/ScrollItemController.h"

using namespace Engine;

ENGINE_CLASS(HintGuide, Component);

void HintGuide::Describe(Fields<HintGuide>& fields) {
    fields.Required("m_ScrollItemController", &HintGuide::m_ScrollItemController);
    fields.Required("m_ActionPulseHint", &HintGuide::m_ActionPulseHint);
    fields.Required("m_LeftArrow", &HintGuide::m_LeftArrow);
    fields.Required("m_RightArrow", &HintGuide::m_RightArrow);
}

void HintGuide::Awake() {
    m_PlayerCarsDataManager = PlayerCarsDataManager::Instance();
    unlockedCarsWithIndex.clear();
}

void HintGuide::SetHint(eCars currentCharacter) {
    StopAllHint();
    const bool canPlay = m_PlayerCarsDataManager->HasUnlockedCharacter(currentCharacter);
    PlayHint(canPlay ? eHintButton::Action : ArrowTowardsUnlockedHero(), false);
}

// Starts one hint and leaves the others as they are, so a caller who wants it alone calls
// StopAllHint first.
void HintGuide::PlayHint(eHintButton button, bool immediate) {
    switch (button) {
        case eHintButton::Action: m_ActionPulseHint->StartHint(immediate); break;
        case eHintButton::LeftArrow: m_LeftArrow->StartHint(immediate); break;
        case eHintButton::RightArrow: m_RightArrow->StartHint(immediate); break;
    }
}

void HintGuide::StopAllHint() {
    for (const auto& hint : {m_LeftArrow, m_RightArrow, m_ActionPulseHint}) hint->StopHint();
}

int HintGuide::GetCharacterScrollerIndex(eCars character, int defaultIndex) const {
    const int index = m_ScrollItemController->GetScrollData().As<CharacterSelectScroller>()->IndexOf(character);
    // IndexOf gives a negative number for a hero that the scroller does not hold.
    return index < 0 ? defaultIndex : index;
}

/// Right only where going round the end of the carousel is the shorter way back.
HintGuide::eHintButton HintGuide::ArrowTowardsUnlockedHero() {
    unlockedCarsWithIndex.clear();
    for (const eCars car : m_PlayerCarsDataManager->GetAllUnlockedCars())
        unlockedCarsWithIndex.emplace_back(car, GetCharacterScrollerIndex(car, 0));
    if (unlockedCarsWithIndex.empty()) return eHintButton::LeftArrow;
    const int containers = m_ScrollItemController->ContainerCount();
    const int current = m_ScrollItemController->CurrentDataItemIndex();
    // Only the first unlocked hero is aimed at, even if another is nearer.
    const int target = unlockedCarsWithIndex.front().second;
    return ArrowTowards(containers, current, target);
}

HintGuide::eHintButton HintGuide::ArrowTowards(int containers, int current, int target) {
    if (containers < 2) return eHintButton::LeftArrow;
    int leftSteps = 0;
    int rightSteps = 0;
    // Counts the steps each way. With 5 containers, from 4 to 1, left takes 3 steps and right,
    // past the end, takes 2 (4 + 2 - 5 = 1), so the right arrow wins. From 4 to 3 it is 1 against
    // 4, so the left one does.
    for (int k = 1; k < containers; ++k) {
        if (current - k == target) leftSteps = k;
        if (current + k == target) {
            rightSteps = k;
            break;
        }
        if (current + k >= containers && current + k - containers == target) rightSteps = k;
    }
    return leftSteps > rightSteps ? eHintButton::RightArrow : eHintButton::LeftArrow;
}
