/*
 * Shows the player a gem reward equal to the price of the hero the tutorial makes them buy, then
 * pays it out. Opening the view wires the collect button, the out-of-bound button and the back key
 * to one handler, and puts the amount into the reward counter. That handler reads the amount back
 * from the counter, pays it if the save has no record of it, and triggers the close action. The
 * closing sequence is held back for a moment, and destruction takes the handlers off again.
 */
#include "core/time/DelayCall.h"
#include "game/meta/economy/counters/ManualCurrencyUpdater.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroes/CharacterPurchasingDataManager.h"
#include "game/meta/progression/offers/BaseUpsellPopupView.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/telemetry/Telemetry.h"
#include "game/meta/telemetry/UserPropertyTracking.h"
#include "persistence/save/SaveManager.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;

namespace TavixStudios::Velkar {

/// Gives the gems for the tutorial's second hero, once, whichever way it is closed.
class FreeHardCurrencyPopup final : public BaseUpsellPopupView {
public:
    static constexpr float SUCCESS_CLOSE_DELAY = 1.0f;  // for the gems to fly to their counter

    static void Describe(Fields<FreeHardCurrencyPopup>& fields);

    void OnViewLoaded(const Table& parameters) override;

private:
    void OnViewOpened() override;
    void StartClosingSequence() override;
    void OnDestroy() override;
    void GiveHardCurrency();

    Ref<UIButton> m_CollectButton;
    Ref<UIButton> m_OutOfBoundButton;
    Ref<ManualCurrencyUpdater> m_RewardManualCurrencyUpdater;  // the reward, which its counter shows, and given
    int m_FreeHardCurrencyAmount = 0;
};

ENGINE_CLASS(FreeHardCurrencyPopup, BaseUpsellPopupView);

void FreeHardCurrencyPopup::Describe(Fields<FreeHardCurrencyPopup>& fields) {
    fields.Required("m_CollectButton", &FreeHardCurrencyPopup::m_CollectButton);
    fields.Required("m_OutOfBoundButton", &FreeHardCurrencyPopup::m_OutOfBoundButton);
    fields.Required("m_RewardManualCurrencyUpdater", &FreeHardCurrencyPopup::m_RewardManualCurrencyUpdater);
}

void FreeHardCurrencyPopup::OnViewLoaded(const Table& parameters) {
    BaseUpsellPopupView::OnViewLoaded(parameters);
    ShowOnlyCurrencyCounters(true);
    m_CollectButton->GetGameObject()->SetActive(true);

    Telemetry::UpsellSeen("FreeHardCurrency");
    UserPropertyTracking::Instance()->UpsellSeen();
}

void FreeHardCurrencyPopup::OnViewOpened() {
    BaseUpsellPopupView::OnViewOpened();
    // Add, Remove and the comparison in OnDestroy match this action by its object and method, so
    // the same pair has to be built there.
    const Action<> collect{this, &FreeHardCurrencyPopup::GiveHardCurrency};
    m_CollectButton->ButtonFiredResponse.Add(collect);
    m_OutOfBoundButton->ButtonFiredResponse.Add(collect);
    // The back key has one slot that is overwritten, unlike the buttons' lists of handlers, so
    // OnDestroy checks who holds it before clearing it.
    FlowManager::Instance()->SetOnBackButtonPressed(collect);

    const eCars hero = FTUX::FTUXManager::Instance()->ForcedPurchaseCharacter();
    // The reward follows the hero's price: if the hero costs 300, the counter is set to 300 and
    // 300 is paid.
    m_FreeHardCurrencyAmount = CharacterPurchasingDataManager::Instance()->GetPurchasingPriceForCharacter(hero).Amount;
    m_RewardManualCurrencyUpdater->SetAmount(HardCurrency::Id, m_FreeHardCurrencyAmount);
}

void FreeHardCurrencyPopup::GiveHardCurrency() {
    // Stops a second tap while the popup closes. The back key can still get here, and then the
    // saved flag below prevents another payment.
    m_CollectButton->SetEnabled(false);
    m_OutOfBoundButton->SetEnabled(false);
    const auto saves = SaveManager::Instance();
    if (!saves->FTUXhasReceivedSecondCharCurrency()) {
        PlayerFunds::GiveCurrency<HardCurrency>("FreeHardCurrencyPopup",
                                                m_RewardManualCurrencyUpdater->GetAmount(HardCurrency::Id));
        saves->SetFTUXhasReceivedSecondCharCurrency(true);
        // Saving comes after both the payment and the flag, so that one save follows the two
        // changes.
        saves->Save();
    }
    // Runs even when nothing was paid, so a popup opened after the reward was received can still
    // be left.
    FlowManager::Instance()->TriggerAction(FlowManager::FLOW_ACTION_CLOSE, m_Parameters);
}

void FreeHardCurrencyPopup::StartClosingSequence() {
    m_CollectButton->SetEnabled(false);
    m_OutOfBoundButton->SetEnabled(false);
    // The base class's closing starts only after the delay. Until then the view stays up with its
    // buttons disabled.
    DelayCall::BySeconds(SUCCESS_CLOSE_DELAY, {this, [this] { BaseUpsellPopupView::StartClosingSequence(); }});
}

void FreeHardCurrencyPopup::OnDestroy() {
    BaseUpsellPopupView::OnDestroy();
    const Action<> collect{this, &FreeHardCurrencyPopup::GiveHardCurrency};
    if (m_CollectButton) m_CollectButton->ButtonFiredResponse.Remove(collect);
    if (m_OutOfBoundButton) m_OutOfBoundButton->ButtonFiredResponse.Remove(collect);
    // Only its own: the screen beneath may have taken the back key by now.
    if (!FlowManager::IsInstanceNull() && FlowManager::Instance()->OnBackButtonPressed() == collect) {
        FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
    }
}

}  // namespace TavixStudios::Velkar
