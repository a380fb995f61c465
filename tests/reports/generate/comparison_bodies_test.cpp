// The summary, the overview and the savings graphs, laid out with the fixed-width measurer.

#include "reports/generate/comparison_bodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "calc/amount_format.h"
#include "calc/comparison_figures.h"
#include "calc/schedule_engine.h"
#include "report_fixture.h"

namespace reports {
namespace {

using reports_test::anyContains;
using reports_test::compact;
using reports_test::count;
using reports_test::debtsNamed;
using reports_test::find;
using reports_test::lineOf;
using reports_test::pageHas;
using reports_test::planWith;
using reports_test::runReport;
using reports_test::textsOf;
using reports_test::thin;

using Lines = std::vector<std::string>;

// ---------------------------------------------------------------- Summary

TEST(Summary, OneDebtWithOneRunAndNoPlural) {
    // 3600 at 0 % with 100 a month: 36 equal payments in both plans.
    ReportInputs in = planWith({{"Car", 3600, 100, 0, 5}});
    // Turns on the summary report for this plan.
    in.plan.RptSummary = 1;
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.result.outcome, ReportOutcome::Completed);
    ASSERT_EQ(run.pages.pageCount(), 1u);
    // With a count of one, the headline uses "debt" in the singular.
    EXPECT_NE(find(run.pages,
                   "1 debt with a total current payment of $100.00 and a total "
                   "balance of $3,600.00"),
              nullptr);
    EXPECT_NE(find(run.pages, "Current Debt Analysis:   Interest Paid: $0.00"), nullptr);
    EXPECT_NE(find(run.pages,
                   "Proposed Debt Payoff Plan:   Interest Paid: $0.00   Interest Saved: $0.00"),
              nullptr);
    // Current plan: one run, two blank payment cells, the months, the rate and the interest.
    EXPECT_EQ(lineOf(run.pages, "Car", 0),
              (Lines{"Car", "$3,600.00", " 36 @ $100.00", "36", "   0.0000% APR", "$0.00"}));
    // Proposed plan: one run, months, months saved, interest, interest saved.
    EXPECT_EQ(lineOf(run.pages, "Car", 1),
              (Lines{"Car", "$3,600.00", " 36 @ $100.00", "36", "0", "$0.00", "$0.00"}));
}

TEST(Summary, PaymentRunsThreeToALineAndTheLastPaymentOfTheCurrentPlan) {
    // Smallest debt first. "Small" pays 100, 100 and 50 and frees 50, then 100 a month
    // for "Large": 100, 100, 150, 200, 200, 200, 50.
    ReportInputs in = planWith({{"Large", 1000, 100, 0, 5}, {"Small", 250, 100, 0, 6}});
    // SetPriorities runs after the method is chosen, so the debts' priority order follows that
    // method.
    in.plan.PriorityMethod = 2;
    calc::SetPriorities(in.plan, in.numDebts);
    in.plan.RptSummary = 1;
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.pages.pageCount(), 1u);
    // Current plan of "Small": two full payments, then 1 @ the smaller last one.
    EXPECT_EQ(lineOf(run.pages, "Small", 0), (Lines{"Small", "$250.00", "  2 @ $100.00",
                                                    "1 @ $50.00", "3", "   0.0000% APR", "$0.00"}));
    // In the current plan "Large" pays its own 100 every month, so it has one run of 10.
    EXPECT_EQ(lineOf(run.pages, "Large", 0),
              (Lines{"Large", "$1,000.00", " 10 @ $100.00", "10", "   0.0000% APR", "$0.00"}));
    // In the proposed block, the 50 is a padded run ("  1 @"). In the current block it sits
    // unpadded in a separate last-payment cell.
    EXPECT_EQ(lineOf(run.pages, "Small", 1), (Lines{"Small", "$250.00", "  2 @ $100.00",
                                                    "  1 @ $50.00", "3", "0", "$0.00", "$0.00"}));
    // The runs 100, 100, 150, 200, 200, 200 make three runs on the row. The row shows 7 months and
    // 10 - 7 = 3 months saved. The closing 50 is a fourth run and goes to the next line.
    EXPECT_EQ(lineOf(run.pages, "Large", 1),
              (Lines{"Large", "$1,000.00", "  2 @ $100.00", "  1 @ $150.00", "  3 @ $200.00", "7",
                     "3", "$0.00", "$0.00"}));
    // The fourth run on a line of its own: nothing else on it.
    EXPECT_EQ(lineOf(run.pages, "  1 @ $50.00", 1), (Lines{"  1 @ $50.00"}));
}

// The debt is paid off with its first payment of 40, so there are no full runs. The last payment
// takes the runs cell in padded run form, and no "0 @" run is printed.
TEST(Summary, DebtPaidInItsFirstMonthShowsOnlyItsLastPayment) {
    ReportInputs in = planWith({{"Tiny", 40, 100, 0, 5}});
    in.plan.RptSummary = 1;
    const auto run = runReport(in, thin());
    EXPECT_EQ(lineOf(run.pages, "Tiny", 0),
              (Lines{"Tiny", "$40.00", "  1 @ $40.00", "1", "   0.0000% APR", "$0.00"}));
    EXPECT_FALSE(anyContains(run.pages, "  0 @"));
}

// Only "Card" has a minimum payment of 3 percent, yet both debts' proposed rows show the
// placeholder text in place of runs.
TEST(Summary, PercentModeOnlyForPlansThatAreNotTimed) {
    ReportInputs in = planWith({{"Card", 2000, 100, 18, 5}, {"Loan", 3000, 150, 6, 9}});
    in.plan.Debts[0].MinPayIsPercent = 1;
    in.plan.Debts[0].MinPayment = 3;
    in.plan.UseMinimumPayment = 1;
    in.plan.RptSummary = 1;
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.result.outcome, ReportOutcome::Completed);
    for (const char* name : {"Card", "Loan"}) {
        const Lines row = lineOf(run.pages, name, 1);
        ASSERT_GE(row.size(), 5u) << name;
        EXPECT_EQ(Lines(row.begin() + 2, row.begin() + 5),
                  (Lines{"% of loan used", "see schedule", "for details"}))
            << name;
    }
    // A timed plan pays fixed amounts: its runs are shown.
    in.plan.ReductionPlan = 3;
    in.plan.TimedMonths = 24;
    const auto timed = runReport(in, thin());
    ASSERT_EQ(timed.result.outcome, ReportOutcome::Completed);
    EXPECT_FALSE(anyContains(timed.pages, "% of loan used"));
    EXPECT_TRUE(anyContains(timed.pages, " @ $"));
}

// In the current block the settled debt shows only its name, balance, rate and interest; its
// payment and month cells are left empty. In the proposed block it gets a single "  0 @ $0.00" run
// and nothing after it.
TEST(Summary, ZeroBalanceDebtLeavesItsMonthsAndFiguresBlank) {
    ReportInputs in = planWith({{"Settled", 0, 50, 10, 5}, {"Open", 600, 100, 0, 9}});
    in.plan.RptSummary = 1;
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.result.outcome, ReportOutcome::Completed);
    EXPECT_EQ(lineOf(run.pages, "Settled", 0),
              (Lines{"Settled", "$0.00", "  10.0000% APR", "$0.00"}));
    EXPECT_EQ(lineOf(run.pages, "Settled", 1), (Lines{"Settled", "$0.00", "  0 @ $0.00"}));
}

// Balances run from 600 to 5500 and rates from 5 to 11. Each name must appear exactly twice: once
// in the current block and once in the proposed block.
TEST(Summary, FiftyDebtsContinueOverPagesEachPositionOnceInEachBlock) {
    std::vector<reports_test::DebtSpec> debts;
    for (int i = 1; i <= 50; ++i)
        debts.push_back({"Debt " + std::to_string(i), 500.0 + 100 * i, 100, 5.0 + i % 7, i % 28});
    ReportInputs in = planWith(debts);
    in.plan.RptSummary = 1;
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.result.outcome, ReportOutcome::Completed);
    ASSERT_GT(run.pages.pageCount(), 1u);
    for (int d = 1; d <= 50; ++d)
        EXPECT_EQ(count(run.pages, "Debt " + std::to_string(d)), 2) << d;
    // Nothing reaches into the footer: every body text stands above the page number's
    // blank line.
    for (const Page& page : run.pages.pages()) {
        // If no page-number text is found, the page height serves as the limit.
        double footer = page.height;
        for (const TextOp* t : page.texts()) {
            if (t->text.rfind("Page ", 0) == 0)
                footer = t->baseline;
        }
        for (const TextOp* t : page.texts()) {
            if (t->text.rfind("Debt ", 0) == 0 && t->text.find("Report") == std::string::npos)
                EXPECT_LT(t->baseline, footer - 0.25) << t->text;
        }
    }
    EXPECT_TRUE(anyContains(run.pages, "Proposed Debt Payoff Plan:"));
}

TEST(Summary, RowTallerThanAPageGoesOnWithItsRemainingLines) {
    // A payment that changes every month: 100 + m, for about 350 months, over a hundred
    // lines of runs.
    ReportInputs in = planWith({{"Huge", 100000, 100, 0, 5}});
    // Source 2 takes each month's extra payment from VariableExtra, indexed from 0 for month 1.
    in.plan.ExtraPaymentSource = 2;
    for (int m = 1; m <= 360; ++m)
        in.plan.VariableExtra[m - 1] = m;
    in.plan.RptSummary = 1;
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.result.outcome, ReportOutcome::Completed);
    ASSERT_GT(run.pages.pageCount(), 1u);
    // An upper bound, so that a layout that keeps repeating lines fails the test.
    EXPECT_LT(run.pages.pageCount(), 10u);
    // Every month's payment stands in a run of its own, each exactly once.
    EXPECT_EQ(count(run.pages, "  1 @ $101.00"), 1);
    EXPECT_EQ(count(run.pages, "  1 @ $300.00"), 1);
    // The row's name is printed once; continuation lines leave it blank.
    EXPECT_EQ(count(run.pages, "Huge"), 2);
}

// At 12 % a year, 1000 accrues 10 a month, exactly the payment, so the current plan never repays
// "Stuck". The month-payment report alone still completes. Any of the four comparing reports fails
// with CalcFailed, names the debt in its message and produces no pages.
TEST(Summary, CurrentPaymentThatNeverRepaysStopsOnlyComparingReports) {
    // 10 a month never repays 1000 at 12 %; the extra payment repays it in the schedule.
    ReportInputs in = planWith({{"Fine", 100, 50, 0, 5}, {"Stuck", 1000, 10, 12, 9}});
    in.plan.ExtraPayment = 200;
    in.plan.RptMonthPayOnly = 1;
    auto run = runReport(in, thin());
    EXPECT_EQ(run.result.outcome, ReportOutcome::Completed);
    for (auto chosen : {&plan::TClientRec::RptSummary, &plan::TClientRec::RptMoneySave,
                        &plan::TClientRec::RptTimeSave, &plan::TClientRec::RptPrincInt}) {
        ReportInputs compared = in;
        // The pointer to member switches on one report at a time on a copy of the plan.
        compared.plan.*chosen = 1;
        run = runReport(compared, thin());
        EXPECT_EQ(run.result.outcome, ReportOutcome::CalcFailed);
        EXPECT_NE(run.result.message.find("Stuck"), std::string::npos) << run.result.message;
        EXPECT_EQ(run.pages.pageCount(), 0u);
    }
}

// ---------------------------------------------------------------- Overview

ReportInputs withBudget(std::initializer_list<double> obligations,
                        std::initializer_list<double> budget, double income) {
    // One debt paying 100 a month, plus obligations and budget items in the order given. Names are
    // numbered by position, so an item with a zero amount still uses up its name, as O3 does
    // below.
    ReportInputs in = planWith({{"Card", 1000, 100, 12, 5}});
    in.plan.RptOverview = 1;
    in.plan.MonthlyIncome = income;
    int i = 0;
    for (double a : obligations) {
        in.plan.ObligationName[i].setText("O" + std::to_string(i + 1));
        in.plan.ObligationAmount[i++] = a;
    }
    i = 0;
    for (double a : budget) {
        in.plan.BudgetName[i].setText("B" + std::to_string(i + 1));
        in.plan.BudgetAmount[i++] = a;
    }
    return in;
}

// The expected rows are the longer list's count divided by two and rounded up: 5 and 2 give 3, 2
// and 7 give 4, 40 and 40 give 20.
TEST(Overview, BudgetRowsAreHalfTheLongerListRoundedUp) {
    const std::pair<std::pair<int, int>, int> cases[] = {{{0, 0}, 0}, {{1, 0}, 1}, {{5, 2}, 3},
                                                         {{4, 4}, 2}, {{2, 7}, 4}, {{40, 40}, 20}};
    for (const auto& [counts, rows] : cases)
        EXPECT_EQ(OverviewBody::budgetRows(counts.first, counts.second), rows)
            << counts.first << ", " << counts.second;
}

// O3 is zero, so five obligations are listed, three to a column. O1, O2 and O4 fill the first
// column and O5 and O6 the second, hence two "Obligations" headings. The budget takes the third
// column.
TEST(Overview, FiveObligationsAndTwoBudgetItemsFillThreeColumns) {
    // A zero amount is not listed and does not count.
    ReportInputs in = withBudget({100, 200, 0, 300, 400, 500}, {50, 60}, 5000);
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.result.outcome, ReportOutcome::Completed);
    EXPECT_EQ(count(run.pages, "O3"), 0);
    EXPECT_EQ(count(run.pages, "Obligations"), 2);
    EXPECT_EQ(count(run.pages, "Budget"), 1);
    EXPECT_EQ(lineOf(run.pages, "O1"), (Lines{"O1", "$100.00", "O5", "$400.00", "B1", "$50.00"}));
    EXPECT_EQ(lineOf(run.pages, "O2"), (Lines{"O2", "$200.00", "O6", "$500.00", "B2", "$60.00"}));
    EXPECT_EQ(lineOf(run.pages, "O4"), (Lines{"O4", "$300.00"}));
    // The columns begin at 0, 3.5, 7.3 and 10.8 fourteenths of the print width.
    const double u = 7.5 / 14;
    EXPECT_NEAR(find(run.pages, "O5")->left(), 0.5 + 3.5 * u + 0.02, 1e-9);
    EXPECT_NEAR(find(run.pages, "B1")->left(), 0.5 + 7.3 * u + 0.02, 1e-9);
    EXPECT_NE(find(run.pages,
                   "Monthly Income: $5,000.00   Total Obligations: $1,500.00   "
                   "Total Budget: $110.00   Total Debt: $100.00"),
              nullptr);
    // 5000 - 1500 - 110 - 100 = 3290.
    EXPECT_NE(find(run.pages, "   Extra Funds Available: $3,290.00"), nullptr);
    // The budget stands above the debt table.
    EXPECT_LT(find(run.pages, "O4")->baseline, find(run.pages, "Debt Name")->baseline);
}

TEST(Overview, IncomeShortOfTheOutgoingsShowsTheShortfallAsAPositiveAmount) {
    // 1000 - 600 - 300.5 - 100 = -0.5, so the shortfall is printed as 0.50, without a sign.
    ReportInputs in = withBudget({600}, {300.5}, 1000);
    const auto run = runReport(in, thin());
    EXPECT_NE(find(run.pages,
                   "   WARNING: Your monthly income is insufficient by $0.50 to meet "
                   "your obligations, debts and budget."),
              nullptr);
    EXPECT_FALSE(anyContains(run.pages, "Extra Funds Available"));
    // Exactly spent: nothing left, and no warning for the residue of the sums.
    ReportInputs even = withBudget({0.1, 0.2}, {599.7}, 1000);
    const auto evenRun = runReport(even, thin());
    EXPECT_NE(find(evenRun.pages, "   Extra Funds Available: $300.00"), nullptr);
}

// With no income the budget block, the income line and the warning are all left out, even though
// an obligation and a budget item exist.
TEST(Overview, WithoutIncomeTheDebtTableComesFirst) {
    ReportInputs in = withBudget({600}, {300}, 0);
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.result.outcome, ReportOutcome::Completed);
    EXPECT_EQ(count(run.pages, "Obligations"), 0);
    EXPECT_FALSE(anyContains(run.pages, "Monthly Income"));
    EXPECT_FALSE(anyContains(run.pages, "WARNING"));
    EXPECT_EQ(lineOf(run.pages, "Card"),
              (Lines{"Card", "$100.00", "$100.00", "$1,000.00", "  12.0000% APR", "5", "1"}));
}

// Month 5 has a zero amount but is still listed, unlike a zero obligation. Months 1 to 12 stand in
// four groups of three rows, each group under its own heading. lineOf with "1" finds the row that
// begins with month 1.
TEST(Overview, ExtraPaymentsOfTwelveMonthsStandInFourGroupsOfThree) {
    ReportInputs in = withBudget({}, {}, 0);
    in.plan.ExtraPaymentSource = 2;
    for (int m = 1; m <= 12; ++m)
        in.plan.VariableExtra[m - 1] = m == 5 ? 0 : 10.0 * m;
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.result.outcome, ReportOutcome::Completed);
    EXPECT_EQ(count(run.pages, "Extra Payments"), 4);
    EXPECT_EQ(lineOf(run.pages, "1"),
              (Lines{"1", "$10.00", "4", "$40.00", "7", "$70.00", "10", "$100.00"}));
    EXPECT_EQ(lineOf(run.pages, "2"),
              (Lines{"2", "$20.00", "5", "$0.00", "8", "$80.00", "11", "$110.00"}));
    EXPECT_EQ(lineOf(run.pages, "3"),
              (Lines{"3", "$30.00", "6", "$60.00", "9", "$90.00", "12", "$120.00"}));
    EXPECT_EQ(count(run.pages, "13"), 0);
}

TEST(Overview, ExtraPaymentsOfEveryMonthContinueOverPagesEachMonthOnce) {
    ReportInputs in = withBudget({}, {}, 0);
    in.plan.ExtraPaymentSource = 2;
    for (int m = 1; m <= 360; ++m)
        in.plan.VariableExtra[m - 1] = 1000 + m;
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.result.outcome, ReportOutcome::Completed);
    ASSERT_GT(run.pages.pageCount(), 1u);
    for (int m = 1; m <= 360; ++m) {
        // Formatted the same way as the report, so the search text matches exactly.
        const std::string amount = calc::FormatAmount(1000 + m, 2, true, in.locale);
        ASSERT_EQ(count(run.pages, amount), 1) << m;
        // The month stands in the cell left of its amount.
        const Lines line = lineOf(run.pages, amount);
        const auto at = std::find(line.begin(), line.end(), amount);
        ASSERT_NE(at, line.begin());
        EXPECT_EQ(*(at - 1), std::to_string(m));
    }
    for (const Page& page : run.pages.pages()) {
        for (const TextOp* t : page.texts()) {
            if (t->text.rfind("$1,", 0) == 0)
                EXPECT_LT(t->baseline, page.height - 0.2 - 0.25) << t->text;
        }
    }
    // The debt table follows the last month.
    EXPECT_NE(find(run.pages, "Card"), nullptr);
}

TEST(Overview, DebtsInEntryOrderAndLongListsContinueOverPages) {
    // Highest rate first would put "Second" first; the overview keeps entry order.
    std::vector<reports_test::DebtSpec> debts = {{"First", 1000, 100, 5, 3},
                                                 {"Second", 900, 90, 20, 4}};
    // "Second" has the higher rate, so it would come first under highest-rate ordering.
    ReportInputs in = planWith(debts);
    in.plan.RptOverview = 1;
    in.plan.MonthlyIncome = 9000;
    for (int i = 0; i < 40; ++i) {
        in.plan.ObligationName[i].setText("Obl" + std::to_string(i + 1));
        in.plan.ObligationAmount[i] = 10;
        in.plan.BudgetName[i].setText("Bud" + std::to_string(i + 1));
        in.plan.BudgetAmount[i] = 5;
    }
    // A large body font leaves room for only a few budget lines a page.
    FontSpec big = in.settings.sectionFont("FontElimOverviewBody");
    big.size = 40;
    in.settings.sectionFonts["FontElimOverviewBody"] = big;
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.result.outcome, ReportOutcome::Completed);
    ASSERT_GT(run.pages.pageCount(), 2u);
    for (int i = 1; i <= 40; ++i) {
        EXPECT_EQ(count(run.pages, "Obl" + std::to_string(i)), 1) << i;
        EXPECT_EQ(count(run.pages, "Bud" + std::to_string(i)), 1) << i;
    }
    // 9000 less obligations 40 * 10, budget 40 * 5 and debt payments 100 + 90 gives 8210. It
    // appears once, so the totals are not repeated on continuation pages.
    EXPECT_EQ(count(run.pages, "   Extra Funds Available: $8,210.00"), 1);
    for (const Page& page : run.pages.pages()) {
        for (const TextOp* t : page.texts()) {
            if (t->text.rfind("Obl", 0) == 0 || t->text.rfind("Bud", 0) == 0)
                EXPECT_LT(t->baseline, page.height - 0.2 - 0.25 - 2 * 14.0 / 40) << t->text;
        }
    }
    const TextOp* first = find(run.pages, "First");
    const TextOp* second = find(run.pages, "Second");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->baseline < second->baseline);
}

// ---------------------------------------------------------------- Graphs

struct GraphRun {
    reports_test::Run run;
    const Page* page = nullptr;
};

// The extra payment of 100 makes the proposed plan differ from the current one. The pointer to
// member turns on the chosen graph report. Four distinct colours let current, proposed and
// principal bars be told apart by their brush colour alone.
ReportInputs graphPlan(const std::vector<reports_test::DebtSpec>& debts,
                       std::uint8_t plan::TClientRec::*chosen) {
    ReportInputs in = planWith(debts);
    in.plan.ExtraPayment = 100;
    in.plan.*chosen = 1;
    in.settings.currentPlanColor = Color{200, 0, 0};
    in.settings.proposedPlanColor = Color{0, 0, 200};
    in.settings.currentPlanPrincColor = Color{200, 200, 0};
    in.settings.proposedPlanPrincColor = Color{0, 200, 200};
    return in;
}

// Legend boxes are recognised by their left edge, at 0.75 or 4.75.
bool isLegendBox(const RectOp& r) {
    return std::abs(r.left - 0.75) < 1e-9 || std::abs(r.left - 4.75) < 1e-9;
}

// The filled rectangles of a colour in the chart (not the legend), in drawing order.
std::vector<RectOp> barsOf(const Page& page, Color color) {
    // Chart bars of one colour, with legend boxes filtered out.
    return reports_test::filledRects(page, color, isLegendBox);
}

TEST(SavingsGraph, RowPitchAndBarThicknessByNumberOfDebts) {
    const struct {
        int debts;
        double pitch, thickness;
    } cases[] = {{10, 0.40, 0.16}, {11, 0.25, 0.10}, {25, 0.25, 0.10}, {26, 0.13, 0.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.debts);
        const ReportInputs in = graphPlan(debtsNamed(c.debts), &plan::TClientRec::RptMoneySave);
        const auto run = runReport(in, compact());
        ASSERT_EQ(run.pages.pageCount(), 1u);
        const auto bars = barsOf(run.pages.page(1), in.settings.currentPlanColor);
        const auto proposed = barsOf(run.pages.page(1), in.settings.proposedPlanColor);
        ASSERT_EQ(bars.size(), static_cast<std::size_t>(c.debts));
        ASSERT_EQ(proposed.size(), bars.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_NEAR(bars[i].bottom - bars[i].top, c.thickness, 1e-9);
            EXPECT_NEAR(proposed[i].top, bars[i].bottom + 0.01, 1e-9);
            EXPECT_NEAR(bars[i].left, 1.75, 1e-9);
            if (i > 0)
                EXPECT_NEAR(bars[i].top - bars[i - 1].top, c.pitch, 1e-9);
        }
    }
}

// A title, a provided-for line and three permanent header lines shorten the room for the chart.
// The 50 bars must still fit on one page, with the last "***" summary line and the last bar clear
// of the footer.
TEST(SavingsGraph, FiftyDebtsBelowATallHeaderStayAboveTheFooter) {
    std::vector<reports_test::DebtSpec> debts;
    for (int i = 1; i <= 50; ++i)
        debts.push_back({"Debt " + std::to_string(i), 500.0 + 100 * i, 100, 5.0 + i % 7, i % 28});
    ReportInputs in = graphPlan(debts, &plan::TClientRec::RptPrincInt);
    in.plan.ReportTitle.setText("A Title");
    in.plan.ProvidedFor.setText("Someone");
    in.settings.usePermanentHeader = true;
    in.settings.permanentHeaderLine = {"Header one", "Header two", "Header three"};
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.pages.pageCount(), 1u);
    const Page& page = run.pages.page(1);
    double footer = page.height;
    for (const TextOp* t : page.texts()) {
        if (t->text.rfind("Page ", 0) == 0)
            footer = t->baseline;
    }
    // Occurrence 0 is a fallback; the loop below replaces it with the last text that starts with
    // "***".
    const TextOp* last = find(run.pages, "*** Interest Savings: ", 0);
    for (const TextOp* t : page.texts()) {
        if (t->text.rfind("***", 0) == 0)
            last = t;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_LT(last->baseline, footer - 0.25);
    const auto bars = barsOf(page, in.settings.proposedPlanPrincColor);
    ASSERT_EQ(bars.size(), 50u);
    EXPECT_LT(bars.back().bottom, last->baseline);
}

// Runs for both the money graph and the time graph.
TEST(SavingsGraph, LargestBarFillsTheRoomAndCurrentBarsComeFirst) {
    for (auto chosen : {&plan::TClientRec::RptMoneySave, &plan::TClientRec::RptTimeSave}) {
        const ReportInputs in = graphPlan(debtsNamed(4), chosen);
        const auto run = runReport(in, thin());
        const Page& page = run.pages.page(1);
        const auto current = barsOf(page, in.settings.currentPlanColor);
        const auto proposed = barsOf(page, in.settings.proposedPlanColor);
        ASSERT_EQ(current.size(), 4u);
        double longest = 0;
        for (const auto* list : {&current, &proposed}) {
            for (const RectOp& r : *list)
                longest = std::max(longest, r.right - r.left);
        }
        // The longest bar, current or proposed, is scaled to the full room of the page width less
        // 2.7.
        EXPECT_NEAR(longest, page.width - 2.7, 1e-9);
        // Every current bar is drawn before the first proposed one.
        std::size_t lastCurrent = 0;
        std::size_t firstProposed = page.ops.size();
        for (std::size_t i = 0; i < page.ops.size(); ++i) {
            const auto* r = std::get_if<RectOp>(&page.ops[i]);
            // Skips other operations, outlines without a brush and legend boxes.
            if (!r || !r->brush || isLegendBox(*r))
                continue;
            if (r->brush->color == in.settings.currentPlanColor)
                lastCurrent = i;
            if (r->brush->color == in.settings.proposedPlanColor)
                firstProposed = std::min(firstProposed, i);
        }
        EXPECT_LT(lastCurrent, firstProposed);
    }
}

// Both balances are zero, so neither graph draws a bar. The money graph comes first and the time
// graph second. With DisplayCents off the scale labels read "$0", while the savings line still
// shows cents.
TEST(SavingsGraph, NothingOwedGivesZeroScaleAndZeroLabels) {
    ReportInputs in =
        graphPlan({{"A", 0, 50, 10, 5}, {"B", 0, 60, 10, 6}}, &plan::TClientRec::RptTimeSave);
    in.plan.RptMoneySave = 1;
    in.plan.DisplayCents = 0;
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.pages.pageCount(), 2u);
    for (const Page& page : run.pages.pages()) {
        EXPECT_TRUE(barsOf(page, in.settings.currentPlanColor).empty());
        EXPECT_TRUE(barsOf(page, in.settings.proposedPlanColor).empty());
    }
    const auto money = textsOf(run.pages.page(1));
    EXPECT_EQ(std::count(money.begin(), money.end(), "$0"), 4);
    EXPECT_TRUE(pageHas(run.pages.page(1), "*** Interest Savings: $0.00 ***"));
    const auto time = textsOf(run.pages.page(2));
    EXPECT_EQ(std::count(time.begin(), time.end(), "0"), 5);
    // A debt that owes nothing counts no months, although the current plan gives it one.
    EXPECT_TRUE(pageHas(run.pages.page(2), "Months To Pay with Current Plan: 0"));
    EXPECT_TRUE(pageHas(run.pages.page(2), "*** Debts Paid Off  Early ***"));
}

TEST(SavingsGraph, ZeroInterestPlanDrawsNoInterestBars) {
    // Without interest the proposed plan's payments less the balance leave only rounding
    // residue, which must not become the chart's scale.
    ReportInputs in = graphPlan({{"A", 0.3, 0.1, 0, 5}, {"B", 100.7, 10.1, 0, 6}},
                                &plan::TClientRec::RptMoneySave);
    in.plan.ExtraPayment = 0.1;
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.result.outcome, ReportOutcome::Completed);
    EXPECT_TRUE(barsOf(run.pages.page(1), in.settings.currentPlanColor).empty());
    EXPECT_TRUE(barsOf(run.pages.page(1), in.settings.proposedPlanColor).empty());
    EXPECT_TRUE(pageHas(run.pages.page(1), "Interest Paid with Proposed Plan: $0.00"));
}

// Pattern 3 draws as Cross. Pattern 9 is outside the table and draws as Solid.
TEST(SavingsGraph, PatternsOfTheSettingsAndNineIsSolid) {
    ReportInputs in = graphPlan(debtsNamed(3), &plan::TClientRec::RptMoneySave);
    in.settings.currentPlanPattern = 3;
    in.settings.proposedPlanPattern = 9;
    const auto run = runReport(in, thin());
    for (const RectOp& r : barsOf(run.pages.page(1), in.settings.currentPlanColor))
        EXPECT_EQ(r.brush->style, BrushStyle::Cross);
    for (const RectOp& r : barsOf(run.pages.page(1), in.settings.proposedPlanColor))
        EXPECT_EQ(r.brush->style, BrushStyle::Solid);
}

// Each of the three graph reports gets its own page, in the order money, time, principal and
// interest.
TEST(SavingsGraph, TotalsFollowTheComparisonFigures) {
    const std::vector<reports_test::DebtSpec> debts = {{"Card", 2500, 120, 19.9, 5},
                                                       {"Loan", 6000, 200, 7.5, 9}};
    ReportInputs in = graphPlan(debts, &plan::TClientRec::RptMoneySave);
    in.plan.RptTimeSave = in.plan.RptPrincInt = 1;
    const auto run = runReport(in, thin());
    ASSERT_EQ(run.pages.pageCount(), 3u);

    // The same figures computed directly.
    auto schedule = std::make_unique<calc::PayoffSchedule>();
    ASSERT_TRUE(calc::CalcDebtValues(in.plan, 2, {}, in.locale, *schedule).ok());
    calc::CurrentPlan cur;
    ASSERT_TRUE(calc::CalcCurrentPlan(in.plan, *schedule, cur).ok());
    const calc::ComparisonFigures f = calc::CalcComparisonFigures(*schedule, cur);
    // Interest totals add each debt's interest rounded to cents, and the months are the longest
    // among the debts, matching what the report prints.
    double c = 0, p = 0;
    int mc = 0, mp = 0;
    for (int i = 0; i < 2; ++i) {
        c += calc::RoundToCents(f.CurPlanInterest[i]);
        p += calc::RoundToCents(f.PropPlanInterest[i]);
        mc = std::max(mc, f.CurPlanMonths[i]);
        mp = std::max(mp, f.PropPlanMonths[i]);
    }
    const auto money = [&](double v) { return calc::FormatAmount(v, 2, true, in.locale); };
    const Page& moneyPage = run.pages.page(1);
    EXPECT_TRUE(pageHas(moneyPage, "Interest Paid on Debts"));
    EXPECT_TRUE(pageHas(moneyPage, "Interest Paid with Current Plan: " + money(c)));
    EXPECT_TRUE(pageHas(moneyPage, "Interest Paid with Proposed Plan: " + money(p)));
    EXPECT_TRUE(pageHas(moneyPage, "*** Interest Savings: " + money(c - p) + " ***"));
    const Page& timePage = run.pages.page(2);
    EXPECT_TRUE(pageHas(timePage, "Months To Pay with Current Plan: " + std::to_string(mc)));
    EXPECT_TRUE(pageHas(timePage, "Months To Pay with Proposed Plan: " + std::to_string(mp)));
    EXPECT_TRUE(pageHas(timePage, "*** Debts Paid Off " + YearsMonthsText(mc - mp) + " Early ***"));
    const Page& piPage = run.pages.page(3);
    // 2500 + 6000 = 8500.
    EXPECT_TRUE(pageHas(piPage, "Total Principal Paid: $8,500.00"));
    EXPECT_TRUE(pageHas(piPage, "*** Interest Savings: " + money(c - p) + " ***"));
    // Each bar: its interest part, a frame round the whole bar, then its principal part.
    const auto principal = barsOf(piPage, in.settings.currentPlanPrincColor);
    const auto interest = barsOf(piPage, in.settings.currentPlanColor);
    ASSERT_EQ(principal.size(), 2u);
    ASSERT_EQ(interest.size(), 2u);
    // The principal part starts 0.01 inside the interest part's right edge and runs on past it.
    EXPECT_NEAR(principal[0].left, interest[0].right - 0.01, 1e-9);
    EXPECT_GT(principal[0].right, interest[0].right);
}

TEST(SavingsGraph, YearsMonthsText) {
    // The units are singular for one and plural otherwise; zero or negative months give an empty
    // text.
    const std::pair<int, const char*> cases[] = {{27, "2 Years and 3 Months"},
                                                 {12, "1 Year"},
                                                 {1, "1 Month"},
                                                 {13, "1 Year and 1 Month"},
                                                 {24, "2 Years"},
                                                 {0, ""},
                                                 {-5, ""},
                                                 {11, "11 Months"}};
    for (const auto& [months, text] : cases)
        EXPECT_EQ(YearsMonthsText(months), text) << months;
}

}  // namespace
}  // namespace reports
