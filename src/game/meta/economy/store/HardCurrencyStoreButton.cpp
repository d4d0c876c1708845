/*
 * Sells one configured pack of coins for gems and plays the purchase out on the navigation bar's
 * two counters. The pack is looked up once by object name, at the first question for price or
 * contents, which may come from sorting before Awake. Awake fills the labels and subscribes
 * Purchase, which moves the balances at once, puts the counters back to the old amounts and starts
 * a timed coroutine. EndBuyAnimation, reached from that coroutine or from OnDestroy, enables the
 * row's buttons again and brings the counters level with the balances.
 */
#include "game/meta/economy/store/HardCurrencyStoreButton.h"

#include "core/pausing/StoppableCoroutine.h"
#include "engine/base/Format.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextRenderer.h"
#include "game/meta/economy/counters/CurrencyCounter.h"
#include "game/meta/economy/currency/CurrencyFormatter.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/store/CustomStoreView.h"
#include "game/meta/economy/store/StackingScrollDataItem.h"
#include "game/meta/economy/store/StoreConfigDataManager.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "media/audio/AudioManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;
using namespace TavixStudios::VirtualCurrencies;

ENGINE_CLASS(HardCurrencyStoreButton, Component);

namespace {

constexpr float kBuyAnimationSeconds = 1.2f;

}  // namespace

void HardCurrencyStoreButton::Describe(Fields<HardCurrencyStoreButton>& fields) {
    fields.Optional("m_StoreView", &HardCurrencyStoreButton::m_StoreView);
    fields.Optional("m_InsufficientFundsSFX", &HardCurrencyStoreButton::m_InsufficientFundsSFX);
    fields.Optional("m_Title", &HardCurrencyStoreButton::m_Title);
    fields.Required("m_BuyButton", &HardCurrencyStoreButton::m_BuyButton);
    fields.Required("m_PriceText", &HardCurrencyStoreButton::m_PriceText);
    fields.Optional("m_FuelCounterParent", &HardCurrencyStoreButton::m_FuelCounterParent);
    fields.Optional("m_SoftCurrencyCounterParent", &HardCurrencyStoreButton::m_SoftCurrencyCounterParent);
    fields.Optional("m_HardCurrencyCounterParent", &HardCurrencyStoreButton::m_HardCurrencyCounterParent);
    fields.Optional("m_FuelCounter", &HardCurrencyStoreButton::m_FuelCounter);
    fields.Optional("m_SoftCurrencyCounter", &HardCurrencyStoreButton::m_SoftCurrencyCounter);
    fields.Optional("m_HardCurrencyCounter", &HardCurrencyStoreButton::m_HardCurrencyCounter);
}

void HardCurrencyStoreButton::TakePack() const {
    // The flag is set before the search, so a failed search is remembered too: the price then
    // stays 0 and the contents empty. Both values are copied out of the pack, so a later load of
    // the configuration does not change them.
    if (std::exchange(m_HasTakenPack, true)) return;
    const std::vector<CurrencyPack>& packs =
        StoreConfigDataManager::Instance()->CurrencyPackConfig()->ActiveConfig.Packs;
    // The first pack whose Key equals the object's name wins, so renaming the object cuts it off
    // from its pack.
    const auto pack = std::ranges::find(packs, Name(), &CurrencyPack::Key);
    m_HasPack = pack != packs.end();
    if (!m_HasPack) return;
    m_HardCurrencyPrice = pack->HardCurrencyCost;
    const auto coins = std::make_shared<Funds<SoftCurrency>>();
    // Funds take a float, which keeps whole numbers exact up to 16,777,216; up to there the casts
    // back to int give the configured amount.
    coins->SetAmount(static_cast<float>(pack->SoftCurrencyAmount));
    m_ProductValue = FundsCollection({coins});
}

int HardCurrencyStoreButton::HardCurrencyPrice() const {
    TakePack();
    return m_HardCurrencyPrice;
}

const FundsCollection& HardCurrencyStoreButton::ProductValue() const {
    TakePack();
    return m_ProductValue;
}

void HardCurrencyStoreButton::Awake() {
    if (!m_StoreView) m_StoreView = GetComponentInParent<CustomStoreView>(Search::IncludeInactive);
    if (const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI()) {
        m_NavBarSoftCurrencyCounter = navBar->GetCounter(SoftCurrency::Id);
        m_NavBarHardCurrencyCounter = navBar->GetCounter(HardCurrency::Id);
    }
    TakePack();
    // Without a pack the object is switched off before Purchase is subscribed, so nothing can be
    // bought for the default price of 0.
    if (!m_HasPack) {
        Log::Warning("The store has no pack named {}.", Name());
        return GetGameObject()->SetActive(false);
    }
    const FundsCollection& contents = ProductValue();
    m_PriceText->SetText(CurrencyFormatter::FormatAmount(HardCurrencyPrice()));
    m_BuyButton->ButtonFiredResponse.Add(this, &HardCurrencyStoreButton::Purchase);
    // Without a localization service the title stays as authored.
    const auto localization = Tavix::Localization::Services::ILocalizationService::Find();
    if (localization && m_Title) {
        m_Title->UpdateText(Format(localization->GetText(COIN_PACK_NAME, COIN_PACK_NAME),
                                   static_cast<int>(contents.GetAmount<SoftCurrency>())));
    }

    // An amount above zero fills the text, otherwise the whole parent is hidden. A pack of 500
    // coins writes the coin text; TakePack puts in no fuel or gems, so those two parents go.
    const auto show = [](Ref<Transform> parent, Ref<TextRenderer> text, float amount) {
        if (amount > 0) {
            if (text) text->SetText(CurrencyFormatter::FormatAmountForStore(static_cast<int>(amount)));
        } else if (parent) {
            parent->GetGameObject()->SetActive(false);
        }
    };
    show(m_FuelCounterParent, m_FuelCounter, contents.GetAmount<Fuel>());
    show(m_SoftCurrencyCounterParent, m_SoftCurrencyCounter, contents.GetAmount<SoftCurrency>());
    show(m_HardCurrencyCounterParent, m_HardCurrencyCounter, contents.GetAmount<HardCurrency>());

    // The offers side by side in this one's row, this one among them. The list shows a row's offers in one of its
    // containers, away from the row itself.
    for (const Ref<StackingScrollDataItem>& row : FindObjectsOfType<StackingScrollDataItem>(Search::IncludeInactive)) {
        std::vector<Ref<HardCurrencyStoreButton>> offers = StackingScrollDataItem::OffersOf(row);
        if (std::ranges::find(offers, Ref<HardCurrencyStoreButton>(this)) == offers.end()) continue;
        m_OtherHardCurrencyStoreButtons = std::move(offers);
        break;
    }
}

void HardCurrencyStoreButton::OnDestroy() {
    if (m_IsAnimating) return EndBuyAnimation();
    ResetCounterAnimations();
}

// With 50 gems, 100 coins and a pack of 500 coins for 20 gems, the balances become 30 and 600 at
// once while the counters are forced back to 50 and 100. The animation is then given -20 and 500,
// and its end forces the counters to 30 and 600.
void HardCurrencyStoreButton::Purchase() {
    const int price = HardCurrencyPrice();
    const int packCoins = static_cast<int>(ProductValue().GetAmount<SoftCurrency>());
    const int gems = PlayerFunds::GetAmount<HardCurrency>();
    // A balance equal to the price is enough.
    if (gems < price) {
        if (m_StoreView && m_InsufficientFundsSFX) AudioManager::Instance()->PlaySFX(m_InsufficientFundsSFX);
        return;
    }

    // The balances change at once. Only the counters lag, to count with the flying coins.
    for (const Ref<CurrencyCounter>& counter : {m_NavBarSoftCurrencyCounter, m_NavBarHardCurrencyCounter})
        counter->SetAnimateCounter(false);
    // Both old balances have to be read before the spend and the gift, as the counters are put
    // back to them below.
    const int coins = PlayerFunds::GetAmount<SoftCurrency>();
    PlayerFunds::SpendCurrency<HardCurrency>(Name(), price, 1);
    PlayerFunds::GiveCurrency<SoftCurrency>(Name(), packCoins);
    m_NavBarHardCurrencyCounter->ForceAmount(gems);
    m_NavBarSoftCurrencyCounter->ForceAmount(coins);

    m_IsAnimating = true;
    // Once Awake has found the row, the list holds this button too, which blocks a second purchase
    // until the animation ends.
    for (const Ref<HardCurrencyStoreButton>& button : m_OtherHardCurrencyStoreButtons)
        button->CoinPurchaseAnimationStarted();
    MonoBehaviourExtensions::StartStoppableCoroutine(this, BuyAnimation());
}

/// The gems fly from the counter to the button, the coins from the button to the counter.
Routine HardCurrencyStoreButton::BuyAnimation() {
    const Vector3 from = m_BuyButton->GetTransform()->Position();
    m_NavBarSoftCurrencyCounter->SetAnimationPosition(from);
    // Spending is animated for the purchase only; ResetCounterAnimations turns it off again.
    m_NavBarHardCurrencyCounter->SetAnimateSpending(true);
    m_NavBarHardCurrencyCounter->SetAnimationPosition(from);
    m_NavBarHardCurrencyCounter->AnimateTo(-HardCurrencyPrice(), true, false);
    m_NavBarSoftCurrencyCounter->AnimateTo(static_cast<int>(ProductValue().GetAmount<SoftCurrency>()), true, true);
    co_await WaitForSeconds(kBuyAnimationSeconds);
    EndBuyAnimation();
}

void HardCurrencyStoreButton::EndBuyAnimation() {
    // Cleared first, so that a later OnDestroy only resets the counters and leaves alone the
    // buttons that a sibling's purchase may have disabled.
    m_IsAnimating = false;
    for (const Ref<HardCurrencyStoreButton>& button : m_OtherHardCurrencyStoreButtons) {
        if (button) button->CoinPurchaseAnimationEnded();
    }
    ResetCounterAnimations();
}

void HardCurrencyStoreButton::ResetCounterAnimations() {
    // OnDestroy also comes here, and at shutdown the manager may be gone before this button.
    if (PersistentObjectManager::IsInstanceNull()) return;
    const Ref<CurrencyCounter> gems = m_NavBarHardCurrencyCounter;
    const Ref<CurrencyCounter> coins = m_NavBarSoftCurrencyCounter;
    if (!gems || !coins) return;
    // The amounts are forced while the counters' own animation is still off, so they jump to the
    // balances instead of counting a second time.
    gems->ForceAmount(PlayerFunds::GetAmount<HardCurrency>());
    gems->SetAnimateCounter(true);
    gems->SetAnimateSpending(false);
    coins->ForceAmount(PlayerFunds::GetAmount<SoftCurrency>());
    coins->SetAnimateCounter(true);
}

void HardCurrencyStoreButton::CoinPurchaseAnimationStarted() {
    m_BuyButton->CancelButton();
    m_BuyButton->SetEnabled(false);
}

void HardCurrencyStoreButton::CoinPurchaseAnimationEnded() {
    if (m_BuyButton) m_BuyButton->SetEnabled(true);
}
