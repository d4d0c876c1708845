/*
 * Runs the store screen: fills its scrolling list, arranges the navigation bar, close button and
 * back button, and scrolls to a requested pack or section. Opening raises a shared event and, one
 * frame later, HandleViewLoaded applies the parameters the view was given. The navigation bar
 * belongs to a persistent manager and not to this view, so the callbacks put on its counters are
 * taken off again when the store loses focus or closes.
 */
#include "game/meta/economy/store/CustomStoreView.h"

#include "core/time/DelayCall.h"
#include "game/meta/economy/counters/CurrencyCounter.h"
#include "game/meta/economy/store/HardCurrencyStoreButton.h"
#include "game/meta/economy/store/StackingScrollDataItem.h"
#include "game/meta/economy/store/StoreScrollData.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "services/network/telemetry/TavixNetworkTelemetry.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/flow/screens/ViewNode.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/scrolling/ScrollItemController.h"

using namespace Engine;

ENGINE_CLASS(CustomStoreView, View);

namespace {

// Holds the event behind the static OnStoreViewOpened, which needs a home outside any one view.
struct StoreEvents {
    Event<> opened;
};

// The maker network counts the store's openings.
[[maybe_unused]] const bool kAreOpeningsCounted = [] {
    // The constant exists so that this runs during static initialization. It passes the function
    // and not the event, so this line does not itself ask for the application state that early.
    TavixNetworkTelemetry::SetStoreOpenedEvent(&CustomStoreView::OnStoreViewOpened);
    return true;
}();

// Looked up on each call and reached through the manager, which is why OnDestroy tests the manager
// before calling this.
Ref<NavBarUI> NavBar() {
    return PersistentObjectManager::Instance()->PersistentNavBarUI();
}

void ClearCounterCallbacks() {
    for (const eCurrencies currency : EnumValues<eCurrencies>())
        NavBar()->GetCounter(currency)->ClearBuyButtonCallback();
}

/// A row by its offers alone, any other entry by its own name.
bool Holds(Ref<ScrollDataItem> item, std::string_view name) {
    if (!item.As<StackingScrollDataItem>()) return item->Name() == name;
    return std::ranges::any_of(StackingScrollDataItem::OffersOf(item),
                               [&](Ref<HardCurrencyStoreButton> offer) { return offer->Name() == name; });
}

}  // namespace

void CustomStoreView::Describe(Fields<CustomStoreView>& fields) {
    fields.Required("m_ScrollItemController", &CustomStoreView::m_ScrollItemController);
    fields.Required("m_ScrollData", &CustomStoreView::m_ScrollData);
    fields.Required("m_CloseButton", &CustomStoreView::m_CloseButton);
}

Event<>& CustomStoreView::OnStoreViewOpened() {
    return AppState<StoreEvents>().opened;
}

/// A store shown with no flow around it sets itself up at once, as no opening will come.
void CustomStoreView::Start() {
    View::Start();
    if (FlowManager::IsInstanceNull()) HandleViewLoaded();
}

void CustomStoreView::OnViewOpened() {
    View::OnViewOpened();
    OnStoreViewOpened().Raise();
    NavBar()->ShowCurrencyCounters();
    TavixStudios::Velkar::UpsellController::Instance()->SetLastOpenedStore(DateTime::Now());
    // Hidden until HandleViewLoaded has read whether the button is wanted, so that it does not
    // show during the frame between.
    m_CloseButton->SetActive(false);
    DelayCall::ByOneFrame({this, &CustomStoreView::HandleViewLoaded});
    RegisterCounterCallback();
    FlowManager::Instance()->SetOnBackButtonPressed({this, &CustomStoreView::CloseStoreWindow});
}

void CustomStoreView::CloseStoreWindow() {
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_CHARACTER_SELECT);
}

void CustomStoreView::HandleViewLoaded() {
    // Comes before the scrolling at the end, which measures its distance from the controller's
    // current item.
    m_ScrollItemController->SetScrollData(m_ScrollData);
    const bool hasCloseButton = GetParameter(SHOW_CLOSE_BUTTON_PARAM).AsOr(false);
    m_CloseButton->SetActive(hasCloseButton);
    std::string defaultAction;
    // The close button and the navigation bar exclude each other. With the button, the bar is
    // hidden and the button's own action becomes the view node's default; without it, the bar is
    // shown and the default is empty.
    if (hasCloseButton) {
        NavBar()->Hide();
        if (const auto button = m_CloseButton->GetComponent<UIButton>()) defaultAction = button->m_ActionKey;
    } else {
        NavBar()->UpdateButtonStates();
        NavBar()->Show();
    }
    ViewNode* node = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance()->CurrentViewNode();
    // Written even when empty, which clears an action left on the node by an earlier opening with
    // a close button.
    if (node) node->DefaultAction = defaultAction;

    for (const Ref<ScrollDataItem>& item : m_ScrollData->ComponentList()) {
        const auto offers = StackingScrollDataItem::OffersOf(item);
        m_CurrencyButtons.insert(m_CurrencyButtons.end(), offers.begin(), offers.end());
    }

    // A required number of coins wins over a section name. With neither parameter the list is not
    // scrolled.
    if (const std::optional<int> required = GetParameter(UPSELL_REQUIRED_SOFT_CURRENCY_KEY).TryAs<int>()) {
        ScrollToPackWith(*required);
    } else if (const std::string* section = GetParameter(SCROLL_TO_SECTION).TryAs<std::string>()) {
        ScrollToPack(*section, false);
    }
}

// Picks the smallest pack that covers the need, or the largest if none does. With packs of 500,
// 100 and 1000 coins, a need of 400 picks 500, a need of 1000 picks 1000, and a need of 5000 also
// ends at 1000.
void CustomStoreView::ScrollToPackWith(int requiredCoins) {
    if (m_CurrencyButtons.empty()) return;
    const auto coinsOf = [](Ref<HardCurrencyStoreButton> offer) {
        return offer->ProductValue().GetAmount<SoftCurrency>();
    };
    // By their coins, in a table of their own: the buttons keep the list's order.
    std::vector<Ref<HardCurrencyStoreButton>> packs = m_CurrencyButtons;
    // The search below needs this order and the same measure. Being stable, the sort keeps packs
    // with equal coins in list order, so the search finds the one listed first.
    std::ranges::stable_sort(packs, {}, coinsOf);
    const auto enough = std::ranges::lower_bound(packs, static_cast<float>(requiredCoins), {}, coinsOf);
    ScrollToPack((enough != packs.end() ? *enough : packs.back())->Name(), true);
}

// A name that matches nothing leaves the list where it is. In a longer list, a pack in entry 4
// scrolls to entry 3 when centred and to entry 4 when not; one in entry 0 stays at 0, as there is
// nothing before it.
void CustomStoreView::ScrollToPack(std::string_view sectionToScrollTo, bool center) {
    const std::vector<Ref<ScrollDataItem>>& items = m_ScrollData->ComponentList();
    const auto found =
        std::ranges::find_if(items, [&](Ref<ScrollDataItem> item) { return Holds(item, sectionToScrollTo); });
    if (found == items.end()) return;

    const int index = static_cast<int>(found - items.begin());
    const int last = m_ScrollData->Count() - 1;
    // Centring leaves the item before the pack at the selection point, so that the pack shows just after it. The
    // last item has none after it, and is scrolled to itself: by the name of the list's own entry, which for a row
    // is the row's, as the list knows its rows and not the offers in them.
    const int target = center ? std::max(0, index - 1) : index;
    const int distance = std::abs(target - m_ScrollItemController->CurrentDataItemIndex());
    // Already there. A list whose only entry is the current one also leaves here, before the
    // division by a last index of 0.
    if (distance == 0) return;
    // Longer ways are scrolled faster. In a list of 11 entries the last index is 10, so a distance
    // of 5 gives a fraction of 0.5 and a speed of 1750.
    const float speed =
        Mathf::Lerp(MIN_SCROLL_SPEED, MAX_SCROLL_SPEED, static_cast<float>(distance) / static_cast<float>(last));
    m_ScrollItemController->ScrollTo(speed, items[index == last ? index : target]->Name(), true, false);
}

// The soft currency counter's buy button scrolls within the store that is already open, down to
// the coin section's header.
void CustomStoreView::RegisterCounterCallback() {
    NavBar()->GetCounter(SoftCurrency::Id)->RegisterToBuyButtonCallback({this, [this] {
                                                                             ScrollToPack(SECTION_SOFT_CURRENCY, false);
                                                                         }});
}

// Losing focus took the callback off, so it has to be registered again here. The counters are
// refreshed too, as amounts may have changed in the meantime.
void CustomStoreView::OnFocusGain() {
    View::OnFocusGain();
    for (const eCurrencies currency : EnumValues<eCurrencies>()) NavBar()->GetCounter(currency)->RefreshCounter();
    RegisterCounterCallback();
}

// Clears the callbacks of every currency, so that a buy button pressed while another view has the
// focus does not scroll this one.
void CustomStoreView::OnFocusLost() {
    View::OnFocusLost();
    ClearCounterCallbacks();
}

// Undoes what opening set up on shared objects: the bar's state, the counter callbacks and the
// back button's action, which would otherwise still lead into a closed view. It clears the
// callbacks itself and does not count on a loss of focus having come first.
void CustomStoreView::OnViewClosed() {
    using namespace TavixStudios::Velkar::PlayerInsights;
    View::OnViewClosed();
    PlayerProfile::Instance()->TriggerUpsellMoment(eUpsellMoment::STORE_CLOSED);
    NavBar()->ResetToPreviousState();
    ClearCounterCallbacks();
    FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
}

void CustomStoreView::OnDestroy() {
    View::OnDestroy();
    // At shutdown the manager or its bar may already be gone, and then there are no counters left
    // to set.
    if (PersistentObjectManager::IsInstanceNull() || !NavBar()) return;
    for (const eCurrencies currency : EnumValues<eCurrencies>()) {
        const Ref<CurrencyCounter> counter = NavBar()->GetCounter(currency);
        // The counters are not this view's own, so their animation settings are put in a fixed
        // state for whichever screen shows them next.
        counter->SetAnimateSpending(false);
        counter->SetAnimateCounter(true);
    }
}
