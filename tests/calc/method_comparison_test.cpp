#include "calc/method_comparison.h"

#include <gtest/gtest.h>

#include <cstring>

#include "calc/comparison_figures.h"
#include "calc/priorities.h"
#include "calc/rounding.h"
#include "calc/schedule_engine.h"
#include "test_plans.h"

namespace {

using calc::CalcErrorKind;
using calc_test::AddDebt;

constexpr double kTol = 1e-9;

// Three debts and 200.00 extra a month, from January 2027. Worked out month by month with
// exact decimals:
//   current plan: Card 16 months, 69.93 interest; Store 6 months, none; Loan 13 months,
//     20.33; so debt-free in month 16 (April 2028) after 90.26 of interest.
//   "Highest Rate First" (Card, Loan, Store): month 1 Card 400 + 8.00 - 30 - 200 = 178.00;
//     month 2 Card is paid off with 181.56 and 48.44 flows to Loan (553 + 2.77 - 50 - 48.44
//     = 457.33); Loan goes in month 4 with 49.48 to spare. Interest 11.56 + 8.96 = 20.52.
//   "Smallest Debt First" (Store, Card, Loan): Store goes in month 1 (150.00), Card in
//     month 3, Loan in month 4. Interest 15.14 + 9.59 = 24.73.
std::unique_ptr<plan::TClientRec> ThreeDebts() {
    auto rec = calc_test::MakePlan(1, 2);
    rec->StartMonth = 1;
    rec->StartYear = 2027;
    rec->ExtraPayment = 200;
    AddDebt(*rec, {.name = "Card", .balance = 400, .rate = 24, .currentPayment = 30,
                   .minPayment = 30, .priority = 2});
    AddDebt(*rec, {.name = "Store", .balance = 150, .rate = 0, .currentPayment = 25,
                   .minPayment = 25, .priority = 1});
    AddDebt(*rec, {.name = "Loan", .balance = 600, .rate = 6, .currentPayment = 50,
                   .minPayment = 50, .priority = 3});
    return rec;
}

TEST(CompareMethods, HandWorkedPlanAvalancheBeatsSnowball) {
    const auto rec = ThreeDebts();
    const calc::MethodComparison c = calc::CompareMethods(*rec, 3);
    ASSERT_TRUE(c.result.ok()) << c.result.message;

    const calc::MethodOutcome& current = c.rows[calc::kCurrentPlanRow];
    ASSERT_TRUE(current.result.ok()) << current.result.message;
    EXPECT_EQ(current.months, 16);
    EXPECT_EQ(current.debtFree.month, 4);
    EXPECT_EQ(current.debtFree.year, 2028);
    EXPECT_NEAR(current.totalInterest, 90.26, kTol);
    EXPECT_TRUE(current.hasInterestSaved);
    EXPECT_EQ(current.interestSaved, 0);

    struct Expected {
        int method;
        double interest;
    };
    for (const Expected e : {Expected{calc::kHighestRateFirst, 20.52},
                             Expected{calc::kSmallestDebtFirst, 24.73}}) {
        SCOPED_TRACE(calc::ComparisonRowName(e.method));
        const calc::MethodOutcome& row = c.rows[static_cast<std::size_t>(e.method)];
        ASSERT_TRUE(row.result.ok()) << row.result.message;
        EXPECT_EQ(row.method, e.method);
        EXPECT_EQ(row.months, 4);
        EXPECT_EQ(row.debtFree.month, 4);
        EXPECT_EQ(row.debtFree.year, 2027);
        EXPECT_NEAR(row.totalInterest, e.interest, kTol);
        ASSERT_TRUE(row.hasInterestSaved);
        EXPECT_NEAR(row.interestSaved, 90.26 - e.interest, kTol);
    }
}

TEST(CompareMethods, RowNames) {
    EXPECT_EQ(calc::ComparisonRowName(0), "Current Plan");
    EXPECT_EQ(calc::ComparisonRowName(1), "Highest Rate First");
    EXPECT_EQ(calc::ComparisonRowName(11), "Disperse Extra Funds Equally");
}

// Every row is what the schedule of a report under that method shows: the plan's method set,
// its priorities derived, the schedule and the summary's figures. A plan with every rate
// kind, a percentage minimum with "Use Minimum Payment" and variable extra payments.
TEST(CompareMethods, EachRowIsTheScheduleOfItsMethod) {
    auto rec = calc_test::MakePlan(1, 10);
    rec->StartMonth = 11;
    rec->StartYear = 2030;
    rec->UseMinimumPayment = 1;
    rec->ExtraPaymentSource = 2;
    rec->ExtraPayment = 40;
    for (int m = 3; m <= 20; ++m) {
        rec->VariableExtra[static_cast<std::size_t>(m - 1)] = 75.5;
    }
    AddDebt(*rec, {.name = "Visa", .balance = 3200, .rate = 19.9, .rateKind = 1,
                   .currentPayment = 120, .minPayment = 3, .minIsPercent = true,
                   .priority = 4});
    AddDebt(*rec, {.name = "Car", .balance = 9800, .rate = 5.5, .rateKind = 2,
                   .currentPayment = 310, .minPayment = 290, .priority = 1});
    AddDebt(*rec, {.name = "Shop", .balance = 640, .rate = 1.5, .rateKind = 3,
                   .currentPayment = 45, .minPayment = 30, .priority = 3});
    AddDebt(*rec, {.name = "Payday", .balance = 900, .rate = 0.04, .rateKind = 4,
                   .currentPayment = 80, .minPayment = 60, .priority = 2});
    const plan::TClientRec before = *rec;
    const calc::MethodComparison c = calc::CompareMethods(*rec, 4);
    ASSERT_TRUE(c.result.ok());
    EXPECT_EQ(std::memcmp(&before, rec.get(), sizeof before), 0) << "the plan was changed";

    auto s = calc_test::NewSchedule();
    auto work = std::make_unique<plan::TClientRec>(*rec);
    for (int method = 1; method <= 11; ++method) {
        SCOPED_TRACE(calc::ComparisonRowName(method));
        *work = *rec;
        work->PriorityMethod = static_cast<std::uint16_t>(method);
        calc::SetPriorities(*work, 4);
        calc::ScheduleOptions options;
        options.varExtraInUse = true;
        ASSERT_TRUE(
            calc::CalcDebtValues(*work, 4, options, platform::LocaleInfo::englishUS(), *s).ok());
        calc::CurrentPlan cur;
        ASSERT_TRUE(calc::CalcCurrentPlan(*work, *s, cur).ok());
        const calc::ComparisonFigures f = calc::CalcComparisonFigures(*s, cur);
        double interest = 0;
        for (int p = 1; p <= 4; ++p) {
            double paid = 0;
            for (int m = 1; m <= s->ScheduleMonths; ++m) {
                paid += s->GetPay(p, m);
            }
            interest += calc::RoundToCents(paid - s->PositionStartBalance[static_cast<std::size_t>(p - 1)]);
        }

        const calc::MethodOutcome& row = c.rows[static_cast<std::size_t>(method)];
        ASSERT_TRUE(row.result.ok()) << row.result.message;
        EXPECT_EQ(row.months, s->ScheduleMonths);
        const calc::CalendarMonth last =
            calc::CalendarOfScheduleMonth(11, 2030, s->ScheduleMonths);
        EXPECT_EQ(row.debtFree.month, last.month);
        EXPECT_EQ(row.debtFree.year, last.year);
        EXPECT_NEAR(row.totalInterest, interest, 1e-6);
        EXPECT_NEAR(row.interestSaved, f.TotalInterestSaved, 1e-9);
        EXPECT_NEAR(row.totalInterest + row.interestSaved, cur.CurPlanTotalInterest, 1e-6);
    }
}

TEST(CompareMethods, AMethodThatCannotBeCalculatedShowsItsError) {
    // "User Specified" with two debts on priority 1: the report would be refused.
    auto rec = ThreeDebts();
    rec->Debts[2].Priority = 1;
    calc::MethodComparison c = calc::CompareMethods(*rec, 3);
    ASSERT_TRUE(c.result.ok());
    EXPECT_EQ(c.rows[calc::kUserSpecified].result.kind, CalcErrorKind::PriorityCheck);
    EXPECT_EQ(c.rows[calc::kUserSpecified].result.message,
              "\"Store\" and \"Loan\" both have the same Priority of 1.  You MUST correct this "
              "by changing one or the other.");
    EXPECT_TRUE(c.rows[calc::kHighestRateFirst].result.ok());

    // No extra money and payments of a few units: no schedule fits 360 months, but the
    // current plan, which has no such limit, is still calculated (Loan takes 10,000 months).
    rec = ThreeDebts();
    rec->ExtraPayment = 0;
    const double balances[] = {400, 150, 15000};
    const double payments[] = {1, 0.5, 1.5};
    for (std::size_t d = 0; d < 3; ++d) {
        rec->Debts[d].Rate = 0;
        rec->Debts[d].Balance = balances[d];
        rec->Debts[d].CurrentPayment = payments[d];
        rec->Debts[d].MinPayment = payments[d];
    }
    c = calc::CompareMethods(*rec, 3);
    EXPECT_TRUE(c.rows[calc::kCurrentPlanRow].result.ok());
    EXPECT_EQ(c.rows[calc::kCurrentPlanRow].months, 10000);
    for (int method = 1; method <= 11; ++method) {
        EXPECT_EQ(c.rows[static_cast<std::size_t>(method)].result.kind,
                  CalcErrorKind::ScheduleTooLong)
            << method;
    }
}

// Loan's 5.00 never covers its interest, yet the extra money pays it off in every method:
// the methods have figures, but nothing to be measured against.
TEST(CompareMethods, CurrentPlanThatNeverRepaysLeavesTheSavingsOpen) {
    auto rec = ThreeDebts();
    rec->Debts[2].CurrentPayment = 2;
    rec->Debts[2].MinPayment = 2;
    const calc::MethodComparison c = calc::CompareMethods(*rec, 3);
    EXPECT_EQ(c.rows[calc::kCurrentPlanRow].result.kind, CalcErrorKind::NeverRepays);
    for (int method = 1; method <= 11; ++method) {
        const calc::MethodOutcome& row = c.rows[static_cast<std::size_t>(method)];
        EXPECT_TRUE(row.result.ok()) << method << ": " << row.result.message;
        EXPECT_GT(row.months, 0);
        EXPECT_FALSE(row.hasInterestSaved) << method;
    }
}

TEST(CompareMethods, PlansThatCannotBeComparedAtAll) {
    auto rec = ThreeDebts();
    EXPECT_EQ(calc::CompareMethods(*rec, 0).result.kind, CalcErrorKind::NoDebts);
    rec->ReductionPlan = 3;
    EXPECT_EQ(calc::CompareMethods(*rec, 3).result.kind, CalcErrorKind::InvalidPlan);
    rec->ReductionPlan = 2;
    EXPECT_EQ(calc::CompareMethods(*rec, 3).result.kind, CalcErrorKind::InvalidPlan);
}

}  // namespace
