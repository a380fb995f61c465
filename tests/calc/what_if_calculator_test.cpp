#include "calc/what_if_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/rates.h"
#include "calc/rounding.h"
#include "test_plans.h"

namespace {

using calc::WhatIfColumn;
using calc::WhatIfField;
using calc::WhatIfMessage;
using platform::MsgIcon;

constexpr double kTol = 1e-6;  // totals of over a thousand payments carry sums of rounding
const std::optional<double> none;

const WhatIfMessage kNever{"Error", "The current payment as specified can never repay the loan.",
                           MsgIcon::Warning};
const WhatIfMessage k100{
    "Error", "The payment as specified will not repay the loan within a 100 year period.",
    MsgIcon::Warning};
const WhatIfMessage k30{"Warning",
                        "The payment as specified will not repay the loan within a 30 year period.",
                        MsgIcon::Warning};
const WhatIfMessage kInvalid{"Error", "Invalid months specified.  Please correct.",
                             MsgIcon::Warning};
const WhatIfMessage kRounding{
    "Error",
    "Due to rounding of values to the cent, the number of months specified produces a "
    "scenario where the debt will never be paid off.  Please correct.",
    MsgIcon::Warning};

struct DebtSpec {
    double balance;
    double rate;
    int kind;
    double currentPayment;
};

plan::TDebtRec Debt(const DebtSpec& s) {
    auto rec = calc_test::MakePlan();
    calc_test::AddDebt(*rec, {.name = "Card",
                              .balance = s.balance,
                              .rate = s.rate,
                              .rateKind = s.kind,
                              .currentPayment = s.currentPayment});
    return rec->Debts[0];
}

void ExpectFigure(const std::optional<double>& actual, const std::optional<double>& expected,
                  const char* what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
        EXPECT_NEAR(*actual, *expected, kTol);
    }
}

void ExpectColumn(const WhatIfColumn& actual, const WhatIfColumn& expected, const char* what) {
    SCOPED_TRACE(what);
    ExpectFigure(actual.payment, expected.payment, "payment");
    ExpectFigure(actual.months, expected.months, "months");
    ExpectFigure(actual.total, expected.total, "total");
}

// The form opening on a debt and one calculation with the entered payment and months.
struct Case {
    const char* name;
    DebtSpec debt;
    WhatIfColumn current;                   // payment, months, total on opening
    std::vector<WhatIfMessage> opening;     // boxes on opening
    double payment;                         // P1 entered
    std::string months;                     // the months edit
    WhatIfColumn alterPayment;              // P1, M1, T1
    WhatIfColumn alterDuration;             // P2, M2, T2
    std::vector<WhatIfMessage> messages;    // boxes of the calculation
    WhatIfField focus = WhatIfField::None;  // None: not refused
};

TEST(WhatIfCalculator, OpeningAndOneCalculation) {
    const std::vector<Case> cases = {
        // 10.5886 months + 0.49999 gives 11: ten payments of 100.00 and 58.98. For 12
        // months 88.8488 rounds to 88.85: 1,066.19 over twelve payments, the last smaller.
        {"twelve percent APR",
         {1000, 12, 1, 100},
         {100, 11, 1058.98},
         {},
         100,
         "12",
         {100, 11, 1058.98},
         {88.85, 12, 1066.19},
         {}},
        // At 0 % the term is rounded up to whole payments as at any rate: 75.00 needs 14
        // payments (13 x 75 = 975). 7 months: 142.86.
        {"interest free",
         {1000, 0, 1, 75},
         {75, 14, 1000},
         {},
         75,
         "7",
         {75, 14, 1000},
         {142.86, 7, 1000},
         {}},
        // 333.33 would leave a cent for a fourth month: one cent more clears it in three.
        {"a cent added so the months are kept",
         {1000, 0, 1, 75},
         {75, 14, 1000},
         {},
         75,
         "3",
         {75, 14, 1000},
         {333.34, 3, 1000},
         {}},
        // 1 % a month on 1,000.00: 10.00 only pays the interest.
        {"payment never repays",
         {1000, 1, 3, 10},
         {10, none, none},
         {kNever},
         10,
         "12",
         {10, none, none},
         {none, 12, none},
         {kNever},
         WhatIfField::Payment},
        // 2.16 on 1,000.00 at 2.4 % APR would take 1303 months.
        {"over a hundred years",
         {1000, 2.4, 1, 2.16},
         {2.16, 1303, 2814.24},  // long, but it ends
         {k100, k30},
         2.16,
         "24",
         {2.16, none, none},
         {none, 24, none},
         {k100, k30},
         WhatIfField::Payment},
        {"over thirty years warns only",
         {1000, 12, 1, 100},
         {100, 11, 1058.98},
         {},
         10.2,
         "12",
         {10.2, 396, 4031.26},
         {88.85, 12, 1066.19},
         {k30}},
        {"zero months",
         {1000, 12, 1, 100},
         {100, 11, 1058.98},
         {},
         100,
         "0",
         {100, none, none},
         {none, none, none},
         {kInvalid},
         WhatIfField::Months},
        {"not a number",
         {1000, 12, 1, 100},
         {100, 11, 1058.98},
         {},
         100,
         "abc",
         {100, none, none},
         {none, none, none},
         {kInvalid},
         WhatIfField::Months},
        {"over 1200 months",
         {1000, 12, 1, 100},
         {100, 11, 1058.98},
         {},
         100,
         "1201",
         {100, none, none},
         {none, none, none},
         {kInvalid},
         WhatIfField::Months},
        {"empty months",
         {1000, 12, 1, 100},
         {100, 11, 1058.98},
         {},
         100,
         "",
         {100, none, none},
         {none, none, none},
         {kInvalid},
         WhatIfField::Months},
        // 1200 months at 1 % a month: 10.0000066 rounds to the interest, 10.00.
        {"rounding leaves the payment at the interest",
         {1000, 12, 1, 100},
         {100, 11, 1058.98},
         {},
         100,
         "1200",
         {100, 11, none},
         {none, 1200, none},
         {kRounding},
         WhatIfField::Months},
        // 0.05 % a day is 1.532 % a month, charged monthly: 15.32, then 0.23.
        {"daily rate charged monthly",
         {1000, 0.05, 4, 1000},
         {1000, 2, 1015.55},
         {},
         1000,
         "1",
         {1000, 2, 1015.55},
         {1015.32, 1, 1015.32},
         {}},
        // Nothing owed: no months, nothing to pay, and 0 months is not a valid entry.
        {"nothing owed",
         {0, 12, 1, 50},
         {50, 0, 0},
         {},
         50,
         "0",
         {50, none, none},
         {none, none, none},
         {kInvalid},
         WhatIfField::Months},
        {"nothing owed, months entered",
         {0, 12, 1, 50},
         {50, 0, 0},
         {},
         50,
         "12",
         {50, 0, 0},
         {0, 12, 0},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const plan::TDebtRec debt = Debt(c.debt);
        const calc::WhatIfOpening opening = calc::OpenWhatIf(debt);
        ExpectColumn(opening.current, c.current, "opening");
        EXPECT_EQ(opening.messages, c.opening);
        EXPECT_EQ(opening.monthsText,
                  c.current.months ? std::to_string(static_cast<int>(*c.current.months)) : "");

        const calc::WhatIfCalculation result = calc::CalcAll(debt, c.payment, c.months);
        EXPECT_EQ(result.refused, c.focus != WhatIfField::None);
        EXPECT_EQ(result.focus, c.focus);
        EXPECT_EQ(result.messages, c.messages);
        ExpectColumn(result.alterPayment, c.alterPayment, "alter payment");
        ExpectColumn(result.alterDuration, c.alterDuration, "alter duration");
    }
}

// The payment found for a number of months clears the debt within them; it is the designed
// payment rounded to the cent, and where that is not enough, the fewest cents more.
TEST(WhatIfCalculator, PaymentForMonthsClearsTheDebtInTime) {
    const std::vector<DebtSpec> debts = {{1000, 12, 1, 0},       {1000, 0, 1, 0},
                                         {2345.67, 18.99, 1, 0}, {999.99, 0.05, 4, 0},
                                         {15000, 6.5, 2, 0},     {10, 0, 1, 0}};
    for (const DebtSpec& spec : debts) {
        const plan::TDebtRec debt = Debt(spec);
        const double c = calc::WhatIfRate(debt);
        for (int months : {1, 2, 3, 7, 11, 12, 13, 36, 60, 240, 360}) {
            SCOPED_TRACE(std::to_string(spec.balance) + " at " + std::to_string(spec.rate) +
                         " over " + std::to_string(months));
            const calc::WhatIfCalculation r = calc::CalcAll(debt, 1e6, std::to_string(months));
            ASSERT_FALSE(r.refused);
            const double p = *r.alterDuration.payment;
            const double designed = calc::RoundToCents(calc::LevelPayment(spec.balance, c, months));
            EXPECT_GE(p, designed - kTol);
            EXPECT_NEAR(p * 100, std::round(p * 100), 1e-6);  // whole cents
            const calc::TotalPaymentsResult paid = calc::CalcTotalPayments(debt, p);
            ASSERT_TRUE(paid.repaid);
            EXPECT_LE(paid.months, months);
            if (p > designed + 0.005) {
                EXPECT_GT(calc::CalcTotalPayments(debt, p - 0.01).months, months);
            }
        }
    }
}

TEST(WhatIfCalculator, MonthsEditText) {
    const struct {
        const char* text;
        std::optional<int> months;
    } cases[] = {{"12", 12},   {" 7 ", 7},   {"1", 1},   {"1200", 1200},
                 {"0", {}},    {"1201", {}}, {"", {}},   {"abc", {}},
                 {"12.5", {}}, {"-3", {}},   {"+3", {}}, {"99999999999", {}},
                 {"1 2", {}},  {"007", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(calc::ReadWhatIfMonths(c.text), c.months);
    }
}

}  // namespace
