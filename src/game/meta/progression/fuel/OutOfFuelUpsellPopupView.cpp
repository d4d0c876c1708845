#include "core/time/DelayCall.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/progression/fuel/FuelDataManager.h"
#include "game/meta/progression/offers/BaseUpsellPopupView.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "telemetry/game/Telemetry.h"
#include "telemetry/game/UserPropertyTracking.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar {

/// Offers a refill for gems to a player who has too little fuel for a run.
class OutOfFuelUpsellPopupView final : public BaseUpsellPopupView {
public:
    static constexpr float SUCCESS_CLOSE_DELAY = 1.0f;  // for the fuel to fly to its counter

    static void Describe(Fields<OutOfFuelUpsellPopupView>& fields);

    void OnViewLoaded(const Table& parameters) override;

private:
    void StartClosingSequence() override;
    void SpendHardCurrency();

    Ref<UIButton> m_BuyWithHardCurrencyButton;
    Ref<BoundedText> m_CostText;
    Ref<BoundedText> m_AmountText;
    // As shown, whatever the configuration says by the time of the tap.
    int m_Cost = 0;
    int m_Amount = 0;
    bool m_WasSuccess = false;
};

ENGINE_CLASS(OutOfFuelUpsellPopupView, BaseUpsellPopupView);

void OutOfFuelUpsellPopupView::Describe(Fields<OutOfFuelUpsellPopupView>& fields) {
    fields.Required("m_BuyWithHardCurrencyButton", &OutOfFuelUpsellPopupView::m_BuyWithHardCurrencyButton);
    fields.Required("m_CostText", &OutOfFuelUpsellPopupView::m_CostText);
    fields.Required("m_AmountText", &OutOfFuelUpsellPopupView::m_AmountText);
}

void OutOfFuelUpsellPopupView::OnViewLoaded(const Table& parameters) {
    BaseUpsellPopupView::OnViewLoaded(parameters);
    ShowOnlyCurrencyCounters(true);
    PlayerInsights::PlayerProfile::Instance()->CurrentPlayerProfile.OnAdPrompted(FlowManagerUtility::AD_OUT_OF_FUEL);

    const Configs::FuelConfig& rules = Configs::FuelDataManager::Instance()->FuelConfig()->ActiveConfig;
    m_Cost = rules.RefillHardCurrencyCost;
    m_Amount = rules.RefillAmountWithHardCurrency;
    m_CostText->UpdateText(std::to_string(m_Cost));
    m_AmountText->UpdateText(fmt::format("+{}", m_Amount));
    m_BuyWithHardCurrencyButton->ButtonFiredResponse.Add(this, &OutOfFuelUpsellPopupView::SpendHardCurrency);

    Telemetry::UpsellSeen("OutOfFuelPurchase");
    UserPropertyTracking::Instance()->UpsellSeen();
}

void OutOfFuelUpsellPopupView::SpendHardCurrency() {
    constexpr std::string_view kLocation = "SingleFuelPurchasePopupView";
    const auto offers = UpsellController::Instance();
    if (PlayerFunds::GetAmount<HardCurrency>() < m_Cost) return offers->ShowGemPacksUpsell(m_Cost);

    offers->SetPurchasedFuelWithHardCurrencyCount(offers->PurchasedFuelWithHardCurrencyCount() + 1);
    PlayerFunds::SpendCurrency<HardCurrency>(kLocation, m_Cost);
    PlayerFunds::GiveCurrency<Fuel>(kLocation, m_Amount);
    m_WasSuccess = true;
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::CLOSE, m_Parameters);
}

void OutOfFuelUpsellPopupView::StartClosingSequence() {
    m_BuyWithHardCurrencyButton->SetEnabled(false);
    if (!m_WasSuccess) return BaseUpsellPopupView::StartClosingSequence();
    DelayCall::BySeconds(SUCCESS_CLOSE_DELAY, {this, [this] { BaseUpsellPopupView::StartClosingSequence(); }});
}

}  // namespace TavixStudios::Velkar
