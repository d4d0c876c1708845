#pragma once

#include "engine/base/EnumNames.h"

enum class eCurrencies { SOFT_CURRENCY, HARD_CURRENCY, FUEL };
ENGINE_ENUM(eCurrencies, SOFT_CURRENCY, HARD_CURRENCY, FUEL);

// A marker type names a currency at compile time, as its Id does at run time.

/// Coins.
struct SoftCurrency {
    static constexpr eCurrencies Id = eCurrencies::SOFT_CURRENCY;
};

/// Gems.
struct HardCurrency {
    static constexpr eCurrencies Id = eCurrencies::HARD_CURRENCY;
    enum class eHardCurrencyPurchaseType { NONE, EVOLVE, UNLOCK };
};

struct Fuel {
    static constexpr eCurrencies Id = eCurrencies::FUEL;
};

/// The currency's name in save keys and telemetry events.
constexpr const char* CurrencyName(eCurrencies currency) {
    constexpr const char* kNames[] = {"SoftCurrency", "HardCurrency", "Fuel"};
    return kNames[static_cast<int>(currency)];
}
