/*
 * Checks the what-if figures of a single debt against hand-worked numbers: CalcDuration turns a
 * payment into months, messages and the field to refocus; CalcPayment turns months into a payment
 * rounded to the cent; CalcTotalPayments runs a payment out to a total and a month count. Each
 * test builds its debt through Debt and feeds the result of one call into the next where a figure
 * depends on it. The message texts are exact copies of what the calculator shows, compared whole.
 */
#include "calc/what_if.h"

#include <gtest/gtest.h>

#include "test_plans.h"

namespace {

using calc::WhatIfField;
using platform::BoxMessage;
using platform::MsgIcon;
using Messages = std::vector<BoxMessage>;

// Tight, because each total checked against it sums at most a dozen cent-rounded payments.
constexpr double kTol = 1e-9;

// Returns the debt by value, so it outlives the plan record built for it.
plan::TDebtRec Debt(double balance, double rate, int kind, double payment) {
    auto rec = calc_test::MakePlan();
    calc_test::AddDebt(*rec, {.name = "Card",
                              .balance = balance,
                              .rate = rate,
                              .rateKind = kind,
                              .currentPayment = payment});
    return rec->Debts[0];
}

// Compared character for character through Messages equality, so any change of wording in the
// calculator must be made here too.
constexpr const char* kNever = "The current payment as specified can never repay the loan.";
constexpr const char* k100 =
    "The payment as specified will not repay the loan within a 100 year period.";
constexpr const char* k30 =
    "The payment as specified will not repay the loan within a 30 year period.";

TEST(WhatIf, ThousandAtTwelvePercentPayingAHundred) {
    const plan::TDebtRec debt = Debt(1000, 12, 1, 100);
    const calc::DurationResult d = calc::CalcDuration(debt, 100);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.messages, Messages{});
    EXPECT_EQ(d.months, 11);  // 10.5886 + 0.49999
    const calc::TotalPaymentsResult t = calc::CalcTotalPayments(debt, 100);
    ASSERT_TRUE(t.repaid);
    EXPECT_NEAR(t.total, 1058.98, kTol);
    EXPECT_EQ(t.months, 11);

    // 12 months: 88.8488 rounded, nothing added; twelve payments, the last one smaller.
    const calc::PaymentResult p = calc::CalcPayment(debt, 12);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.messages, Messages{});
    // Compared exactly: 88.84 + 0.01 as a double need not equal the literal 88.85, so the expected
    // value is written as that sum.
    EXPECT_EQ(p.payment, 88.84 + 0.01);  // the carry of RoundToCents
    const calc::TotalPaymentsResult t2 = calc::CalcTotalPayments(debt, p.payment);
    EXPECT_NEAR(t2.total, 1066.19, kTol);
    EXPECT_EQ(t2.months, 12);
}

TEST(WhatIf, ZeroRateDebt) {
    const plan::TDebtRec debt = Debt(1000, 0, 1, 75);
    // 13.33 months are 14 payments: rounded up as at any rate, not to the nearest.
    EXPECT_EQ(calc::CalcDuration(debt, 75).months, 14);
    // 1000 / 7 is 142.857..., which becomes 142.86 through the same carry of a cent.
    EXPECT_EQ(calc::CalcPayment(debt, 7).payment, 142.85 + 0.01);
    const calc::TotalPaymentsResult t = calc::CalcTotalPayments(debt, 75);
    // Exact equality holds: thirteen payments of 75 and a last one of 25 are whole numbers, exact
    // in a double.
    EXPECT_EQ(t.total, 1000);
    EXPECT_EQ(t.months, 14);
}

TEST(WhatIf, PaymentEqualToTheInterestIsRefused) {
    // 1 % a month on 1,000.00 is 10.00 of interest, so a payment of 10 never lowers the balance
    // and 9 lets it grow.
    const plan::TDebtRec debt = Debt(1000, 1, 3, 10);
    const calc::DurationResult d = calc::CalcDuration(debt, 10);
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(d.messages, (Messages{{"Error", kNever, MsgIcon::Warning}}));
    EXPECT_FALSE(d.hasMonths);
    EXPECT_EQ(d.focus, WhatIfField::Payment);
    // The total no longer runs for ever.
    EXPECT_FALSE(calc::CalcTotalPayments(debt, 10).repaid);
    EXPECT_FALSE(calc::CalcTotalPayments(debt, 9).repaid);
}

TEST(WhatIf, OverAHundredYearsIsRefusedAndWarned) {
    // 1000 at 2.4 % APR paying 2.16: a term of 1303 months.
    const plan::TDebtRec debt = Debt(1000, 2.4, 1, 0);
    // 2.16 against 2.00 of interest a month repays only 0.16 of principal at first, which
    // stretches the term to 1303 months.
    const calc::DurationResult d = calc::CalcDuration(debt, 2.16);
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(d.messages,
              (Messages{{"Error", k100, MsgIcon::Warning}, {"Warning", k30, MsgIcon::Warning}}))
        << "the refusal first, then the warning";
    // Refused, yet the months are still reported, because the term exists and is only too long.
    EXPECT_TRUE(d.hasMonths);
    EXPECT_EQ(d.months, 1303);
    EXPECT_EQ(d.focus, WhatIfField::Payment);
    // The total still exists: it is long, not endless.
    const calc::TotalPaymentsResult t = calc::CalcTotalPayments(debt, 2.16);
    EXPECT_TRUE(t.repaid);
    EXPECT_GT(t.months, 1200);
}

TEST(WhatIf, OverThirtyYearsOnlyWarns) {
    const plan::TDebtRec debt = Debt(1000, 12, 1, 0);
    // At 1 % a month, 10.2 pays 10.00 of interest and 0.20 of principal at first: 396 months is
    // over 360 but within 1200, so it warns without refusing.
    const calc::DurationResult d = calc::CalcDuration(debt, 10.2);
    EXPECT_TRUE(d.ok);
    EXPECT_EQ(d.messages, (Messages{{"Warning", k30, MsgIcon::Warning}}));
    EXPECT_EQ(d.months, 396);  // 395.65
    EXPECT_TRUE(calc::CalcTotalPayments(debt, 10.2).repaid);
}

TEST(WhatIf, DailyRateIsChargedMonthlyAtTheEquivalentRate) {
    const plan::TDebtRec debt = Debt(1000, 0.05, 4, 100);
    // Month one: 1000 + 15.32 owed, 1000 paid, 15.32 left; month two: 15.32 + 0.23 interest, so
    // 15.55 more.
    const calc::TotalPaymentsResult t = calc::CalcTotalPayments(debt, 1000);
    // 1.532 % a month: 15.32 of interest, then 0.23 on what the first payment left.
    EXPECT_NEAR(t.total, 1015.55, kTol);
    EXPECT_EQ(t.months, 2);
}

TEST(WhatIf, PaymentThatRoundingLeavesAtTheInterestIsRefused) {
    // 1000 at 1 % a month over 1200 months: 10.0000066 rounds to 10.00, the interest.
    const plan::TDebtRec debt = Debt(1000, 12, 1, 0);
    // 1200 months would need 10.0000066 a month; rounded to 10.00 it only pays the interest, so
    // the months field gets the focus.
    const calc::PaymentResult p = calc::CalcPayment(debt, 1200);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.messages,
              (Messages{{"Error",
                         "Due to rounding of values to the cent, the number of months specified "
                         "produces a scenario where the debt will never be paid off.  Please "
                         "correct.",
                         MsgIcon::Warning}}));
    EXPECT_EQ(p.focus, WhatIfField::Months);
}

TEST(WhatIf, ZeroMonthsIsAnInvalidEntry) {
    const plan::TDebtRec debt = Debt(1000, 12, 1, 0);
    const calc::PaymentResult p = calc::CalcPayment(debt, 0);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(
        p.messages,
        (Messages{{"Error", "Invalid months specified.  Please correct.", MsgIcon::Warning}}));
}

TEST(WhatIf, NothingOwed) {
    // With nothing owed the debt counts as repaid at once, with nothing paid.
    const plan::TDebtRec debt = Debt(0, 12, 1, 50);
    const calc::TotalPaymentsResult t = calc::CalcTotalPayments(debt, 50);
    EXPECT_TRUE(t.repaid);
    EXPECT_EQ(t.total, 0);
}

}  // namespace
