// The keys an amount cell takes and how it is tidied.

#include "ui/forms/amount_text.h"

#include <gtest/gtest.h>

namespace {

using platform::LocaleInfo;
using ui::DecimalGuard;

// A locale with a comma decimal separator and a two-letter currency symbol. It is used to check
// the first key of a multi-character symbol.
LocaleInfo swedish() {
    LocaleInfo l;
    l.decimalSeparator = ",";
    l.thousandsSeparator = "\xC2\xA0";  // no-break space
    l.currencySymbol = "kr";
    l.currencyFormat = 3;
    return l;
}

// Copies the Swedish settings, then changes only the thousands separator and the currency symbol.
LocaleInfo polish() {
    LocaleInfo l = swedish();
    l.thousandsSeparator = "\xE2\x80\xAF";  // narrow no-break space
    l.currencySymbol = "z\xC5\x82";         // "zł"
    return l;
}

TEST(AmountText, KeysOfAnAmountCell) {
    struct Case {
        const char* key;
        const char* cell;
        bool currency;
        DecimalGuard guard;
        bool allowed;
    };
    const LocaleInfo us = LocaleInfo::englishUS();
    for (const Case& c : {
             // Each case gives a key, the text already in the cell, whether a currency symbol is
             // allowed, the decimal guard, and the expected answer. With SameSeparator, "." is
             // refused only once the cell already holds "." ("1.5"). With AnySeparator, it is also
             // refused after "," ("1,000"). "$" passes only when a currency symbol is allowed.
             Case{"7", "", false, DecimalGuard::SameSeparator, true},
             Case{"\b", "12", false, DecimalGuard::SameSeparator, true},
             Case{",", "1,000", false, DecimalGuard::SameSeparator, true},
             Case{".", "12", false, DecimalGuard::SameSeparator, true},
             Case{".", "1.5", false, DecimalGuard::SameSeparator, false},
             Case{".", "1,000", false, DecimalGuard::SameSeparator, true},
             Case{".", "1,000", false, DecimalGuard::AnySeparator, false},
             Case{"-", "", false, DecimalGuard::SameSeparator, false},
             Case{"(", "", false, DecimalGuard::SameSeparator, false},
             Case{"a", "", false, DecimalGuard::SameSeparator, false},
             Case{"$", "", false, DecimalGuard::SameSeparator, false},
             Case{"$", "", true, DecimalGuard::SameSeparator, true},
         }) {
        // On failure, the message names the key and the cell text.
        EXPECT_EQ(ui::amountKeyAllowed(c.key, c.cell, us, c.currency, c.guard), c.allowed)
            << "'" << c.key << "' into '" << c.cell << "'";
    }
    // German: "," is the decimal separator, once; "." is not a key of an amount.
    const LocaleInfo de = LocaleInfo::germanDE();
    EXPECT_TRUE(ui::amountKeyAllowed(",", "50", de, false, DecimalGuard::SameSeparator));
    EXPECT_FALSE(ui::amountKeyAllowed(",", "50,5", de, false, DecimalGuard::SameSeparator));
    EXPECT_FALSE(ui::amountKeyAllowed(".", "50", de, false, DecimalGuard::SameSeparator));
    // The first character of a multi-character symbol.
    EXPECT_TRUE(ui::amountKeyAllowed("k", "", swedish(), true, DecimalGuard::SameSeparator));
    // "z" is taken because it begins the Polish currency symbol.
    EXPECT_TRUE(ui::amountKeyAllowed("z", "", polish(), true, DecimalGuard::SameSeparator));
}

// A valid amount comes back with thousands separators and two decimals, and with the symbol when
// asked. Empty text becomes "0.00". Letters and negatives give nullopt.
TEST(AmountText, TidyFormatsPaymentsAndLeavesTheRestAsTyped) {
    const LocaleInfo us = LocaleInfo::englishUS();
    EXPECT_EQ(ui::tidyAmountText("1234.5", us, false), "1,234.50");
    EXPECT_EQ(ui::tidyAmountText("1234.5", us, true), "$1,234.50");
    EXPECT_EQ(ui::tidyAmountText("", us, false), "0.00");
    EXPECT_EQ(ui::tidyAmountText("12x", us, false), std::nullopt);
    EXPECT_EQ(ui::tidyAmountText("-5", us, false), std::nullopt);
}

}  // namespace
