#pragma once

#include <string>

/// The short texts of amounts on counters, rewards and buttons: "12345", "123 k", "1 .23 m".
class CurrencyFormatter {
public:
    static constexpr int MAX_AMOUNT = 999'999'999;
    static constexpr int THRESHOLD_THOUSANDS_DIGIT_COUNT = 5;
    static constexpr int STORE_THRESHOLD_THOUSANDS_DIGIT_COUNT = 4;
    static constexpr int THRESHOLD_MILLION_DIGIT_COUNT = 9;
    static constexpr int THRESHOLD_BILLION_DIGIT_COUNT = 12;
    static constexpr int THRESHOLD_TRILLION_DIGIT_COUNT = 15;
    static constexpr const char* THOUSANDS_FORMATING = "####0";  // plain digits, without grouping
    static constexpr const char* SYMBOL_FORMATING = "{0} {1}";   // the digits, then the unit
    static constexpr int NUMBER_OF_DIGITS = 3;

    struct sCurrencyFormat {
        int MaxAmount;
        int ThousandDigitCountThreshold;  // amounts of up to this many digits are shown whole
        int ThousandDigitUnitThreshold;   // the most digits that "k" is used for
        int MillionDigitThreshold;
        int BillionDigitThreshold;
        int TrillionDigitThreshold;
        const char* ThousandFormating;
        const char* SymbolFormating;
        int NumberOfDigit;  // of the shortened form
        bool RemoveZeroDecimals;
    };
    static constexpr sCurrencyFormat DEFAULT_FORMATTING{MAX_AMOUNT,
                                                        THRESHOLD_THOUSANDS_DIGIT_COUNT,
                                                        6,
                                                        THRESHOLD_MILLION_DIGIT_COUNT,
                                                        THRESHOLD_BILLION_DIGIT_COUNT,
                                                        THRESHOLD_TRILLION_DIGIT_COUNT,
                                                        THOUSANDS_FORMATING,
                                                        SYMBOL_FORMATING,
                                                        NUMBER_OF_DIGITS,
                                                        false};
    static constexpr sCurrencyFormat STORE_FORMATTING{MAX_AMOUNT,
                                                      STORE_THRESHOLD_THOUSANDS_DIGIT_COUNT,
                                                      6,
                                                      THRESHOLD_MILLION_DIGIT_COUNT,
                                                      THRESHOLD_BILLION_DIGIT_COUNT,
                                                      THRESHOLD_TRILLION_DIGIT_COUNT,
                                                      THOUSANDS_FORMATING,
                                                      SYMBOL_FORMATING,
                                                      NUMBER_OF_DIGITS,
                                                      true};

    /// The amount is clamped to 0..MaxAmount.
    static std::string FormatAmount(int amount, const sCurrencyFormat& format = DEFAULT_FORMATTING);
    static std::string FormatAmountForStore(int amount) { return FormatAmount(amount, STORE_FORMATTING); }
    /// Empty for a number of digits that is shown whole, or that has no unit.
    static std::string GetUnit(int characterCount, const sCurrencyFormat& format);

private:
    static std::string GetFormating(int value, int commaPosition, bool removeDecimals, const sCurrencyFormat& format);
};
