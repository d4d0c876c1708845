#pragma once

#include "ui/widgets/scrolling/ScrollDataItem.h"

class HardCurrencyStoreButton;
class ScrollDataItem;

/// A row of the store's list, with several offers side by side.
class StackingScrollDataItem final : public ScrollDataItem {
public:
    static void Describe(Engine::Fields<StackingScrollDataItem>& fields);

    /// The offers of any entry: a row's, or else the entry's own if it has one.
    static std::vector<Engine::Ref<HardCurrencyStoreButton>> OffersOf(Engine::Ref<ScrollDataItem> item);

    /// The offers swap places so that the cheapest is leftmost.
    void SortLayout();

private:
    std::vector<Engine::Ref<ScrollDataItem>> m_SubItems;
};
