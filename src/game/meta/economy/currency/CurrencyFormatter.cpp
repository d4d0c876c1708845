/*
 * Shortens an amount to its leading digits and a unit chosen by the number of digits. FormatAmount
 * clamps, decides whether to shorten and finds where the decimals start; GetFormating cuts the
 * text and asks GetUnit for the suffix. Digits are cut off, not rounded.
 */
#include "game/meta/economy/currency/CurrencyFormatter.h"

#include <algorithm>

#include <fmt/format.h>

std::string CurrencyFormatter::FormatAmount(int amount, const sCurrencyFormat& format) {
    const int value = std::clamp(amount, 0, format.MaxAmount);
    const std::string digits = std::to_string(value);
    const int count = static_cast<int>(digits.size());
    if (count <= format.ThousandDigitCountThreshold) return digits;  // the whole-number format, ungrouped

    // The number of digits before the point: 1234567 has 7 digits, 7 % 3 = 1, and the result is "1
    // .23 m". A remainder of 0, as for 123456, means that all three digits shown are whole: "123
    // k".
    const int lead = count % format.NumberOfDigit;
    if (lead == 0) return GetFormating(value, format.NumberOfDigit, false, format);

    const std::string decimals = digits.substr(lead, format.NumberOfDigit - lead);
    // Only the decimals that would be shown count: in the store format 12045 has the single
    // decimal 0 and becomes "12 k".
    const bool areZero = decimals.find_first_not_of('0') == std::string::npos;
    return GetFormating(value, lead, format.RemoveZeroDecimals && areZero, format);
}

std::string CurrencyFormatter::GetFormating(int value, int commaPosition, bool removeDecimals,
                                            const sCurrencyFormat& format) {
    std::string digits = std::to_string(value);
    // Taken before the cut below, since the unit depends on the full digit count.
    const std::string unit = GetUnit(static_cast<int>(digits.size()), format);
    if (std::ssize(digits) > format.NumberOfDigit) digits.resize(format.NumberOfDigit);
    if (removeDecimals) {
        digits.resize(std::min<size_t>(commaPosition, digits.size()));
    } else if (commaPosition < std::ssize(digits)) {
        digits.insert(commaPosition, " .");
    }
    return fmt::format(fmt::runtime(format.SymbolFormating), digits, unit);
}

std::string CurrencyFormatter::GetUnit(int characterCount, const sCurrencyFormat& format) {
    if (characterCount <= format.ThousandDigitCountThreshold) return {};
    if (characterCount <= format.ThousandDigitUnitThreshold) return "k";
    if (characterCount <= format.MillionDigitThreshold) return "m";
    if (characterCount <= format.BillionDigitThreshold) return "b";
    if (characterCount <= format.TrillionDigitThreshold) return "t";
    return {};
}
