#pragma once

#include <array>

#include "engine/base/Event.h"
#include "game/meta/economy/counters/CurrencyUpdater.h"

/// Amounts that a screen sets by hand, such as what a run has collected. Any change reaches every subscriber.
class ManualCurrencyUpdater final : public CurrencyUpdater {
public:
    int GetAmount(eCurrencies currency) const override;
    void SetAmount(eCurrencies currency, int newValue) override;
    void AddValueChanged(eCurrencies currency,
                         const TavixStudios::VirtualCurrencies::IFunds::ChangedCallback& changedCallback) override;
    void RemoveValueChanged(eCurrencies currency,
                            const TavixStudios::VirtualCurrencies::IFunds::ChangedCallback& changedCallback) override;
    void GiveCurrency(eCurrencies currency, std::string_view location, int amount) override;
    void SpendCurrency(eCurrencies currency, std::string_view productID, int amount, int quantity) override;

    /// Tells the subscribers of no balance in particular.
    void TriggerValueChanged() { m_ValueChanged(nullptr); }

private:
    std::array<int, 3> m_Currencies{};
    Engine::Event<TavixStudios::VirtualCurrencies::IFunds*> m_ValueChanged;
};
