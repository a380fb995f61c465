#include "calc/comparison_figures.h"

#include <gtest/gtest.h>

#include "calc/schedule_engine.h"
#include "test_plans.h"

namespace {

using calc_test::AddDebt;

constexpr double kTol = 1e-9;

// A schedule and current plan written by hand: position p pays `pays` in months 1, 2, ...
struct Fixture {
    std::unique_ptr<calc::PayoffSchedule> s = calc_test::NewSchedule();
    calc::CurrentPlan cur;

    void position(int p, double balance, std::initializer_list<double> pays, int curMonths,
                  double curInterest) {
        const auto i = static_cast<std::size_t>(p - 1);
        s->numPositions = std::max(s->numPositions, p);
        s->PositionStartBalance[i] = balance;
        int m = 0;
        for (double pay : pays)
            s->SetPay(p, ++m, pay);
        cur.numPositions = s->numPositions;
        cur.CurPlanMonths[i] = curMonths;
        cur.CurPlanInterest[i] = curInterest;
        cur.CurPlanTotalInterest += curInterest;
    }
};

TEST(ComparisonFigures, MonthsRunWhilePaidAndInterestIsPaymentsLessBalance) {
    Fixture f;
    // Paid in months 1-3; a later payment after a month without one is not counted.
    f.position(1, 250, {100, 100, 60.25, 0, 99}, 4, 20.5);
    // Nothing owed: no months, no interest, although the current plan counts one month.
    f.position(2, 0, {}, 1, 0);
    // A balance below 0 is not interest when something reaches it.
    f.position(3, -5, {5}, 1, 0);
    const calc::ComparisonFigures c = calc::CalcComparisonFigures(*f.s, f.cur);

    ASSERT_EQ(c.numPositions, 3);
    EXPECT_EQ(c.PropPlanMonths[0], 3);
    EXPECT_NEAR(c.PropPlanInterest[0], 10.25, kTol);
    EXPECT_EQ(c.PropPlanMonths[1], 0);
    EXPECT_EQ(c.PropPlanInterest[1], 0);
    EXPECT_EQ(c.PropPlanInterest[2], 0);
    EXPECT_EQ(c.CurPlanMonths[1], 1);
    EXPECT_NEAR(c.InterestSaved(1), 10.25, kTol);
    EXPECT_EQ(c.InterestSaved(2), 0);
    EXPECT_EQ(c.InterestSaved(3), 0);
    EXPECT_NEAR(c.CurPlanTotalInterest, 20.5, kTol);
    EXPECT_NEAR(c.TotalInterestSaved, 10.25, kTol);
    EXPECT_NEAR(c.PropPlanTotalInterest, 10.25, kTol);
}

// Each position's saving is rounded to the cent before it is added: two savings of half a
// cent make two cents, not the one cent of the rounded sum.
TEST(ComparisonFigures, SavingsAreRoundedPerPosition) {
    Fixture f;
    f.position(1, 100, {100}, 1, 0.005);
    f.position(2, 100, {100}, 1, 0.005);
    const calc::ComparisonFigures c = calc::CalcComparisonFigures(*f.s, f.cur);
    EXPECT_NEAR(c.TotalInterestSaved, 0.02, kTol);
    EXPECT_NEAR(c.PropPlanTotalInterest, 0.01 - 0.02, kTol);
}

TEST(ComparisonFigures, ScheduleOfAllThreeHundredSixtyMonthsStopsAtTheTable) {
    Fixture f;
    f.position(1, 360, {}, 360, 0);
    for (int m = 1; m <= calc::kMaxMonths; ++m)
        f.s->SetPay(1, m, 1.0);
    const calc::ComparisonFigures c = calc::CalcComparisonFigures(*f.s, f.cur);
    EXPECT_EQ(c.PropPlanMonths[0], 360);
    EXPECT_NEAR(c.PropPlanInterest[0], 0, kTol);
}

// With the engines: Card is paid off in month 2 by the extra money (its current plan takes
// 4 months); Loan pays 50 + 60 + 105 + 93.41, 8.41 of interest.
TEST(ComparisonFigures, FromTheEnginesSchedule) {
    auto rec = calc_test::MakePlan(1, 2);
    AddDebt(*rec,
            {.name = "Loan", .balance = 300, .rate = 12, .currentPayment = 50, .priority = 2});
    AddDebt(*rec, {.name = "Card", .balance = 100, .rate = 0, .currentPayment = 30, .priority = 1});
    rec->ExtraPayment = 25;
    auto s = calc_test::NewSchedule();
    ASSERT_TRUE(calc::CalcDebtValues(*rec, 2, {}, platform::LocaleInfo::englishUS(), *s).ok());
    calc::CurrentPlan cur;
    ASSERT_TRUE(calc::CalcCurrentPlan(*rec, *s, cur).ok());
    const calc::ComparisonFigures c = calc::CalcComparisonFigures(*s, cur);

    EXPECT_EQ(c.CurPlanMonths[0], 4);
    EXPECT_EQ(c.PropPlanMonths[0], 2);
    EXPECT_NEAR(c.PropPlanInterest[0], 0, kTol);
    EXPECT_EQ(c.PropPlanMonths[1], 4);
    EXPECT_NEAR(c.PropPlanInterest[1], 8.41, 1e-6);
    EXPECT_NEAR(c.TotalInterestSaved,
                calc::RoundToCents(cur.CurPlanInterest[1] - c.PropPlanInterest[1]), kTol);
    EXPECT_NEAR(c.PropPlanTotalInterest, cur.CurPlanTotalInterest - c.TotalInterestSaved, kTol);
    EXPECT_GT(c.TotalInterestSaved, 0);
}

}  // namespace
