#pragma once

#include "ui/widgets/scrolling/ScrollData.h"

/// The store's list: sections in the configured order, each with its header and then its offers by price.
class StoreScrollData final : public ScrollData {
public:
    static constexpr const char* SECTION_SOFT_CURRENCY = "SECTION_SOFT_CURRENCY";

    static void Describe(Engine::Fields<StoreScrollData>& fields);

    void FeedComponentList() override;
    /// The last offer of a section takes the header with it.
    void RemoveComponent(Item element);

private:
    std::vector<Item> m_SoftCurrencyItems;
};
