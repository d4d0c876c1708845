/*
 * Decides which hero cards the carousel holds and in what order, each time the base class's
 * component list is refreshed. Cards are found by hero through their CharacterPanel, filtered and
 * sorted, and the result replaces the list, so an index from IndexOf is good only until the next
 * refresh.
 */
#include "game/meta/economy/heroselect/CharacterSelectScroller.h"

#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/heroselect/CharacterPanel.h"
#include "ui/widgets/scrolling/ScrollDataItem.h"

using namespace Engine;

ENGINE_CLASS(CharacterSelectScroller, ScrollData);

Ref<CharacterPanel> CharacterSelectScroller::PanelOf(Ref<ScrollDataItem> item) {
    // Inactive children count too, so a hidden card can still be matched to its hero.
    return item->m_ToBeDisplayed->GetComponentInChildren<CharacterPanel>(Search::IncludeInactive);
}

int CharacterSelectScroller::IndexOf(eCars character) const {
    for (int index = 0; index < std::ssize(m_ComponentList); ++index) {
        if (PanelOf(m_ComponentList[index])->Character() == character) return index;
    }
    return -1;
}

void CharacterSelectScroller::RefreshComponentList() {
    ScrollData::RefreshComponentList();

    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    std::vector<Ref<ScrollDataItem>> cards;
    for (const eCars character : EnumValues<eCars>()) {
        const int index = IndexOf(character);
        if (index < 0) continue;
        // A hero the player owns stays on show even when a configuration lacks it; only one still for sale needs both.
        if (heroes->HasUnlockedCharacter(character) || heroes->IsConfigured(character)) {
            cards.push_back(m_ComponentList[index]);
        } else {
            m_ComponentList[index]->GetGameObject()->SetActive(false);
        }
    }
    // False sorts before true, so an unlocked hero scoring 900 comes before a locked one scoring
    // 100. Equal scores keep the order of the enum.
    std::ranges::stable_sort(cards, {}, [&](Ref<ScrollDataItem> card) {
        const eCars character = PanelOf(card)->Character();
        return std::pair(!heroes->HasUnlockedCharacter(character), heroes->RankingScore(character));
    });
    m_ComponentList = std::move(cards);
}
