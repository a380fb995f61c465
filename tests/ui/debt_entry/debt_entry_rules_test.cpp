/*
 * Checks the debt entry rules as plain functions of their inputs, independent of the form. They
 * cover which keystroke a field accepts in a given locale, how whole numbers are read, and whether
 * the minimum and current payments repay a balance within 30 years. They also cover how a
 * percentage minimum becomes an amount and how rates convert to a yearly figure for the small-rate
 * warning. Most tests are tables of cases run through one call each, with the input streamed into
 * any failure message.
 */
#include "ui/debt_entry/debt_entry_rules.h"

#include <gtest/gtest.h>

namespace {

using platform::LocaleInfo;
using ui::EntryField;

TEST(DebtEntryRules, NumericOnlyKeys) {
    const LocaleInfo us = LocaleInfo::englishUS();
    const LocaleInfo de = LocaleInfo::germanDE();
    struct Case {
        const char* key;
        const char* text;
        EntryField field;
        const LocaleInfo* locale;
        bool accepted;
    };
    // Here key is the character typed and text is the field before it. The decimal point is
    // refused only once one is already present, grouping commas pass in amounts, and "%" passes
    // only in MinPay. In German the comma is the decimal mark, so "." is refused in a rate and ","
    // in a whole number.
    const Case cases[] = {
        {"7", "", EntryField::Amount, &us, true},
        {"\b", "12", EntryField::Amount, &us, true},  // control characters pass
        {",", "1,000", EntryField::Amount, &us, true},
        {".", "12", EntryField::Amount, &us, true},
        {".", "12.5", EntryField::Amount, &us, false},  // second decimal point
        {"a", "", EntryField::Amount, &us, false},
        {"-", "", EntryField::Amount, &us, false},  // no minus sign at all
        {"%", "5", EntryField::Amount, &us, false},
        {"%", "5", EntryField::MinPay, &us, true},
        {".", "1", EntryField::WholeNumber, &us, false},
        {"5", "1", EntryField::WholeNumber, &us, true},
        {",", "12", EntryField::Rate, &de, true},  // the German decimal comma
        {",", "12,5", EntryField::Rate, &de, false},
        {".", "12", EntryField::Rate, &de, false},  // "." is no German decimal
        {",", "1", EntryField::WholeNumber, &de, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::NumericOnly(c.key, c.text, c.field, *c.locale), c.accepted)
            << "key '" << c.key << "' after '" << c.text << "'";
}

// Surrounding spaces are trimmed and 0 is a valid value. Empty text, a fraction or a trailing
// separator give nullopt rather than a truncated number.
TEST(DebtEntryRules, ReadWholeNumber) {
    EXPECT_EQ(ui::ReadWholeNumber(" 28 "), 28);
    EXPECT_EQ(ui::ReadWholeNumber("0"), 0);
    EXPECT_EQ(ui::ReadWholeNumber(""), std::nullopt);
    EXPECT_EQ(ui::ReadWholeNumber("1.5"), std::nullopt);
    EXPECT_EQ(ui::ReadWholeNumber("1,"), std::nullopt);
}

TEST(DebtEntryRules, RepaymentOfTheThousandAtTwelvePercent) {
    struct Case {
        double minPay;
        double curPay;
        ui::RepaymentProblem expected;
    };
    // First month's interest is 10.00.
    const Case cases[] = {
        {10.00, 20, ui::RepaymentProblem::NeverRepays},
        {10.01, 20, ui::RepaymentProblem::LongerThan30Years},  // 694.3 months
        {10.50, 20, ui::RepaymentProblem::None},               // 306 months
        {10.50, 10.49, ui::RepaymentProblem::CurrentBelowMinimum},
        {0, 0, ui::RepaymentProblem::NeverRepays},
    };
    // rateKind 1 takes the rate as yearly, so the first month's interest is 1000 × 12% / 12 =
    // 10.00, and a minimum equal to it never reduces the balance. By the usual term −ln(1 −
    // 10/p)/ln(1.01), p = 10.01 gives 694.3 months and 10.50 gives 306, against a 360-month limit.
    for (const Case& c : cases) {
        ui::RepaymentInput in;
        in.balance = 1000;
        in.rate = 12;
        in.rateKind = 1;
        in.minPay = c.minPay;
        in.currentPayment = c.curPay;
        EXPECT_EQ(ui::CheckRepayment(in), c.expected) << c.minPay << " / " << c.curPay;
    }
}

// 2% of 1,234.56 is 24.6912, rounded to 24.69. The current payment is compared with that rounded
// amount, so 24.68 is one cent short.
TEST(DebtEntryRules, PercentageMinimumUsesRoundedShareOfBalance) {
    ui::RepaymentInput in;
    in.balance = 1234.56;
    in.minPay = 2;
    in.minPayIsPercent = true;
    in.rate = 0;
    EXPECT_DOUBLE_EQ(ui::MinimumPaymentAmount(in), 24.69);
    in.currentPayment = 24.68;
    EXPECT_EQ(ui::CheckRepayment(in), ui::RepaymentProblem::CurrentBelowMinimum);
    in.currentPayment = 24.69;
    EXPECT_EQ(ui::CheckRepayment(in), ui::RepaymentProblem::None);  // 50 months at 0 %
}

// At 0% the term is balance / minimum: 3610 / 10 = 361 months fails, while 3600 / 10 = 360 passes,
// so exactly 30 years is allowed.
TEST(DebtEntryRules, ZeroRateTermIsBalanceOverMinimum) {
    ui::RepaymentInput in;
    in.balance = 3610;
    in.minPay = 10;  // 361 months
    in.currentPayment = 10;
    EXPECT_EQ(ui::CheckRepayment(in), ui::RepaymentProblem::LongerThan30Years);
    in.balance = 3600;  // exactly 360
    EXPECT_EQ(ui::CheckRepayment(in), ui::RepaymentProblem::None);
}

// Kind 1 is already yearly, kind 3 is scaled by 12 (1.5 → 18) and kind 4 by 365 (0.002 → 0.73).
// Kind 2 is not a plain multiple: it turns 12 into about 11.3866.
TEST(DebtEntryRules, YearlyEquivalents) {
    EXPECT_DOUBLE_EQ(ui::YearlyEquivalentRate(0.5, 1), 0.5);
    EXPECT_DOUBLE_EQ(ui::YearlyEquivalentRate(1.5, 3), 18.0);
    EXPECT_DOUBLE_EQ(ui::YearlyEquivalentRate(0.002, 4), 0.73);
    EXPECT_NEAR(ui::YearlyEquivalentRate(12, 2), 11.3866, 1e-4);
}

// The yearly equivalent is printed to eight decimals. The "divided by" sentence appears only when
// the kind is not yearly, naming 12 for monthly and 365 for daily. The lines are joined with \r\n
// exactly as shown, stray spaces included.
TEST(DebtEntryRules, SmallRateTexts) {
    const LocaleInfo us = LocaleInfo::englishUS();
    EXPECT_EQ(ui::SmallRateWarningText(0.6, 3, "Monthly", us),
              "The interest rate you entered is the equivalent of 0.60000000% APR. This rate "
              "seems too small.\r\nThe Monthly interest rate should be the annual interest rate "
              "divided by 12.\r\n The Interest Rates topic in the help contains more information "
              "about interest rates. \r\n\r\nDo you want to change the interest rate before "
              "continuing?");
    EXPECT_EQ(ui::SmallRateWarningText(0, 1, "APR", us),
              "The interest rate you entered is the equivalent of 0.00000000% APR. This rate "
              "seems too small.\r\n The Interest Rates topic in the help contains more "
              "information about interest rates. \r\n\r\nDo you want to change the interest "
              "rate before continuing?");
    EXPECT_NE(ui::SmallRateWarningText(0.73, 4, "Daily", us).find("divided by 365.\r\n"),
              std::string::npos);
}

}  // namespace
