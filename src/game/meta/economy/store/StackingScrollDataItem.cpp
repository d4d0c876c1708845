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
    for (const Ref<ScrollDataItem>& each : row ? row->m_SubItems : std::vector{item}) {
        const Ref<GameObject> shown = each->m_ToBeDisplayed ? each->m_ToBeDisplayed : each->GetGameObject();
        if (const auto offer = shown->GetComponentInChildren<HardCurrencyStoreButton>(Search::IncludeInactive))
            offers.push_back(offer);
    }
    return offers;
}

void StackingScrollDataItem::SortLayout() {
    std::vector<Vector3> places;
    for (const Ref<ScrollDataItem>& item : m_SubItems) places.push_back(item->GetTransform()->LocalPosition());
    std::ranges::stable_sort(places, {}, [](Vector3 place) { return place.x; });
    std::ranges::stable_sort(m_SubItems, {}, [](Ref<ScrollDataItem> item) {
        const auto offers = OffersOf(item);
        return offers.empty() ? 0 : offers.front()->HardCurrencyPrice();
    });
    for (size_t index = 0; index < places.size(); ++index)
        m_SubItems[index]->GetTransform()->SetLocalPosition(places[index]);
}
