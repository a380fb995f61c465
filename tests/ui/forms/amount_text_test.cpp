// Reading, filtering and tidying amount texts of the plan dialogs.

#include "ui/forms/amount_text.h"

#include <gtest/gtest.h>

namespace {

using platform::LocaleInfo;
using ui::DecimalGuard;

LocaleInfo swedish() {
    LocaleInfo l;
    l.decimalSeparator = ",";
    l.thousandsSeparator = "\xC2\xA0";  // no-break space
    l.currencySymbol = "kr";
    l.currencyFormat = 3;
    return l;
}

LocaleInfo polish() {
    LocaleInfo l = swedish();
    l.thousandsSeparator = "\xE2\x80\xAF";  // narrow no-break space
    l.currencySymbol = "z\xC5\x82";         // "zł"
    return l;
}

TEST(AmountText, ReadMoneyStripsSeparatorsAndSymbols) {
    struct Case {
        LocaleInfo locale;
        const char* text;
        std::optional<double> value;
    };
    const LocaleInfo us = LocaleInfo::englishUS();
    const LocaleInfo de = LocaleInfo::germanDE();
    for (const Case& c : {
             Case{us, "$1,234.50", 1234.5},
             Case{us, "  12.5 ", 12.5},
             Case{us, "", 0.0},
             Case{us, "   ", 0.0},
             Case{us, "-$5.00", -5.0},
             Case{us, "12x", std::nullopt},
             Case{us, "1 234.50", std::nullopt},  // a blank is no separator here
             Case{de, "1.234,50 \xE2\x82\xAC", 1234.5},
             Case{de, "50,5", 50.5},
             Case{de, "50.5", 505.0},  // "." groups thousands in German
             Case{swedish(), "1\xC2\xA0" "234,50 kr", 1234.5},
             Case{swedish(), "1 234,50\xC2\xA0kr", 1234.5},  // typed with a plain blank
             Case{polish(), "2\xE2\x80\xAF" "000,00 z\xC5\x82", 2000.0},
         }) {
        EXPECT_EQ(ui::readMoney(c.text, c.locale), c.value) << c.text;
    }
    std::string error;
    EXPECT_EQ(ui::readMoney("12x", us, &error), std::nullopt);
    EXPECT_EQ(error, "'12x' is not a valid floating point value");
}

TEST(AmountText, PaymentsAreNeverNegative) {
    const LocaleInfo us = LocaleInfo::englishUS();
    EXPECT_EQ(ui::readPayment("-5.00", us), std::nullopt);
    EXPECT_EQ(ui::readPayment("0", us), 0.0);
    EXPECT_EQ(ui::readPayment("$7.25", us), 7.25);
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
    EXPECT_TRUE(ui::amountKeyAllowed("z", "", polish(), true, DecimalGuard::SameSeparator));
}

TEST(AmountText, TidyFormatsPaymentsAndLeavesTheRestAsTyped) {
    const LocaleInfo us = LocaleInfo::englishUS();
    EXPECT_EQ(ui::tidyAmountText("1234.5", us, false), "1,234.50");
    EXPECT_EQ(ui::tidyAmountText("1234.5", us, true), "$1,234.50");
    EXPECT_EQ(ui::tidyAmountText("", us, false), "0.00");
    EXPECT_EQ(ui::tidyAmountText("12x", us, false), std::nullopt);
    EXPECT_EQ(ui::tidyAmountText("-5", us, false), std::nullopt);
}

TEST(AmountText, WholeNumbers) {
    EXPECT_EQ(ui::ReadWholeNumber(" 12 "), 12);
    EXPECT_EQ(ui::ReadWholeNumber("-3"), -3);
    EXPECT_EQ(ui::ReadWholeNumber("3.0"), std::nullopt);
    EXPECT_EQ(ui::ReadWholeNumber(""), std::nullopt);
    EXPECT_EQ(ui::ReadWholeNumber("9999999999"), std::nullopt);
}

}  // namespace
