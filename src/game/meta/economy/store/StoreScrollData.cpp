#include "game/meta/economy/store/StoreScrollData.h"

#include "game/meta/economy/store/HardCurrencyStoreButton.h"
#include "game/meta/economy/store/StackingScrollDataItem.h"
#include "game/meta/economy/store/StoreConfigDataManager.h"

using namespace Engine;

ENGINE_CLASS(StoreScrollData, ScrollData);

namespace {

constexpr std::string_view SECTION_SEPERATOR_KEY = "SECTION_";

/// An entry without an offer, such as a header, comes first either way. A row goes by the offer that would lead it.
int SortKey(Ref<ScrollDataItem> item, bool isAscending) {
    const auto offers = StackingScrollDataItem::OffersOf(item);
    if (offers.empty()) return std::numeric_limits<int>::min();
    return isAscending ? offers.front()->HardCurrencyPrice() : -offers.back()->HardCurrencyPrice();
}

}  // namespace

void StoreScrollData::Describe(Fields<StoreScrollData>& fields) {
    fields.Required("m_SoftCurrencyItems", &StoreScrollData::m_SoftCurrencyItems);
}

void StoreScrollData::FeedComponentList() {
    m_ComponentList.clear();
    std::erase(m_SoftCurrencyItems, nullptr);
    for (const Item& item : m_SoftCurrencyItems) {
        if (const auto row = item.As<StackingScrollDataItem>()) row->SortLayout();
    }

    for (const StoreOrderingSection& section : StoreConfigDataManager::Instance()->OrderingConfig()->Data.Sections) {
        if (section.SectionName != SECTION_SOFT_CURRENCY) continue;
        const bool isAscending = section.SortMode == eStoreOrderingSortMode::PRICE_ASCENDING;
        std::ranges::stable_sort(m_SoftCurrencyItems, {}, [=](Item item) { return SortKey(item, isAscending); });
        m_ComponentList.insert(m_ComponentList.end(), m_SoftCurrencyItems.begin(), m_SoftCurrencyItems.end());
    }
}

void StoreScrollData::RemoveComponent(Item element) {
    std::vector<Item> others = m_SoftCurrencyItems;
    const bool isInSection = std::erase(others, element) > 0;
    if (isInSection && others.size() == 1 &&
        others.front()->ItemId().find(SECTION_SEPERATOR_KEY) != std::string::npos) {
        DestroyImmediate(others.front()->m_ToBeDisplayed);
        std::erase(m_ComponentList, others.front());
    }
    std::erase(m_ComponentList, element);
}
