// The comparison window's texts and choices, without a window.

#include "ui/compare_methods/compare_methods_rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using calc::CalcErrorKind;
using calc::CalcResult;

// Builds a row with figures. The debt-free month is worked out from a schedule starting in month 1
// of 2027: 16 months gives "Apr 2028" below. hasInterestSaved is set so the saved column has a
// value to show.
calc::MethodOutcome Row(int method, int months, double interest, double saved) {
    calc::MethodOutcome r;
    r.method = method;
    r.months = months;
    r.debtFree = calc::CalendarOfScheduleMonth(1, 2027, months);
    r.totalInterest = interest;
    r.hasInterestSaved = true;
    r.interestSaved = saved;
    return r;
}

// Builds a row that carries only a method and a failed result of the given kind, with no figures.
calc::MethodOutcome Failed(int method, CalcErrorKind kind) {
    calc::MethodOutcome r;
    r.method = method;
    r.result = CalcResult::failure(kind, "the whole story");
    return r;
}

// Methods 1 and 4 tie for the least interest to the cent (sums of cents differ in their
// last bits); 2 and 4 share the fewest months; row 0 and failed rows are never best.
calc::MethodComparison Comparison() {
    // Rows 1 to 11 start at 9 months and interest 40 + m, which is 45 to 51 for the rows left
    // unchanged. The overrides then set the ties, and row 3 becomes a failure.
    calc::MethodComparison c;
    c.rows[0] = Row(0, 10, 50.0, 0);
    for (int m = 1; m <= 11; ++m) {
        c.rows[static_cast<std::size_t>(m)] = Row(m, 9, 40.0 + m, 10.0 - m);
    }
    c.rows[1] = Row(1, 8, 20.1 + 0.2, 29.7);
    c.rows[2] = Row(2, 7, 25.0, 25.0);
    c.rows[3] = Failed(3, CalcErrorKind::ScheduleTooLong);
    c.rows[4] = Row(4, 7, 20.3, 29.7);
    return c;
}

// FindBestRows marks every row at the least interest and every row at the fewest months, so ties
// produce more than one mark. The Best column's text joins both marks for row 4. Its sort value
// puts both-best before one-best, and a time-only best row before an unmarked one.
TEST(CompareMethodsRules, BestByInterestAndByTimeMarkTies) {
    const calc::MethodComparison c = Comparison();
    const ui::BestRows best = ui::FindBestRows(c);
    for (int r = 0; r < calc::kComparisonRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        EXPECT_EQ(best.byInterest[i], r == 1 || r == 4) << r;
        EXPECT_EQ(best.byTime[i], r == 2 || r == 4) << r;
    }
    const platform::LocaleInfo us = platform::LocaleInfo::englishUS();
    EXPECT_EQ(ui::CellText(c.rows[4], ui::kColBest, best, us, false), "Least interest, soonest");
    EXPECT_EQ(ui::CellText(c.rows[1], ui::kColBest, best, us, false), "Least interest");
    EXPECT_EQ(ui::CellText(c.rows[2], ui::kColBest, best, us, false), "Soonest");
    EXPECT_EQ(ui::CellText(c.rows[0], ui::kColBest, best, us, false), "");
    // "Best" sorts both-best first, then one-best.
    EXPECT_LT(ui::SortValue(c.rows[4], ui::kColBest, best),
              ui::SortValue(c.rows[1], ui::kColBest, best));
    EXPECT_LT(ui::SortValue(c.rows[2], ui::kColBest, best),
              ui::SortValue(c.rows[5], ui::kColBest, best));
}

TEST(CompareMethodsRules, CellTextsOfARowWithAndWithoutFigures) {
    const calc::MethodComparison c = Comparison();
    const ui::BestRows best = ui::FindBestRows(c);
    const platform::LocaleInfo us = platform::LocaleInfo::englishUS();
    // An interest of 12,345.675 is shown rounded to two places with a group separator, and with
    // the currency sign only when the last argument is true. A negative interest saved is shown
    // with its minus sign.
    const calc::MethodOutcome big = Row(2, 16, 12345.675, -3.5);
    EXPECT_EQ(ui::CellText(big, ui::kColMethod, best, us, false), "Smallest Debt First");
    EXPECT_EQ(ui::CellText(big, ui::kColDebtFree, best, us, false), "Apr 2028");
    EXPECT_EQ(ui::CellText(big, ui::kColMonths, best, us, false), "16");
    EXPECT_EQ(ui::CellText(big, ui::kColTotalInterest, best, us, false), "12,345.68");
    EXPECT_EQ(ui::CellText(big, ui::kColTotalInterest, best, us, true), "$12,345.68");
    EXPECT_EQ(ui::CellText(big, ui::kColInterestSaved, best, us, false), "-3.50");

    // A failed row still shows its method name, and its debt-free column shows a reason derived
    // from the failure kind. Every figure column is empty and has an infinite sort value, which
    // keeps failed rows together when sorting.
    const calc::MethodOutcome& failed = c.rows[3];
    EXPECT_EQ(ui::CellText(failed, ui::kColMethod, best, us, false), "Largest Debt First");
    EXPECT_EQ(ui::CellText(failed, ui::kColDebtFree, best, us, false), "Over 360 months");
    for (const int column : {ui::kColMonths, ui::kColTotalInterest, ui::kColInterestSaved}) {
        EXPECT_EQ(ui::CellText(failed, column, best, us, false), "") << column;
        EXPECT_TRUE(std::isinf(ui::SortValue(failed, column, best))) << column;
    }
    EXPECT_EQ(ui::ShortReason(CalcErrorKind::PriorityCheck), "Two debts share a priority");

    // Without a baseline the saved column is treated like a failed figure: empty text and an
    // infinite sort value.
    calc::MethodOutcome noBaseline = Row(5, 9, 45, 0);
    noBaseline.hasInterestSaved = false;
    EXPECT_EQ(ui::CellText(noBaseline, ui::kColInterestSaved, best, us, false), "");
    EXPECT_TRUE(std::isinf(ui::SortValue(noBaseline, ui::kColInterestSaved, best)));
}

// The second argument is the plan's current method. Row 0, the row of that method, and a failed
// row are refused; rows with figures for any other method, up to 11, are allowed.
TEST(CompareMethodsRules, OnlyAnotherMethodWithFiguresCanBeUsed) {
    const calc::MethodComparison c = Comparison();
    EXPECT_FALSE(ui::CanUseMethod(c.rows[0], 2)) << "the current plan is no method";
    EXPECT_FALSE(ui::CanUseMethod(c.rows[2], 2)) << "already the plan's method";
    EXPECT_FALSE(ui::CanUseMethod(c.rows[3], 2)) << "no figures";
    EXPECT_TRUE(ui::CanUseMethod(c.rows[1], 2));
    EXPECT_TRUE(ui::CanUseMethod(c.rows[11], 2));
}

}  // namespace
