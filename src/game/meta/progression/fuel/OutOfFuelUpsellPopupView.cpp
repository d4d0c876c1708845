/*
 * Runs a popup that sells fuel or gives it for an advertisement. Awake fixes the gem price, and
 * OnViewLoaded decides once between the two offers and sets the amount, the texts and the visible
 * button to match. A tap leads either to SpendHardCurrency, or to WatchAdPressed and later
 * OnAdRewardResult. Both successes give the amount held by the reward updater, set m_WasSuccess
 * and trigger the close action, and StartClosingSequence waits a little after a success.
 */
#include "core/time/DelayCall.h"
#include "game/meta/economy/counters/ManualCurrencyUpdater.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroselect/CharacterSelectView.h"
#include "game/meta/progression/fuel/FuelDataManager.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/offers/BaseUpsellPopupView.h"
#include "game/meta/progression/offers/RewardedAdRequest.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/telemetry/Telemetry.h"
#include "game/meta/telemetry/UserPropertyTracking.h"
#include "media/audio/AudioManager.h"
#include "presentation/effects/text/TextOutline.h"
#include "services/advertising/front/AdvertisementCallbacks.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/module/AdvertisementUtilities.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/localized/LocalizedText.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar {

/// Offers a refill to a player who has too little fuel for a run: for gems, or for an advertisement where one can come.
class OutOfFuelUpsellPopupView final : public BaseUpsellPopupView {
public:
    static constexpr float SUCCESS_CLOSE_DELAY = 1.0f;  // for the fuel to fly to its counter

    static void Describe(Fields<OutOfFuelUpsellPopupView>& fields);

    void OnViewLoaded(const Table& parameters) override;

private:
    using RewardResult = Tavix::Advertisements::AdRewardInfo::eRewardResult;

    void Awake() override;
    void OnViewOpened() override;
    void StartClosingSequence() override;
    void OnDestroy() override;
    void SpendHardCurrency();
    bool IsAdvertisementOffered() const;
    void WatchAdPressed();
    void OnAdRewardResult(RewardResult result, const Tavix::Advertisements::AdRewardInfo& info);

    // OnViewLoaded shows just one of these two buttons, though both are wired to their handlers.
    Ref<UIButton> m_BuyWithHardCurrencyButton;
    Ref<UIButton> m_AdButton;
    Ref<GameObject> m_FuelPile;
    Ref<TextOutline> m_TextOutline;
    Ref<LocalizedText> m_Title1Text;
    Ref<LocalizedText> m_Title2Text;
    Ref<GameObject> m_Title2Layout;
    // Handed to RequestRewardedAd, and released when a result comes or the popup is destroyed.
    std::unique_ptr<Common::AdvertisementCallbacks> m_AdCallbacks;
    Ref<BoundedText> m_CostText;
    Ref<BoundedText> m_AmountText;
    // The fuel shown and later given, whatever the configuration says by the time of the tap.
    Ref<ManualCurrencyUpdater> m_RewardManualCurrencyUpdater;
    int m_Cost = 0;  // as shown, so that a configuration arriving meanwhile does not change what is charged
    // Set before the close action is triggered, since StartClosingSequence chooses its delay by
    // it.
    bool m_WasSuccess = false;
};

ENGINE_CLASS(OutOfFuelUpsellPopupView, BaseUpsellPopupView);

void OutOfFuelUpsellPopupView::Describe(Fields<OutOfFuelUpsellPopupView>& fields) {
    fields.Required("m_BuyWithHardCurrencyButton", &OutOfFuelUpsellPopupView::m_BuyWithHardCurrencyButton);
    fields.Required("m_CostText", &OutOfFuelUpsellPopupView::m_CostText);
    fields.Required("m_AmountText", &OutOfFuelUpsellPopupView::m_AmountText);
    fields.Required("m_RewardManualCurrencyUpdater", &OutOfFuelUpsellPopupView::m_RewardManualCurrencyUpdater);
    fields.Required("m_AdButton", &OutOfFuelUpsellPopupView::m_AdButton);
    fields.Required("m_FuelPile", &OutOfFuelUpsellPopupView::m_FuelPile);
    // The one optional part, so OnViewLoaded tests it before use; the required ones are used there
    // without a test.
    fields.Optional("m_TextOutline", &OutOfFuelUpsellPopupView::m_TextOutline);
    fields.Required("m_Title1Text", &OutOfFuelUpsellPopupView::m_Title1Text);
    fields.Required("m_Title2Text", &OutOfFuelUpsellPopupView::m_Title2Text);
    fields.Required("m_Title2Layout", &OutOfFuelUpsellPopupView::m_Title2Layout);
}

void OutOfFuelUpsellPopupView::Awake() {
    BaseUpsellPopupView::Awake();
    m_Cost = Configs::FuelDataManager::Instance()->FuelConfig()->ActiveConfig.RefillHardCurrencyCost;
    m_CostText->UpdateText(std::to_string(m_Cost));
}

void OutOfFuelUpsellPopupView::OnViewOpened() {
    BaseUpsellPopupView::OnViewOpened();
    // Handlers added here are removed in OnDestroy, so the two places must be changed together.
    m_BuyWithHardCurrencyButton->ButtonFiredResponse.Add(this, &OutOfFuelUpsellPopupView::SpendHardCurrency);
    m_AdButton->ButtonFiredResponse.Add(this, &OutOfFuelUpsellPopupView::WatchAdPressed);
}

void OutOfFuelUpsellPopupView::OnViewLoaded(const Table& parameters) {
    BaseUpsellPopupView::OnViewLoaded(parameters);
    ShowOnlyCurrencyCounters(true);
    PlayerInsights::PlayerProfile::Instance()->CurrentPlayerProfile.OnAdPrompted(FlowManagerUtility::AD_OUT_OF_FUEL);
    if (m_TextOutline) m_TextOutline->SetRenderOnUpdate(true);

    const Configs::FuelConfig& rules = Configs::FuelDataManager::Instance()->FuelConfig()->ActiveConfig;
    // Asked once and kept, because the answer can change with time, while the amount, the texts
    // and the buttons must all belong to the same offer.
    const bool isAdvertisement = IsAdvertisementOffered();
    const int amount = isAdvertisement ? rules.RefillAmountWithAd : rules.RefillAmountWithHardCurrency;
    // The updater carries the amount to both payment paths. If the rules give 1 for an
    // advertisement and 5 for gems, the advertisement offer stores 1 and shows "+1".
    m_RewardManualCurrencyUpdater->SetAmount(Fuel::Id, amount);
    m_AmountText->UpdateText(fmt::format("+{}", amount));
    m_BuyWithHardCurrencyButton->GetGameObject()->SetActive(!isAdvertisement);
    m_FuelPile->SetActive(!isAdvertisement);
    m_AdButton->GetGameObject()->SetActive(isAdvertisement);
    // The gem offer asks its question on the ribbon; the advertisement's needs a line of its own.
    m_Title2Layout->SetActive(isAdvertisement);
    m_Title1Text->SetKey(isAdvertisement ? "AD_FUEL_EMPTY" : "UPSELL_FUEL_REFUELFULL");
    // The line is hidden for the gem offer, so its key is left alone there.
    if (isAdvertisement) m_Title2Text->SetKey("AD_FUEL_WATCHAD_GET");

    Telemetry::UpsellSeen(isAdvertisement ? "OutOfFuelAd" : "OutOfFuelPurchase");
    UserPropertyTracking::Instance()->UpsellSeen();
}

bool OutOfFuelUpsellPopupView::IsAdvertisementOffered() const {
    // All three must hold, and a later one is asked only if those before it do. A wait of exactly
    // zero counts as over.
    return FTUX::FTUXManager::Instance()->CanShowAds() &&
           Tavix::Advertisements::AdvertisementUtilities::CanShowAd(std::string(FlowManagerUtility::AD_OUT_OF_FUEL)) &&
           UpsellController::Instance()->TimeLeftUntilNextEmptyFuelAd() <= TimeSpan::Zero;
}

void OutOfFuelUpsellPopupView::WatchAdPressed() {
    RequestRewardedAd(this, FlowManagerUtility::AD_OUT_OF_FUEL, m_AdCallbacks,
                      {this, &OutOfFuelUpsellPopupView::OnAdRewardResult});
}

void OutOfFuelUpsellPopupView::OnAdRewardResult(RewardResult result, const Tavix::Advertisements::AdRewardInfo&) {
    m_AdCallbacks.reset();
    // A failure is reported and this handler leaves the popup open, with nothing paid and no
    // status stored, so a later success can still pay.
    if (result == RewardResult::REWARD_FAILED) {
        CharacterSelectView::ReportAdFailure();
        return;
    }
    // Paid once, however many reports come.
    if (result != RewardResult::REWARD_SUCCESS || m_Parameters.Contains("RewardStatus")) return;
    UpsellController::Instance()->SetLastFuelAdWatched(DateTime::Now());
    PlayerFunds::GiveCurrency<Fuel>("SingleFuelPurchasePopupView", m_RewardManualCurrencyUpdater->GetAmount(Fuel::Id));
    MissionsUtilities::WatchedRewardedAd();
    // This entry is what the check above looks for, so it has to be written along with the
    // payment. It also travels with the close action.
    m_Parameters.Set("RewardStatus", RewardResult::REWARD_SUCCESS);
    m_WasSuccess = true;
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::CLOSE, m_Parameters);
}

void OutOfFuelUpsellPopupView::OnDestroy() {
    // A reference may already be empty at teardown. A button that is still there must lose its
    // handler, or it could call into a destroyed popup.
    if (m_BuyWithHardCurrencyButton)
        m_BuyWithHardCurrencyButton->ButtonFiredResponse.Remove(this, &OutOfFuelUpsellPopupView::SpendHardCurrency);
    if (m_AdButton) m_AdButton->ButtonFiredResponse.Remove(this, &OutOfFuelUpsellPopupView::WatchAdPressed);
    m_AdCallbacks.reset();
    BaseUpsellPopupView::OnDestroy();
}

void OutOfFuelUpsellPopupView::SpendHardCurrency() {
    constexpr std::string_view kLocation = "SingleFuelPurchasePopupView";
    const auto offers = UpsellController::Instance();
    // With too few gems nothing is charged, and the gem packs are offered with the full price, not
    // the shortfall: at a price of 20 and a balance of 15, 20 is passed. A balance equal to the
    // price is enough.
    if (PlayerFunds::GetAmount<HardCurrency>() < m_Cost) return offers->ShowGemPacksUpsell(m_Cost);

    offers->SetPurchasedFuelWithHardCurrencyCount(offers->PurchasedFuelWithHardCurrencyCount() + 1);
    PlayerFunds::SpendCurrency<HardCurrency>(kLocation, m_Cost);
    PlayerFunds::GiveCurrency<Fuel>(kLocation, m_RewardManualCurrencyUpdater->GetAmount(Fuel::Id));
    m_WasSuccess = true;
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::CLOSE, m_Parameters);
}

void OutOfFuelUpsellPopupView::StartClosingSequence() {
    // Both buttons go dead first, because after a success the popup stays up for the delay, and a
    // further tap on the gem button would charge again.
    m_BuyWithHardCurrencyButton->SetEnabled(false);
    m_AdButton->SetEnabled(false);
    // Without a success no fuel is on its way to the counter, so the base sequence starts at once.
    if (!m_WasSuccess) return BaseUpsellPopupView::StartClosingSequence();
    DelayCall::BySeconds(SUCCESS_CLOSE_DELAY, {this, [this] { BaseUpsellPopupView::StartClosingSequence(); }});
}

}  // namespace TavixStudios::Velkar
