/*
 * Builds the store's list from the configured sections and keeps headers in step with their
 * offers. FeedComponentList lets the base class fill the list and then replaces it with the sorted
 * sections. The comparisons turn each entry into a priority and a cost, the priority keeping
 * headers apart from offers, and for a row they also rearrange its offers.
 */
#include "game/meta/economy/store/StoreScrollData.h"

#include "game/meta/economy/store/HardCurrencyStoreButton.h"
#include "game/meta/economy/store/StackingScrollDataItem.h"
#include "game/meta/economy/store/StoreConfigDataManager.h"

using namespace Engine;

ENGINE_CLASS(StoreScrollData, ScrollData);

void StoreScrollData::Describe(Fields<StoreScrollData>& fields) {
    fields.Required("m_SoftCurrencyItems", &StoreScrollData::m_SoftCurrencyItems);
}

void StoreScrollData::FeedComponentList() {
    ScrollData::FeedComponentList();
    // The argument goes unread: entries come from m_SoftCurrencyItems alone, so with no matching
    // section the list ends up empty.
    m_ComponentList = SortScrollItemsFromConfig(m_ComponentList);
}

std::vector<StoreScrollData::Item> StoreScrollData::SortScrollItemsFromConfig(const std::vector<Item>&) {
    std::vector<Item> sorted;
    for (const StoreOrderingSection& section : StoreConfigDataManager::Instance()->OrderingConfig()->Data.Sections) {
        std::vector<Item> items;
        if (section.SectionName == SECTION_SOFT_CURRENCY) items = m_SoftCurrencyItems;
        // This works on a copy, so m_SoftCurrencyItems keeps its authored order and contents for
        // RemoveComponent and the next feed.
        std::erase(items, nullptr);
        // Equal keys keep the authored order.
        if (section.SortMode == eStoreOrderingSortMode::PRICE_ASCENDING) {
            std::ranges::stable_sort(items,
                                     [this](const Item& a, const Item& b) { return PriceSortAscending(a, b) < 0; });
        } else if (section.SortMode == eStoreOrderingSortMode::PRICE_DESCENDING) {
            std::ranges::stable_sort(items,
                                     [this](const Item& a, const Item& b) { return PriceSortDecending(a, b) < 0; });
        }
        sorted.insert(sorted.end(), items.begin(), items.end());
    }
    return sorted;
}

namespace {

template <class T>
int Compare(T first, T second) {
    return first < second ? -1 : second < first ? 1 : 0;
}

}  // namespace

// A header gets priority 0 and an offer 1, so the header comes first whatever the price. Offers at
// 20 and 50 tie on priority and go 20, 50.
int StoreScrollData::PriceSortAscending(const Item& first, const Item& second) const {
    const StoreItemSortPair a = GetPriceForItem(first, true, 0, std::numeric_limits<double>::lowest());
    const StoreItemSortPair b = GetPriceForItem(second, true, 0, std::numeric_limits<double>::lowest());
    return a.priority != b.priority ? Compare(a.priority, b.priority) : Compare(a.cost, b.cost);
}

// Offers now have priority -1 and both comparisons are turned round: 0 still comes before -1, and
// 50 before 20.
int StoreScrollData::PriceSortDecending(const Item& first, const Item& second) const {
    const StoreItemSortPair a = GetPriceForItem(first, false, 0, std::numeric_limits<double>::max());
    const StoreItemSortPair b = GetPriceForItem(second, false, 0, std::numeric_limits<double>::max());
    return a.priority != b.priority ? Compare(b.priority, a.priority) : Compare(b.cost, a.cost);
}

StoreScrollData::StoreItemSortPair StoreScrollData::GetPriceForItem(const Item& item, bool isAscending,
                                                                    int defaultPriority, double defaultPrice) const {
    if (!item) return {defaultPrice, defaultPriority};
    // The row is tried first because GetStoreItemSortPair would take its first offer as authored,
    // not the one that leads after sorting.
    if (const auto row = item.As<StackingScrollDataItem>())
        return row->SortLayout(isAscending, defaultPriority, defaultPrice);
    return GetStoreItemSortPair(item, isAscending, defaultPriority, defaultPrice);
}

StoreScrollData::StoreItemSortPair StoreScrollData::GetStoreItemSortPair(const Item& item, bool isAscending,
                                                                         int defaultPriority, double defaultPrice) {
    const auto offers = item ? StackingScrollDataItem::OffersOf(item) : std::vector<Ref<HardCurrencyStoreButton>>{};
    if (offers.empty()) return {defaultPrice, defaultPriority};
    return {static_cast<double>(offers.front()->HardCurrencyPrice()), isAscending ? 1 : -1};
}

// The section keeps every item it was set up with, so what is left of it is what the list still shows.
void StoreScrollData::RemoveComponent(Item element) {
    // With a section of header, A and B, removing A leaves the header and B, so the header stays.
    // Removing B then leaves the header alone, since A is no longer in m_ComponentList, and the
    // header goes too.
    std::vector<Item> others = m_SoftCurrencyItems;
    const bool isInSection = std::erase(others, element) > 0;
    std::erase_if(
        others, [this](const Item& item) { return std::ranges::find(m_ComponentList, item) == m_ComponentList.end(); });
    if (isInSection && others.size() == 1 &&
        others.front()->ItemId().find(SECTION_SEPERATOR_KEY) != std::string::npos) {
        DestroyImmediate(others.front()->m_ToBeDisplayed);
        std::erase(m_ComponentList, others.front());
    }
    std::erase(m_ComponentList, element);
}
