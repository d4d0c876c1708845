#pragma once

#include "ui/widgets/scrolling/ScrollDataItem.h"

/// The ordered entries of a list, by default those below this object. Screens derive from it to feed their own.
class ScrollData : public Engine::Component {
public:
    using Item = Engine::Ref<ScrollDataItem>;

    static void Describe(Engine::Fields<ScrollData>& fields);

    std::vector<Item>& ComponentList() { return m_ComponentList; }
    const std::vector<Item>& ComponentList() const { return m_ComponentList; }
    int Count() const { return static_cast<int>(m_ComponentList.size()); }
    bool IsInitialized() const { return m_IsInitialized; }
    const std::string& HighlightedItemId() const { return m_HighlightedItemId; }

    /// -1 for an unknown id.
    virtual int GetIndex(std::string_view itemId) const;
    Item GetScrollDataItemItemByItemId(std::string_view itemId) const;
    /// An entry that is listed already moves. Without a listed neighbour it goes last, or first.
    virtual void InsertBefore(Item toInsert, Item nextItem);
    virtual void InsertAfter(Item toInsert, Item prevItem);

    /// Feeds the list and hides every entry.
    virtual void Initialization(bool forceInitialized);
    virtual void FeedComponentList();
    virtual void RefreshComponentList();

    virtual void HighlightItem(const std::string& itemId);
    virtual void UnHighlightItem();
    virtual void SetComponentVisible(Item dataItem, bool visible);
    virtual void HighlightData(Item dataItem) { dataItem->HighlightItem(true); }
    virtual void UnhighlightData(Item dataItem) { dataItem->HighlightItem(false); }

protected:
    void Awake() override { Initialization(false); }
    void OnDestroy() override { m_ComponentList.clear(); }

    std::vector<Item> m_ComponentList;
    bool m_AutoFeedComponentList = true;
    bool m_SortComponentList = true;
    std::string m_HighlightedItemId;
    bool m_IsInitialized = false;

private:
    void RefreshHighlight(Item dataItem);
};
