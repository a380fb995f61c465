// The consolidation report's schedule, summary and graph, laid out with the fixed-width
// measurer and checked against the consolidation figures computed directly.

#include "reports/generate/consolidation_bodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "calc/amount_format.h"
#include "calc/consolidation.h"
#include "report_fixture.h"
#include "reports/generate/duration_text.h"
#include "reports/generate/frm_report2.h"
#include "reports/generate/graph_drawing.h"

namespace reports {
namespace {

using reports_test::compact;
using reports_test::count;
using reports_test::DebtSpec;
using reports_test::lineOf;
using reports_test::pageContains;
using reports_test::pageHas;
using reports_test::planWith;
using reports_test::textsOf;
using reports_test::thin;
using Lines = std::vector<std::string>;
using Flag = std::uint8_t plan::TClientRec::*;

// Brace-initialised case tables below list these fields in declaration order (method, months,
// payment, rate, rateKind, fee), so reordering the fields silently changes what each case means.
// By default the loan is specified by term: 24 months at 8 with rate kind 1 and no fee.
struct LoanTerms {
    int method = calc::kConSpecifyTerm;
    int months = 24;
    double payment = 100;
    double rate = 8;
    int rateKind = 1;
    double fee = 0;
};

// A consolidation plan of the debts starting in `startMonth` 2027, with only the given
// sections chosen.
ReportInputs loanPlan(const std::vector<DebtSpec>& debts, const LoanTerms& terms,
                      std::initializer_list<Flag> sections, int startMonth = 1) {
    // Starts from the fixture's plan for these debts, then overwrites only the consolidation
    // settings the report reads.
    ReportInputs in = planWith(debts);
    plan::TClientRec& p = in.plan;
    p.ReductionPlan = 2;
    p.StartMonth = static_cast<std::uint16_t>(startMonth);
    p.ConMethod = static_cast<std::uint16_t>(terms.method);
    p.ConMonthsInLoan = static_cast<std::uint16_t>(terms.months);
    p.ConMonthlyPayment = terms.payment;
    p.ConNewRate = terms.rate;
    p.ConRateKind = static_cast<std::uint16_t>(terms.rateKind);
    p.ConFee = terms.fee;
    // The due day shows up in each schedule row's period text, for example "15" with November 2027
    // as the first month.
    p.ConDayDue = 15;
    // Month rows start out showing each month's own figures; tests that want running totals set
    // this to 1 after building the plan.
    p.CumulativeValues = 0;
    // Every section is cleared first, so a run renders only the sections passed in `sections`. An
    // empty list leaves all three off.
    p.ConRptSchedule = p.ConRptSummary = p.ConRptGraph = 0;
    // Each Flag is a pointer to a one-byte member of TClientRec, so `p.*f = 1` turns on exactly
    // that section flag.
    for (Flag f : sections)
        p.*f = 1;
    return in;
}

// Pairs the rendered pages with the loan figures from calc, so expected cell texts are built from
// numbers the report run did not produce.
struct ConRun {
    reports_test::Run run;
    calc::ConsolidationResult loan;  // the same figures, computed directly
};

// The checks use EXPECT rather than ASSERT, so a failed report or calculation is still returned
// and the calling test goes on to report its own mismatches. CalcLoanValues receives the result
// after CalcValues has filled it.
ConRun runLoan(const ReportInputs& in, const TextMeasurer& measurer = thin()) {
    ConRun r;
    TfrmReport2 report(in);
    r.run = reports_test::runReport(report, measurer);
    EXPECT_EQ(r.run.result.outcome, ReportOutcome::Completed) << r.run.result.message;
    EXPECT_TRUE(calc::CalcValues(in.plan, in.numDebts, r.loan).ok());
    EXPECT_TRUE(calc::CalcLoanValues(in.plan, r.loan).ok());
    return r;
}

// Formats an amount the way the report's cells are expected to read: two decimals in the English
// US locale, for example "$1,200.00" for 1200.
std::string grid(double v) {
    return calc::FormatAmount(v, 2, true, platform::LocaleInfo::englishUS());
}

// Month numbers in the schedule are recognised as texts made only of digits. The empty string is
// excluded, and amounts, dates and "Page N" never qualify because of their other characters.
bool allDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Nothing of the body stands at or below the footer's blank line above the page number.
void expectBodyAboveFooter(const Page& page) {
    // If no "Page " text exists, the limit falls back to the page height. Otherwise the last
    // page-number baseline found is the limit.
    double footer = page.height;
    for (const TextOp* t : page.texts()) {
        if (t->text.rfind("Page ", 0) == 0)
            footer = t->baseline;
    }
    // The page number, the "Date printed" line and the report-name line are the footer itself, so
    // they are exempt. Every other text must sit more than 0.25 above the page number's baseline.
    for (const TextOp* t : page.texts()) {
        const bool pageInformation = t->text.rfind("Page ", 0) == 0 ||
                                     t->text.rfind("Date printed", 0) == 0 ||
                                     t->text.find("Report: ") != std::string::npos;
        if (!pageInformation) {
            EXPECT_LT(t->baseline, footer - 0.25) << t->text;
        }
    }
}

// The two balances add to 2000 and the payments to 110. The heading test relies on this when it
// expects "Loan Balance of $2,000.00", or $2,150.00 with a 150 fee.
const std::vector<DebtSpec> kTwoDebts = {{"Card", 1200, 60, 19.9, 5}, {"Loan", 800, 50, 9, 9}};

// ---------------------------------------------------------------- Schedule

// The schedule as a sequence: each month row's number, and "T" for each pair of totals rows.
Lines monthsAndTotals(const PageStream& pages) {
    // Only "Year End Total" is matched, so each pair of totals rows (year and cumulative) adds a
    // single "T". Headings such as "#" and "Paymt" fall outside the digit test.
    Lines seq;
    for (const Page& page : pages.pages()) {
        for (const TextOp* t : page.texts()) {
            if (allDigits(t->text))
                seq.push_back(t->text);
            else if (t->text == "Year End Total")
                seq.push_back("T");
        }
    }
    return seq;
}

// Builds the expected order. For example, months 3 with totalsAfter {2} gives "1", "2", "T", "3".
// An empty totalsAfter lists the months alone.
Lines expectedSequence(int months, const std::vector<int>& totalsAfter) {
    Lines seq;
    for (int k = 1; k <= months; ++k) {
        seq.push_back(std::to_string(k));
        if (std::find(totalsAfter.begin(), totalsAfter.end(), k) != totalsAfter.end())
            seq.push_back("T");
    }
    return seq;
}

TEST(ConSchedule, YearTotalsFollowCalendarOrFiscalYearEndsAndThePartYear) {
    // Starting in November with calendar years, months 1–2 are Nov–Dec 2027, months 3–14 are 2028,
    // and months 15–24 form the part year, hence totals after 2, 14 and 24. With cumulative values
    // no totals rows appear at all.
    const struct {
        const char* name;
        int startMonth;
        int yearEnd;
        bool cumulative;
        std::vector<int> totalsAfter;
    } cases[] = {
        {"November, calendar", 11, 1, false, {2, 14, 24}},
        {"November, fiscal", 11, 2, false, {12, 24}},
        {"January, calendar", 1, 1, false, {12, 24}},
        {"November, cumulative", 11, 1, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportInputs in =
            loanPlan(kTwoDebts, {}, {&plan::TClientRec::ConRptSchedule}, c.startMonth);
        in.plan.YearEnd = static_cast<std::uint16_t>(c.yearEnd);
        in.plan.CumulativeValues = c.cumulative ? 1 : 0;
        const ConRun r = runLoan(in);
        // The expected sequences assume exactly 24 month rows, which is the default term in
        // LoanTerms.
        ASSERT_EQ(r.loan.NewLoanMonths, 24);
        EXPECT_EQ(monthsAndTotals(r.run.pages), expectedSequence(24, c.totalsAfter));
    }
}

TEST(ConSchedule, MonthRowsAndTotalsShowTheLoanFigures) {
    // 2000 over 24 months at 8 % APR: 90.46 a month, the last payment smaller.
    ReportInputs in =
        loanPlan({{"Card", 2000, 100, 18, 5}}, {}, {&plan::TClientRec::ConRptSchedule}, 11);
    const ConRun r = runLoan(in);
    const calc::ConsolidationResult& L = r.loan;
    ASSERT_EQ(L.NewLoanMonths, 24);
    EXPECT_DOUBLE_EQ(L.NewLoanPayment, 90.46);
    for (int k : {1, 2, 3, 24}) {
        const auto i = static_cast<std::size_t>(k - 1);
        // A month row holds six cells: the month number, the period text, then payment, interest,
        // principal and balance. Principal is expected as payment less interest.
        const Lines row = lineOf(r.run.pages, std::to_string(k));
        ASSERT_EQ(row.size(), 6u) << k;
        EXPECT_EQ(Lines(row.begin() + 2, row.end()),
                  (Lines{grid(L.LoanPay[i]), grid(L.LoanInterest[i]),
                         grid(L.LoanPay[i] - L.LoanInterest[i]), grid(L.LoanBal[i])}))
            << k;
    }
    // Period texts: due day 15, the working month advancing from November 2027.
    EXPECT_EQ(lineOf(r.run.pages, "1")[1],
              calc::FillDateFormat(calc::kDailyDateFormats[0], "15", 11, 2027, in.locale));
    EXPECT_EQ(lineOf(r.run.pages, "3")[1],
              calc::FillDateFormat(calc::kDailyDateFormats[0], "15", 1, 2028, in.locale));
    // The totals after December (months 1 and 2), and after the part year 15..24.
    const auto sum = [&](const std::array<double, calc::kMaxMonths>& t, int from, int to) {
        double s = 0;
        for (int k = from; k <= to; ++k)
            s = calc::RoundToCents(s + t[static_cast<std::size_t>(k - 1)]);
        return s;
    };
    const double paid1 = sum(L.LoanPay, 1, 2), interest1 = sum(L.LoanInterest, 1, 2);
    // The third argument picks the occurrence. Occurrence 0 is the totals after month 2 (December
    // 2027), and occurrence 2 is the part year after month 24.
    EXPECT_EQ(lineOf(r.run.pages, "Year End Total", 0),
              (Lines{"Year End Total", grid(paid1), grid(interest1), grid(paid1 - interest1)}));
    const double paid3 = sum(L.LoanPay, 15, 24), interest3 = sum(L.LoanInterest, 15, 24);
    EXPECT_EQ(lineOf(r.run.pages, "Year End Total", 2),
              (Lines{"Year End Total", grid(paid3), grid(interest3), grid(paid3 - interest3)}));
    // The cumulative row of the last pair shows the running totals at month 24, which are array
    // index 23.
    EXPECT_EQ(lineOf(r.run.pages, "Cumulative Total", 2),
              (Lines{"Cumulative Total", grid(L.LoanCumPaid[23]), grid(L.LoanCumInterest[23]),
                     grid(L.LoanCumPaid[23] - L.LoanCumInterest[23])}));
    EXPECT_DOUBLE_EQ(L.LoanBal[23], 0.0);

    // Cumulative values: the running totals in the rows.
    in.plan.CumulativeValues = 1;
    const ConRun cum = runLoan(in);
    const Lines row = lineOf(cum.run.pages, "13");
    EXPECT_EQ(Lines(row.begin() + 2, row.end()),
              (Lines{grid(L.LoanCumPaid[12]), grid(L.LoanCumInterest[12]),
                     grid(L.LoanCumPaid[12] - L.LoanCumInterest[12]), grid(L.LoanBal[12])}));
}

// Characters wide enough that the balance with its fee no longer fits its half of the line,
// while the balance and the rate still fit the line together.
const TextMeasurer& wideHeading() {
    // Static, so the returned reference stays valid while the case table below keeps a pointer to
    // it.
    static const FixedWidthMeasurer measurer(1.0 / 140);
    return measurer;
}

// The wide-measurer case expects the same heading texts as the thin one, so the balance and fee
// text must stay one whole text even when the layout changes. Fee 150 raises the balance from 2000
// to 2150.
TEST(ConSchedule, HeadingOfEveryPageShowsTheBalanceFeeAndRate) {
    const struct {
        double fee;
        int rateKind;
        const TextMeasurer* measurer;
        const char* balance;
        const char* rate;
    } cases[] = {
        {0, 1, &thin(), "Loan Balance of $2,000.00", "8.0000% Annual Percentage Rate"},
        {150, 1, &thin(), "Loan Balance of $2,150.00  (Includes $150.00 Fee)",
         "8.0000% Annual Percentage Rate"},
        {150, 1, &wideHeading(), "Loan Balance of $2,150.00  (Includes $150.00 Fee)",
         "8.0000% Annual Percentage Rate"},
        {0, 2, &thin(), "Loan Balance of $2,000.00", "8.0000% Annual Effective Rate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        LoanTerms terms;
        // A 60-month term gives enough rows to run past one page, which the page-count assertion
        // below requires.
        terms.months = 60;
        terms.fee = c.fee;
        terms.rateKind = c.rateKind;
        const ConRun r =
            runLoan(loanPlan(kTwoDebts, terms, {&plan::TClientRec::ConRptSchedule}), *c.measurer);
        const PageStream& pages = r.run.pages;
        ASSERT_GT(pages.pageCount(), 1u);
        for (const Page& page : pages.pages()) {
            EXPECT_TRUE(pageHas(page, "Consolidated Loan Schedule"));
            EXPECT_TRUE(pageHas(page, c.balance));
            EXPECT_TRUE(pageHas(page, c.rate));
            EXPECT_TRUE(pageHas(page, "Loan Consolidation Report: Schedule"));
        }
        EXPECT_EQ(lineOf(pages, "Paymt"),
                  (Lines{"Paymt", "Payment", "Monthly", "Monthly", "Monthly", "Remaining"}));
        EXPECT_EQ(lineOf(pages, "#"),
                  (Lines{"#", "Period", "Payment", "Interest", "Principal", "Balance"}));
        // Every month exactly once, in order, and no row below the footer.
        Lines months;
        for (const Page& page : pages.pages()) {
            expectBodyAboveFooter(page);
            for (const TextOp* t : page.texts()) {
                if (allDigits(t->text))
                    months.push_back(t->text);
            }
        }
        EXPECT_EQ(months, expectedSequence(r.loan.NewLoanMonths, {}));
    }
}

// Starting in May, months 1–8 are May–Dec 2027 and 29 full years follow, 8 + 29×12 = 356. That
// leaves months 357..360 (indices 356..359) as the last part year.
TEST(ConSchedule, LastPartYearTotalsThatDoNotFitStandBelowTheNextHeading) {
    // A 360-month loan from May with calendar years: the part year of months 357..360.
    // The top margin shifts how full the last page is; where the totals no longer fit,
    // the next page holds only the heading and the totals, those of month 360. With
    // cumulative values there are no totals, and never a page without month rows.
    LoanTerms terms;
    terms.months = 360;
    terms.rate = 6;
    ReportInputs in =
        loanPlan({{"Home", 90000, 700, 7, 5}}, terms, {&plan::TClientRec::ConRptSchedule}, 5);
    const auto hasMonthRows = [](const Page& page) {
        const Lines texts = textsOf(page);
        return std::any_of(texts.begin(), texts.end(), allDigits);
    };
    // Counts the margins at which the last page holds no month rows. At least one of the 40 steps
    // must produce that case for the test to exercise it.
    int carried = 0;
    for (int step = 0; step < 40; ++step) {
        // Steps the top margin from 0.5 to 2.45 by 0.05, which moves where the last page fills up.
        in.settings.topMargin = 0.5 + 0.05 * step;
        SCOPED_TRACE(in.settings.topMargin);
        const ConRun r = runLoan(in);
        const calc::ConsolidationResult& L = r.loan;
        ASSERT_EQ(L.NewLoanMonths, 360);
        const PageStream& pages = r.run.pages;
        const Page& last = pages.page(pages.pageCount());
        // Every page except the last must carry month rows. Only the final page may hold the
        // heading with the totals alone.
        for (std::size_t p = 1; p < pages.pageCount(); ++p)
            EXPECT_TRUE(hasMonthRows(pages.page(p))) << "page " << p;
        double paid = 0, interest = 0;
        for (std::size_t i = 356; i < 360; ++i) {
            paid = calc::RoundToCents(paid + L.LoanPay[i]);
            interest = calc::RoundToCents(interest + L.LoanInterest[i]);
        }
        // However the totals are paged, the last "Year End Total" must be the part year and the
        // last "Cumulative Total" the totals at month 360.
        const int totals = count(pages, "Year End Total");
        EXPECT_EQ(lineOf(pages, "Year End Total", totals - 1),
                  (Lines{"Year End Total", grid(paid), grid(interest), grid(paid - interest)}));
        EXPECT_EQ(lineOf(pages, "Cumulative Total", totals - 1),
                  (Lines{"Cumulative Total", grid(L.LoanCumPaid[359]), grid(L.LoanCumInterest[359]),
                         grid(L.LoanCumPaid[359] - L.LoanCumInterest[359])}));
        EXPECT_TRUE(pageHas(last, "Year End Total"));
        if (!hasMonthRows(last)) {
            ++carried;
            EXPECT_TRUE(pageHas(last, "Consolidated Loan Schedule"));
            EXPECT_TRUE(pageHas(last, "Paymt"));
        }

        // With cumulative values there are no totals rows to carry over, so every page, including
        // the last, must hold month rows.
        ReportInputs cum = in;
        cum.plan.CumulativeValues = 1;
        const ConRun c = runLoan(cum);
        for (const Page& page : c.run.pages.pages())
            EXPECT_TRUE(hasMonthRows(page));
        EXPECT_EQ(count(c.run.pages, "Year End Total"), 0);
    }
    EXPECT_GT(carried, 0);
}

TEST(ConReport, LoanThatCannotBeComputedGivesItsMessageAndNoPages) {
    // Aggregate order follows LoanTerms: method, months, payment, rate, rateKind, fee. With 1800
    // at 12 %, the first month's interest is 18, so a payment of 10 never reduces the balance.
    const struct {
        const char* name;
        LoanTerms terms;
        const char* says;
    } cases[] = {
        {"term of 0 months", {calc::kConSpecifyTerm, 0, 0, 8, 1, 0}, "0 months"},
        {"payment below the first interest",
         {calc::kConSpecifyPayment, 0, 10, 12, 1, 0},
         "never be repaid"},
        {"fee making it longer than 360 months",
         {calc::kConSpecifyPayment, 0, 11, 6, 1, 100},
         "not paid off within 360 months"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 1800 at 6 % with 11.00 a month takes 342 months; a fee of 100 makes it 400.
        TfrmReport2 report(
            loanPlan({{"Card", 1800, 60, 19.9, 5}}, c.terms,
                     {&plan::TClientRec::ConRptSchedule, &plan::TClientRec::ConRptSummary,
                      &plan::TClientRec::ConRptGraph}));
        // All three sections are chosen, yet a failed calculation must give CalcFailed, a message
        // holding the case's phrase, and no pages at all.
        const auto run = reports_test::runReport(report, thin());
        EXPECT_EQ(run.result.outcome, ReportOutcome::CalcFailed);
        EXPECT_NE(run.result.message.find(c.says), std::string::npos) << run.result.message;
        EXPECT_EQ(run.pages.pageCount(), 0u);
    }
}

// ---------------------------------------------------------------- Summary

TEST(ConSummary, DebtRowsTotalsAndConsolidationRow) {
    // Three balances add to 1200 + 800 + 450.50 = 2450.50 and the payments to 60 + 50 + 25 = 135,
    // which the Totals and Consolidation rows must show.
    std::vector<DebtSpec> debts = kTwoDebts;
    debts.push_back({"An Extremely Long Store Card", 450.5, 25, 24, 12});
    LoanTerms terms;
    terms.method = calc::kConAutomatic;
    terms.rate = 7.25;
    terms.rateKind = 2;
    ReportInputs in = loanPlan(debts, terms, {&plan::TClientRec::ConRptSummary});
    // Gives the second debt rate kind 4 with rate 0.03, which the summary is expected to print as
    // "0.0300% Dly".
    in.plan.Debts[1].RateKind = 4;
    in.plan.Debts[1].Rate = 0.03;
    const ConRun r = runLoan(in);
    const calc::ConsolidationResult& L = r.loan;
    const PageStream& pages = r.run.pages;
    ASSERT_EQ(pages.pageCount(), 1u);
    EXPECT_TRUE(pageHas(pages.page(1), "Loan Consolidation Report: Summary "));
    EXPECT_EQ(lineOf(pages, "Current Debts"), (Lines{"Current Debts"}));
    EXPECT_EQ(lineOf(pages, "Debts"), (Lines{"Debts", "Balance", "Payment", "Interest Rate",
                                             "Payments", "Paid", "To Pay"}));
    EXPECT_EQ(lineOf(pages, "Card"),
              (Lines{"Card", "$1,200.00", "$60.00", "19.9000% APR", grid(L.DebtCurPaid[0]),
                     grid(L.DebtCurInterest[0]), std::to_string(L.DebtCurMonths[0])}));
    EXPECT_EQ(lineOf(pages, "Loan")[3], "0.0300% Dly");
    // Names are cut to 17 characters.
    EXPECT_EQ(lineOf(pages, "An Extremely Long")[1], "$450.50");
    EXPECT_EQ(lineOf(pages, "Totals"),
              (Lines{"Totals", "$2,450.50", "$135.00", grid(L.CurTotalPaid),
                     grid(L.CurTotalInterest), std::to_string(L.CurMaxMonths)}));
    // The consolidation row uses the loan's rate kind 2, expected as "7.2500% Eff", and the new
    // loan's paid, interest and month figures.
    EXPECT_EQ(lineOf(pages, "Consolidation"),
              (Lines{"Consolidation", "$2,450.50", "$135.00", "7.2500% Eff", grid(L.NewTotalPaid),
                     grid(L.NewTotalInterest), std::to_string(L.NewLoanMonths)}));
}

TEST(ConSummary, TotalsRowsHoldTheirFiguresWholeWhereTheDebtRowsDo) {
    // Characters just narrow enough for "$20,000.00" in the 1-unit balance cell in the
    // rows' font (11 points), not in the totals font (12 points).
    const FixedWidthMeasurer measurer(1.0 / 128);
    // 12000 + 8000 makes totals of 20000, whose text "$20,000.00" fits the balance cell only at
    // the smaller font.
    LoanTerms terms;
    terms.method = calc::kConAutomatic;
    const ConRun r = runLoan(loanPlan({{"Card", 12000, 600, 19.9, 5}, {"Loan", 8000, 500, 9, 9}},
                                      terms, {&plan::TClientRec::ConRptSummary}),
                             measurer);
    EXPECT_EQ(lineOf(r.run.pages, "Card")[1], "$12,000.00");
    EXPECT_EQ(lineOf(r.run.pages, "Totals")[1], "$20,000.00");
    EXPECT_EQ(lineOf(r.run.pages, "Consolidation")[1], "$20,000.00");
}

TEST(ConSummary, BoxLinesFollowTheSavingsFeeMonthsAndPayment) {
    // monthsSaved and reduced are asserted against the computed result first. A wrong expectation
    // in the table then fails there, not in the text comparison.
    const struct {
        const char* name;
        LoanTerms terms;
        bool monthsSaved;  // MonthsSaved > 0
        bool reduced;      // the new payment is below the sum of the current ones
    } cases[] = {
        // The sum of the payments at a lower rate: sooner, the same payment.
        {"automatic, lower rate", {calc::kConAutomatic, 0, 0, 6, 1, 0}, true, false},
        // The same with a fee of 150.
        {"automatic, fee 150", {calc::kConAutomatic, 0, 0, 6, 1, 150}, true, false},
        // A long term: a smaller payment, but later.
        {"term 60", {calc::kConSpecifyTerm, 60, 0, 12, 1, 0}, false, true},
        // A payment above the current ones.
        {"payment 200", {calc::kConSpecifyPayment, 0, 200, 12, 2, 0}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ConRun r = runLoan(loanPlan(kTwoDebts, c.terms, {&plan::TClientRec::ConRptSummary}));
        const calc::ConsolidationResult& L = r.loan;
        ASSERT_EQ(L.MonthsSaved > 0, c.monthsSaved) << L.MonthsSaved;
        ASSERT_EQ(L.NewLoanPayment < L.TotalCurPay, c.reduced);
        // The savings line subtracts the case's fee from the interest savings. For the fee-150
        // case, the fee lowers the stated total by 150.
        Lines expected = {"Loan consolidation produces:",
                          "Total savings of " + grid(L.InterestSavings - c.terms.fee) + "."};
        if (c.monthsSaved)
            expected.push_back("All debts paid off " + FormatDuration(L.MonthsSaved) + " early.");
        if (c.reduced)
            expected.push_back("A monthly payment reduced by " +
                               grid(L.TotalCurPay - L.NewLoanPayment) + ".");
        // The box's lines are the last of the page before the footer.
        expected.push_back("Date printed: 3/9/2027");
        const auto texts = textsOf(r.run.pages.page(1));
        const auto at = std::find(texts.begin(), texts.end(), expected[0]);
        ASSERT_NE(at, texts.end());
        // Compares only as many texts as expected, stopping at the page's end, so a box cut short
        // yields a shorter slice rather than reading past the end.
        EXPECT_EQ(Lines(at, std::min(texts.end(), at + static_cast<long>(expected.size()))),
                  expected);
    }
}

TEST(ConSummary, TheBoxIsClosedUnderItsLastLineBoxedOrPlain) {
    for (int boxed : {1, 0}) {
        SCOPED_TRACE(boxed);
        // A 60-month term at 12 % gives a reduced payment and no months saved, so the box has
        // three lines: the header, the savings line and the reduced-payment line.
        ReportInputs in = loanPlan(kTwoDebts, {calc::kConSpecifyTerm, 60, 0, 12, 1, 0},
                                   {&plan::TClientRec::ConRptSummary});
        in.plan.BoxedGrid = static_cast<std::uint8_t>(boxed);
        const ConRun r = runLoan(in);
        const Page& page = r.run.pages.page(1);
        const TextOp* first = nullptr;
        const TextOp* last = nullptr;
        for (const TextOp* t : page.texts()) {
            if (t->text == "Loan consolidation produces:")
                first = t;
            if (t->text.rfind("A monthly payment reduced by ", 0) == 0)
                last = t;
        }
        ASSERT_NE(first, nullptr);
        ASSERT_NE(last, nullptr);
        // The box spans three quarters of the print width from one eighth in.
        const double left = 0.5 + 7.5 / 8;
        const double right = left + 7.5 * 3 / 4;
        int top = 0, bottom = 0, sides = 0;
        for (const DrawOp& op : page.ops) {
            const auto* l = std::get_if<LineOp>(&op);
            if (l == nullptr)
                continue;
            // Horizontal rules spanning exactly left to right are counted as top when they lie
            // within 0.3 above the first line's baseline, and as bottom within 0.3 below the last.
            const bool horizontal = std::abs(l->y1 - l->y2) < 1e-9;
            if (horizontal && std::abs(std::min(l->x1, l->x2) - left) < 1e-9 &&
                std::abs(std::max(l->x1, l->x2) - right) < 1e-9) {
                if (l->y1 < first->baseline && l->y1 > first->baseline - 0.3)
                    ++top;
                if (l->y1 > last->baseline && l->y1 < last->baseline + 0.3)
                    ++bottom;
            }
            // Vertical segments at either edge are counted, so each of the three lines contributes
            // one on the left and one on the right. The same count is expected whether BoxedGrid
            // is 1 or 0.
            if (!horizontal && (std::abs(l->x1 - left) < 1e-9 || std::abs(l->x1 - right) < 1e-9))
                ++sides;
        }
        EXPECT_EQ(top, 1);
        EXPECT_EQ(bottom, 1);
        EXPECT_EQ(sides, 2 * 3);  // both sides of its three lines
    }
}

TEST(ConSummary, FiftyDebtsContinueOnTheNextPageEachOnce) {
    // Balances run 600 to 5500 and rates cycle through 5..11 by i % 7, giving enough rows to
    // overflow the first page.
    std::vector<DebtSpec> debts;
    for (int i = 1; i <= 50; ++i)
        debts.push_back({"Debt " + std::to_string(i), 500.0 + 100 * i, 100, 5.0 + i % 7, i % 28});
    LoanTerms terms;
    terms.method = calc::kConAutomatic;
    ReportInputs in = loanPlan(debts, terms, {&plan::TClientRec::ConRptSummary});
    const ConRun r = runLoan(in);
    const PageStream& pages = r.run.pages;
    ASSERT_GT(pages.pageCount(), 1u);
    for (int d = 1; d <= 50; ++d)
        EXPECT_EQ(count(pages, "Debt " + std::to_string(d)), 1) << d;
    EXPECT_EQ(count(pages, "Totals"), 1);
    EXPECT_EQ(count(pages, "Consolidation"), 1);
    EXPECT_EQ(count(pages, "Loan consolidation produces:"), 1);
    // Every page must start with the "Current Debts" heading or hold the box, and nothing may run
    // into the footer.
    for (const Page& page : pages.pages()) {
        EXPECT_TRUE(pageHas(page, "Current Debts") ||
                    pageHas(page, "Loan consolidation produces:"));
        expectBodyAboveFooter(page);
    }
}

TEST(ConSummary, FormatDuration) {
    // Whole years and leftover months are joined with "and", and singular forms are used for 1.
    // Zero or negative months give the empty string.
    const std::pair<int, const char*> cases[] = {{14, "1 YEAR and 2 MONTHS"},
                                                 {27, "2 YEARS and 3 MONTHS"},
                                                 {12, "1 YEAR"},
                                                 {1, "1 MONTH"},
                                                 {11, "11 MONTHS"},
                                                 {0, ""},
                                                 {-3, ""}};
    for (const auto& [months, text] : cases)
        EXPECT_EQ(FormatDuration(months), text) << months;
}

// ---------------------------------------------------------------- Graph

bool isLegend(const RectOp& r) {
    // Legend swatches measure 1 by 0.1. Matching that size within 1e-9 keeps them out of the bar
    // lists.
    return std::abs((r.right - r.left) - 1.0) < 1e-9 && std::abs((r.bottom - r.top) - 0.1) < 1e-9;
}

// The filled bars of a colour, outside the legend, in drawing order.
std::vector<RectOp> barsOf(const Page& page, Color color) {
    return reports_test::filledRects(page, color, isLegend);
}

TEST(ConGraph, GapGrowsWithTheLinesLeft) {
    // The cases fit a gap of 0.25 plus 0.04 per line above 28, capped at 1.5. For example, 40
    // gives 0.25 + 0.04 × 12 = 0.73, and 60 would give 1.53 but is held at 1.5.
    const std::pair<int, double> cases[] = {{10, 0.25}, {28, 0.25}, {40, 0.73},
                                            {59, 1.49}, {60, 1.5},  {90, 1.5}};
    for (const auto& [lines, gap] : cases)
        EXPECT_NEAR(ConGraphBody::chartGap(lines), gap, 1e-9) << lines;
}

TEST(ConGraph, ThreeChartsOfTwoBarsWithTheirTexts) {
    LoanTerms terms;
    terms.method = calc::kConSpecifyTerm;
    terms.months = 18;
    terms.fee = 150;
    ReportInputs in = loanPlan(kTwoDebts, terms, {&plan::TClientRec::ConRptGraph});
    // With patterns 3 and 9 set here, the bars below are expected to use a cross-hatched brush for
    // current and a solid brush for proposed.
    in.settings.currentPlanPattern = 3;
    in.settings.proposedPlanPattern = 9;
    const ConRun r = runLoan(in, compact());
    const calc::ConsolidationResult& L = r.loan;
    ASSERT_EQ(r.run.pages.pageCount(), 1u);
    const Page& page = r.run.pages.page(1);
    for (const char* text :
         {"Current Debts", "Loan Consolidation", "Interest Paid", "Principal and Interest Paid",
          "Time Needed to Pay Off Debts", "Loan Consolidation Report: Graph"})
        EXPECT_TRUE(pageHas(page, text)) << text;
    // The principal-and-interest chart compares the total balance plus current interest against
    // the new loan's balance, which includes the fee, plus its interest.
    const double curPI = L.TotalBalance + L.CurTotalInterest;
    const double newPI = L.NewLoanBalance + L.NewTotalInterest;
    Lines texts = {
        "Interest paid making current payments on debts: " + grid(L.CurTotalInterest),
        "Interest paid with loan consolidation: " + grid(L.NewTotalInterest),
        "Interest savings: " + grid(L.InterestSavings),
        "Principal & Interest paid making current payments on debts: " + grid(curPI),
        "Principal & Interest paid with loan consolidation: " + grid(newPI),
        "Total savings: " + grid(L.InterestSavings - 150),
        "Months to pay off debts making current payments: " + std::to_string(L.CurMaxMonths),
        "Months to pay off debts with loan consolidation: " + std::to_string(L.NewLoanMonths)};
    ASSERT_GT(L.MonthsSaved, 0);
    texts.push_back("All debts paid off " + FormatDuration(L.MonthsSaved) + " early");
    for (const std::string& text : texts)
        EXPECT_TRUE(pageHas(page, text)) << text;

    // Bars: the longer of each pair fills the frame less 0.2 inch; the other in proportion.
    const auto current = barsOf(page, in.settings.currentPlanColor);
    const auto proposed = barsOf(page, in.settings.proposedPlanColor);
    ASSERT_EQ(current.size(), 3u);
    ASSERT_EQ(proposed.size(), 3u);
    // The frame runs from the 0.5 left margin to 0.5 from the right edge of 8.5, less 0.2, leaving
    // 7.3 for the longer bar. The shorter bar is scaled as 7.3 × its value / largest.
    const double room = 8.5 - 0.5 - 0.5 - 0.2;
    const std::pair<double, double> values[] = {{L.CurTotalInterest, L.NewTotalInterest},
                                                {curPI, newPI},
                                                {double(L.CurMaxMonths), double(L.NewLoanMonths)}};
    for (std::size_t c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        const double largest = std::max(values[c].first, values[c].second);
        EXPECT_NEAR(current[c].right - current[c].left, room * values[c].first / largest, 1e-6);
        EXPECT_NEAR(proposed[c].right - proposed[c].left, room * values[c].second / largest, 1e-6);
        EXPECT_NEAR(current[c].left, 0.5, 1e-9);
        EXPECT_NEAR(current[c].bottom - current[c].top, 0.16, 1e-9);
        // In each chart the proposed bar starts 0.01 below the 0.16-high current bar. Each later
        // chart's current bar starts more than 0.6 below the previous chart's proposed bar.
        EXPECT_NEAR(proposed[c].top, current[c].bottom + 0.01, 1e-9);
        EXPECT_EQ(current[c].brush->style, BrushStyle::Cross);
        EXPECT_EQ(proposed[c].brush->style, BrushStyle::Solid);
        if (c > 0) {
            EXPECT_GT(current[c].top, proposed[c - 1].bottom + 0.6);
        }
    }
    // Tick labels: "0", then quarters of the longer bar's value.
    const int months = std::max(L.CurMaxMonths, L.NewLoanMonths);
    const double interest = std::max(L.CurTotalInterest, L.NewTotalInterest);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(pageHas(page, countTickLabel(months * i / 4.0))) << i;
        EXPECT_TRUE(pageHas(page, grid(interest * i / 4))) << i;
    }
    const Lines all = textsOf(page);
    // Exactly three "0" texts are expected, which fits one zero tick per chart.
    EXPECT_EQ(std::count(all.begin(), all.end(), "0"), 3);
    expectBodyAboveFooter(page);
}

TEST(ConGraph, MonthTickLabelsRoundHalfToEven) {
    // Halves go to the even neighbour (4.5 → 4, 7.5 → 8), other fractions to the nearest integer,
    // and thousands get a comma.
    const std::pair<double, const char*> cases[] = {{4.5, "4"},  {6.5, "6"},  {7.5, "8"},
                                                    {6.25, "6"}, {6.75, "7"}, {1234.5, "1,234"}};
    for (const auto& [value, label] : cases)
        EXPECT_EQ(countTickLabel(value), label) << value;
    // For 26 the quarters are 6.5, 13, 19.5 and 26. Half-to-even turns them into 6, 13, 20 and 26.
    const auto labels = tickLabels(26, countTickLabel);
    EXPECT_EQ(labels, (std::array<std::string, 5>{"0", "6", "13", "20", "26"}));
}

TEST(ConGraph, NoInterestGivesZeroScaleAndNoInterestBars) {
    LoanTerms terms;
    terms.method = calc::kConAutomatic;
    // A zero rate on both the debts and the loan makes both interest totals 0. Each 600 balance at
    // 50 a month takes the same time either way.
    terms.rate = 0;
    ReportInputs in = loanPlan({{"A", 600, 50, 0, 5}, {"B", 600, 50, 0, 6}}, terms,
                               {&plan::TClientRec::ConRptGraph});
    // Amounts are shown without cents here, which is why the interest chart's ticks read "$0". The
    // savings line is still expected as "$0.00".
    in.plan.DisplayCents = 0;
    const ConRun r = runLoan(in, compact());
    ASSERT_DOUBLE_EQ(r.loan.CurTotalInterest, 0.0);
    ASSERT_DOUBLE_EQ(r.loan.NewTotalInterest, 0.0);
    const Page& page = r.run.pages.page(1);
    // Only the other two charts have bars.
    EXPECT_EQ(barsOf(page, in.settings.currentPlanColor).size(), 2u);
    EXPECT_EQ(barsOf(page, in.settings.proposedPlanColor).size(), 2u);
    const auto texts = textsOf(page);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "$0"), 4);  // the interest chart's ticks
    EXPECT_TRUE(pageHas(page, "Interest savings: $0.00"));
    // The same months: no line of months saved.
    EXPECT_EQ(r.loan.MonthsSaved, 0);
    EXPECT_FALSE(pageContains(page, "All debts paid off"));
}

TEST(ConGraph, TallHeaderClosesTheGapsSoTheChartsStayAboveTheFooter) {
    // Three header lines, a title, a provided-for line and two footer lines shrink the room left
    // for the three charts.
    ReportInputs in = loanPlan(kTwoDebts, {}, {&plan::TClientRec::ConRptGraph});
    in.plan.ReportTitle.setText("A Title");
    in.plan.ProvidedFor.setText("Someone");
    in.settings.permanentHeaderLine = {"Header one", "Header two", "Header three"};
    in.settings.permanentFooterLine = {"Footer one", "Footer two", ""};
    // The gap the lines left ask for would carry the last chart into the footer.
    const ConRun r = runLoan(in, compact());
    const Page& page = r.run.pages.page(1);
    // The lowest text is the last chart's final line: either the months-with-consolidation line or
    // the months-saved line, whichever sits lower.
    double lowest = 0;
    for (const TextOp* t : page.texts()) {
        if (t->text.rfind("Months to pay off debts with", 0) == 0 ||
            t->text.rfind("All debts paid off", 0) == 0)
            lowest = std::max(lowest, t->baseline);
    }
    ASSERT_GT(lowest, 0);
    double footerTop = page.height;
    for (const TextOp* t : page.texts()) {
        if (t->text == "Footer one")
            footerTop = t->baseline;
    }
    // Uses the same 0.25 clearance as expectBodyAboveFooter, but measured from the first custom
    // footer line rather than from the page number.
    EXPECT_LT(lowest, footerTop - 0.25);
}

}  // namespace
}  // namespace reports
