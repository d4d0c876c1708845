/*
 * Runs each amount through the counter's format and the store's, which part ways at five digits
 * and at a whole million.
 */
#include "game/meta/economy/currency/CurrencyFormatter.h"

#include <gtest/gtest.h>

TEST(CurrencyFormatterTest, LongAmountsAreCutToThreeDigitsAndAUnit) {
    const struct {
        int amount;
        const char* onCounter;
        const char* inStore;
    } cases[] = {
        {-5, "0", "0"},
        {1234, "1234", "1234"},
        {10000, "10000", "10 k"},
        {12345, "12345", "12 .3 k"},
        {123456, "123 k", "123 k"},
        {1000000, "1 .00 m", "1 m"},
        {1500000, "1 .50 m", "1 .50 m"},
        {2000000000, "999 m", "999 m"},
    };
    // A negative amount reads 0, and 2000000000, near the top of a 32-bit int, stays at 999 m.
    for (const auto& [amount, onCounter, inStore] : cases) {
        EXPECT_EQ(CurrencyFormatter::FormatAmount(amount), onCounter);
        EXPECT_EQ(CurrencyFormatter::FormatAmountForStore(amount), inStore);
    }
}
