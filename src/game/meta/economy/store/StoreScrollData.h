#pragma once

#include "ui/widgets/scrolling/ScrollData.h"

/// The store's list: sections in the configured order, each with its header and then its offers by price.
class StoreScrollData final : public ScrollData {
public:
    static constexpr const char* SECTION_SOFT_CURRENCY = "SECTION_SOFT_CURRENCY";
    /// The item id of a section's header holds it.
    static constexpr std::string_view SECTION_SEPERATOR_KEY = "SECTION_";

    /// How an entry sorts: by priority first, then by cost.
    struct StoreItemSortPair {
        double cost = 0.0;
        int priority = 0;
    };

    static void Describe(Engine::Fields<StoreScrollData>& fields);

    void FeedComponentList() override;
    /// The last offer of a section takes the header with it.
    void RemoveComponent(Item element);
    /// The sections of the ordering configuration in their order, each sorted as it says.
    std::vector<Item> SortScrollItemsFromConfig(const std::vector<Item>& unused);
    /// An entry without an offer, such as a header, sorts before every offer either way.
    int PriceSortAscending(const Item& first, const Item& second) const;
    int PriceSortDecending(const Item& first, const Item& second) const;
    /// A row goes by the offer that leads it once its offers are in order.
    StoreItemSortPair GetPriceForItem(const Item& item, bool isAscending, int defaultPriority,
                                      double defaultPrice) const;
    /// The price of the offer on the entry or below it, or the defaults where it has none.
    static StoreItemSortPair GetStoreItemSortPair(const Item& item, bool isAscending, int defaultPriority,
                                                  double defaultPrice);

private:
    std::vector<Item> m_SoftCurrencyItems;
};
