/*
 * Finds the offers behind a list entry and lays out a row of several offers by price.
 * StoreScrollData's comparisons call SortLayout while the list is being sorted, so ordering the
 * list also moves the offers inside each row.
 */
#include "game/meta/economy/store/StackingScrollDataItem.h"

#include "game/meta/economy/store/HardCurrencyStoreButton.h"

using namespace Engine;

ENGINE_CLASS(StackingScrollDataItem, ScrollDataItem);

void StackingScrollDataItem::Describe(Fields<StackingScrollDataItem>& fields) {
    fields.Required("m_SubItems", &StackingScrollDataItem::m_SubItems);
}

std::vector<Ref<HardCurrencyStoreButton>> StackingScrollDataItem::OffersOf(Ref<ScrollDataItem> item) {
    const Ref<StackingScrollDataItem> row = item.As<StackingScrollDataItem>();
    std::vector<Ref<HardCurrencyStoreButton>> offers;
    // An entry that is no row is treated as a row of one. Entries are dereferenced unchecked, so
    // callers keep null out.
    for (const Ref<ScrollDataItem>& each : row ? row->m_SubItems : std::vector{item}) {
        const Ref<GameObject> shown = each->m_ToBeDisplayed ? each->m_ToBeDisplayed : each->GetGameObject();
        if (const auto offer = shown->GetComponentInChildren<HardCurrencyStoreButton>(Search::IncludeInactive))
            offers.push_back(offer);
    }
    return offers;
}

StoreScrollData::StoreItemSortPair StackingScrollDataItem::SortLayout(bool isAscending, int defaultPriority,
                                                                      double defaultPrice) {
    if (m_SubItems.empty()) return {defaultPrice, defaultPriority};
    // Take offers costing 30, 10 and 20 at x 0, 100 and 200. Ascending puts 10, 20, 30 at 0, 100,
    // 200 and returns 10; descending puts 30, 20, 10 at 200, 100, 0 and returns 30. m_SubItems
    // itself keeps its order, so running this again for the next comparison gives the same layout.
    std::vector<Vector3> places;
    std::vector<sSortedListZip> pairs;
    for (const Ref<ScrollDataItem>& item : m_SubItems) {
        places.push_back(item->GetTransform()->LocalPosition());
        pairs.emplace_back(StoreScrollData::GetStoreItemSortPair(item, isAscending, defaultPriority, defaultPrice),
                           item);
    }
    // Both orders leave the cheapest offer leftmost: the costs and the places turn round together.
    std::ranges::stable_sort(pairs, [&](const sSortedListZip& a, const sSortedListZip& b) {
        return isAscending ? a.SortPair.cost < b.SortPair.cost : a.SortPair.cost > b.SortPair.cost;
    });
    std::ranges::stable_sort(places, [&](Vector3 a, Vector3 b) { return isAscending ? a.x < b.x : a.x > b.x; });
    for (size_t index = 0; index < places.size(); ++index)
        pairs[index].Item->GetTransform()->SetLocalPosition(places[index]);
    return pairs.front().SortPair;
}

int StackingScrollDataItem::CompareGreaterThan(const sSortedListZip& a, const sSortedListZip& b) {
    return a.SortPair.cost <= b.SortPair.cost ? -1 : 1;
}
