/*
 * Holds the entries of a list in order and controls which of them show and which is highlighted.
 * Initialization collects the entries from the children, sorts them and hides them all;
 * SetComponentVisible then shows them one at a time. The highlight is kept as an id and not as an
 * entry, so it outlasts a new feed and reaches an entry whenever that is shown.
 */
#include "ui/widgets/scrolling/ScrollData.h"

using namespace Engine;

namespace {

bool IsShowing(const ScrollData::Item& item) {
    return item && item->m_ToBeDisplayed && item->m_ToBeDisplayed->IsActiveInHierarchy();
}

}  // namespace

ENGINE_CLASS(ScrollData, Component);

void ScrollData::Describe(Fields<ScrollData>& fields) {
    fields.Optional("m_ComponentList", &ScrollData::m_ComponentList);
    fields.Optional("m_AutoFeedComponentList", &ScrollData::m_AutoFeedComponentList);
    fields.Optional("m_SortComponentList", &ScrollData::m_SortComponentList);
}

// Searches from the front, so the first of several entries with the same id wins. Empty places are
// skipped but still count towards the index.
int ScrollData::GetIndex(std::string_view itemId) const {
    for (int i = 0; i < Count(); ++i) {
        if (m_ComponentList[i] && m_ComponentList[i]->ItemId() == itemId) return i;
    }
    return -1;
}

ScrollData::Item ScrollData::GetScrollDataItemItemByItemId(std::string_view itemId) const {
    const int index = GetIndex(itemId);
    return index < 0 ? nullptr : m_ComponentList[index];
}

void ScrollData::InsertBefore(Item toInsert, Item nextItem) {
    if (!toInsert) return;
    // The entry has to leave before the neighbour is looked up, because its removal shifts the
    // rest. Moving A before C in A, B, C leaves B, C with C at 1, which gives B, A, C; the old
    // index 2 would give B, C, A.
    std::erase(m_ComponentList, toInsert);
    const int next = nextItem ? GetIndex(nextItem->ItemId()) : -1;
    m_ComponentList.insert(m_ComponentList.begin() + (next < 0 ? Count() : next), toInsert);
}

void ScrollData::InsertAfter(Item toInsert, Item prevItem) {
    if (!toInsert) return;
    std::erase(m_ComponentList, toInsert);
    // An unlisted neighbour yields -1, and adding 1 makes that 0, the same front place as for no
    // neighbour.
    m_ComponentList.insert(m_ComponentList.begin() + (prevItem ? GetIndex(prevItem->ItemId()) + 1 : 0), toInsert);
}

void ScrollData::Initialization(bool forceInitialized) {
    if (m_IsInitialized && !forceInitialized) return;
    if (m_AutoFeedComponentList) {
        m_ComponentList.clear();
        FeedComponentList();
    }
    // Walks a copy, since the virtual call and the switching of objects can run code that changes
    // the list. A list that isn't fed automatically is hidden here as well.
    for (const Item& item : std::vector(m_ComponentList)) SetComponentVisible(item, false);
    m_IsInitialized = true;
}

void ScrollData::FeedComponentList() {
    RefreshComponentList();
    if (!m_SortComponentList) return;
    // Entries that compare equal keep the order in which they were collected.
    std::ranges::stable_sort(m_ComponentList, [](const Item& a, const Item& b) { return a->CompareTo(*b) < 0; });
}

void ScrollData::RefreshComponentList() {
    m_ComponentList = GetComponentsInChildren<ScrollDataItem>(Search::IncludeInactive);
}

void ScrollData::HighlightItem(const std::string& itemId) {
    // An empty id doesn't clear the highlight; that takes UnHighlightItem.
    if (itemId.empty() || itemId == m_HighlightedItemId) return;
    m_HighlightedItemId = itemId;
    for (const Item& item : std::vector(m_ComponentList)) {
        // Entries that aren't showing are left alone, as SetComponentVisible brings them up to
        // date later.
        if (IsShowing(item)) RefreshHighlight(item);
    }
}

void ScrollData::UnHighlightItem() {
    if (m_HighlightedItemId.empty()) return;
    for (const Item& item : std::vector(m_ComponentList)) {
        if (IsShowing(item) && item->ItemId() == m_HighlightedItemId) UnhighlightData(item);
    }
    // Cleared last, because the loop still compares against it.
    m_HighlightedItemId.clear();
}

void ScrollData::SetComponentVisible(Item dataItem, bool visible) {
    if (!dataItem || !dataItem->m_ToBeDisplayed) return;
    dataItem->m_ToBeDisplayed->SetActive(visible);
    RefreshHighlight(dataItem);
}

void ScrollData::RefreshHighlight(Item dataItem) {
    // Without the check for an empty id, entries that have no id would light up while nothing is
    // highlighted.
    const bool isHighlighted = !m_HighlightedItemId.empty() && dataItem->ItemId() == m_HighlightedItemId;
    isHighlighted ? HighlightData(dataItem) : UnhighlightData(dataItem);
}
