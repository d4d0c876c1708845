#pragma once

#include <string>

/// The short texts of amounts on counters, rewards and buttons: "12345", "123 k", "1 .23 m".
class CurrencyFormatter {
public:
    static constexpr int MAX_AMOUNT = 999'999'999;

    struct sCurrencyFormat {
        int ThousandDigitCountThreshold;  // amounts of up to this many digits are shown whole
        bool RemoveZeroDecimals;
    };
    static constexpr sCurrencyFormat DEFAULT_FORMATTING{5, false};
    static constexpr sCurrencyFormat STORE_FORMATTING{4, true};

    /// The amount is clamped to 0..MAX_AMOUNT.
    static std::string FormatAmount(int amount, const sCurrencyFormat& format = DEFAULT_FORMATTING);
    static std::string FormatAmountForStore(int amount) { return FormatAmount(amount, STORE_FORMATTING); }
    /// Empty for a number of digits that is shown whole, or that has no unit.
    static std::string GetUnit(int characterCount, const sCurrencyFormat& format);
};
