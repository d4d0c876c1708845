#include "game/meta/economy/currency/CurrencyFormatter.h"

#include <algorithm>
#include <utility>

std::string CurrencyFormatter::FormatAmount(int amount, const sCurrencyFormat& format) {
    constexpr size_t NUMBER_OF_DIGITS = 3;
    const std::string digits = std::to_string(std::clamp(amount, 0, MAX_AMOUNT));
    const int count = static_cast<int>(digits.size());
    if (count <= format.ThousandDigitCountThreshold) return digits;

    const size_t lead = (digits.size() - 1) % NUMBER_OF_DIGITS + 1;
    const std::string decimals = digits.substr(lead, NUMBER_OF_DIGITS - lead);
    const bool areZero = decimals.find_first_not_of('0') == std::string::npos;
    const bool showsDecimals = !decimals.empty() && !(format.RemoveZeroDecimals && areZero);
    return digits.substr(0, lead) + (showsDecimals ? " ." + decimals : "") + " " + GetUnit(count, format);
}

std::string CurrencyFormatter::GetUnit(int characterCount, const sCurrencyFormat& format) {
    constexpr std::pair<int, const char*> UNITS_UP_TO_DIGITS[] = {{6, "k"}, {9, "m"}, {12, "b"}, {15, "t"}};
    if (characterCount <= format.ThousandDigitCountThreshold) return {};
    for (const auto& [mostDigits, unit] : UNITS_UP_TO_DIGITS) {
        if (characterCount <= mostDigits) return unit;
    }
    return {};
}
