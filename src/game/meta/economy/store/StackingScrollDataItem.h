#pragma once

#include "game/meta/economy/store/StoreScrollData.h"
#include "ui/widgets/scrolling/ScrollDataItem.h"

class HardCurrencyStoreButton;
class ScrollDataItem;

/// A row of the store's list, with several offers side by side.
class StackingScrollDataItem final : public ScrollDataItem {
public:
    static void Describe(Engine::Fields<StackingScrollDataItem>& fields);

    /// The offers of any entry: a row's, or else the entry's own if it has one.
    static std::vector<Engine::Ref<HardCurrencyStoreButton>> OffersOf(Engine::Ref<ScrollDataItem> item);

    /// A sub-item with its sort key.
    struct sSortedListZip {
        sSortedListZip(StoreScrollData::StoreItemSortPair pair, Engine::Ref<ScrollDataItem> item)
            : SortPair(pair), Item(std::move(item)) {}
        StoreScrollData::StoreItemSortPair SortPair;
        Engine::Ref<ScrollDataItem> Item;
    };

    /// The offers swap places so that the cheapest is leftmost; the row sorts by its first offer in the given order:
    /// the cheapest when ascending, the dearest when descending.
    StoreScrollData::StoreItemSortPair SortLayout(bool isAscending, int defaultPriority, double defaultPrice);
    /// -1 when a costs no more than b, else 1.
    static int CompareGreaterThan(const sSortedListZip& a, const sSortedListZip& b);

private:
    std::vector<Engine::Ref<ScrollDataItem>> m_SubItems;
};
