// DoSchedule: the consolidated loan month by month. Columns in elevenths of the print
// width: "#" 1, period 2, payment, interest, principal and balance 2 each.

#include <algorithm>

#include "calc/amount_format.h"
#include "calc/rounding.h"
#include "reports/generate/consolidation_bodies.h"
#include "reports/generate/frm_report2.h"

namespace reports {
namespace {

// Prints the consolidated loan's schedule over as many pages as needed. startSection resets the
// month cursor and the year sums; each printPage call defines the tab sets, repeats the heading
// and prints month rows from NextMonth until RoomFor fails, then returns false so that the next
// page continues at the same month. The year sums grow month by month, and yearTotals prints and
// resets them when YearCounter reaches a multiple of 12, and once more for a part year at the end.
// newRateNumber and newRateIsEffective format the new rate for this schedule and for the summary.
constexpr int kHeading1Set = 1;
constexpr int kHeading2Set = 2;
constexpr int kMonthSet = 3;
constexpr int kTotalsSet = 4;
// The six columns take 1 + 5 x 2 = 11 elevenths; the totals set has five cells, 3 + 4 x 2, because
// its first cell spans the "#" and period columns.
constexpr int kColumns = 6;

// Example: with yearEndOffset 9, months 1 to 3 raise the counter to 10, 11 and 12, so the first
// totals follow month 3 and then every 12th month after it.
bool yearEnds(int yearCounter) {
    return yearCounter % 12 == 0;
}

}  // namespace

std::string newRateNumber(const TfrmReport2& r) {
    return calc::FormatAmount(r.plan().ConNewRate, 4, false, r.locale());
}

bool newRateIsEffective(const TfrmReport2& r) {
    return r.plan().ConRateKind == 2;
}

void ConScheduleBody::startSection() {
    calendar_ = calc::SetUpDates(report_.plan());
    NextMonth = 1;
    YearPaid = 0;
    YearInterest = 0;
    YearCounter = calendar_.yearEndOffset;
}

void ConScheduleBody::defineTabs(ReportEngine& e) const {
    const TfrmReport2& r = report_;
    const double u = r.PrintWidth / 11;
    const double m = ReportFrame::kCellMargin;
    using namespace border;
    const auto set = [&](int number, bool totals, Justify first, Justify rest, int lines,
                         int shade) {
        e.clearTabs();
        // The totals rows join the "#" and period columns.
        e.setTab(std::nullopt, first, totals ? 3 * u : u, m, lines, shade);
        for (int i = totals ? 2 : 1; i < kColumns; ++i)
            e.setTab(std::nullopt, rest, 2 * u, m, lines, shade);
        e.saveTabs(number);
    };
    set(kHeading1Set, false, Justify::Center, Justify::Center,
        r.lines(kLeft | kRight | kTop, kNone), r.HeaderShade);
    set(kHeading2Set, false, Justify::Center, Justify::Center,
        r.lines(kLeft | kRight | kBottom, kBottom), r.HeaderShade);
    set(kMonthSet, false, Justify::Center, Justify::Right, r.lines(kAll, kNone), 0);
    set(kTotalsSet, true, Justify::Center, Justify::Right, r.lines(kAll, kNone), r.SubHeaderShade);
}

void ConScheduleBody::printHeading(ReportEngine& e) const {
    const TfrmReport2& r = report_;
    const plan::TClientRec& p = r.plan();
    const calc::ConsolidationResult& loan = *r.loan();
    e.restoreFont(slot::kSpacer);
    e.newLine();
    e.restoreFont(slot::kCustomHeader);
    e.printCenter(r.FitText(e, "Consolidated Loan Schedule", r.PrintWidth),
                  e.leftMargin() + r.PrintWidth / 2);
    e.newLine();
    e.restoreFont(slot::kSpacer);
    e.newLine();

    e.restoreFont(slot::kTotals);
    std::string balance = "Loan Balance of " + r.totalsMoney(loan.NewLoanBalance);
    if (p.ConFee > 0)
        balance += "  (Includes " + r.totalsMoney(p.ConFee) + " Fee)";
    const std::string rate =
        newRateNumber(r) +
        (newRateIsEffective(r) ? "% Annual Effective Rate" : "% Annual Percentage Rate");
    // Two halves; a balance with its fee that is wider than its half takes the room the
    // rate leaves, rather than losing its end.
    const double margins = 2 * ReportFrame::kCellMargin;
    // Example: with a print width of 8, a balance needing 5 and a rate needing 2.5 with its
    // margins, the balance cell grows from 4 to 5; a rate needing 3.5 limits it to 4.5; the cell
    // never shrinks below half.
    double left = r.PrintWidth / 2;
    const double needed = e.textWidth(balance) + margins;
    if (needed > left)
        left = std::max(left, std::min(needed, r.PrintWidth - e.textWidth(rate) - margins));
    e.clearTabs();
    e.setTab(std::nullopt, Justify::Left, left, ReportFrame::kCellMargin, border::kNone, 0);
    e.setTab(std::nullopt, Justify::Left, r.PrintWidth - left, ReportFrame::kCellMargin,
             border::kNone, 0);
    r.printRow(e, {balance, rate});

    e.restoreFont(slot::kHeader);
    e.setShadeColor(r.settings().gridHeaderShadeColor);
    e.newLine();
    e.restoreTabs(kHeading1Set);
    r.printRow(e, {"Paymt", "Payment", "Monthly", "Monthly", "Monthly", "Remaining"});
    e.restoreTabs(kHeading2Set);
    r.printRow(e, {"#", "Period", "Payment", "Interest", "Principal", "Balance"});
    e.restoreFont(slot::kBody);
    e.restoreTabs(kMonthSet);
}

void ConScheduleBody::yearTotals(ReportEngine& e, int k) {
    const TfrmReport2& r = report_;
    // The Cumulative Total row reads month k's entries in the cumulative arrays, so k must be a
    // loan month from 1 to NewLoanMonths.
    if (!r.CumValues) {
        const calc::ConsolidationResult& loan = *r.loan();
        const auto i = static_cast<std::size_t>(k - 1);
        e.restoreTabs(kTotalsSet);
        e.setShadeColor(r.settings().gridSubHeaderShadeColor);
        r.printRow(e, {"Year End Total", r.gridMoney(YearPaid), r.gridMoney(YearInterest),
                       r.gridMoney(YearPaid - YearInterest), ""});
        r.printRow(e, {"Cumulative Total", r.gridMoney(loan.LoanCumPaid[i]),
                       r.gridMoney(loan.LoanCumInterest[i]),
                       r.gridMoney(loan.LoanCumPaid[i] - loan.LoanCumInterest[i]), ""});
        e.restoreTabs(kMonthSet);
    }
    YearPaid = 0;
    YearInterest = 0;
}

bool ConScheduleBody::printPage(ReportEngine& e) {
    const TfrmReport2& r = report_;
    const calc::ConsolidationResult& loan = *r.loan();
    defineTabs(e);
    printHeading(e);
    const int last = loan.NewLoanMonths;
    int rowsOnPage = 0;
    for (; NextMonth <= last; ++NextMonth) {
        const int k = NextMonth;
        // A month that ends a year needs room for its row and both totals rows, so they never
        // split across pages; the check comes before YearCounter and the sums change, so a month
        // retried on the next page is not counted twice.
        if (!r.RoomFor(e, yearEnds(YearCounter + 1) ? 3 : 1))
            return false;
        ++YearCounter;
        std::string period;
        calc::CalcMonthAndYear(period, calendar_.year, calendar_.dueDayText, calendar_.dueDay,
                               calendar_.month, r.plan(), r.locale());
        const auto i = static_cast<std::size_t>(k - 1);
        // The sums are taken to the cent at each step, so no residue of adding builds up over the
        // year.
        YearPaid = calc::RoundToCents(YearPaid + loan.LoanPay[i]);
        YearInterest = calc::RoundToCents(YearInterest + loan.LoanInterest[i]);
        const double pay = r.CumValues ? loan.LoanCumPaid[i] : loan.LoanPay[i];
        const double interest = r.CumValues ? loan.LoanCumInterest[i] : loan.LoanInterest[i];
        // The principal is the payment less the interest; in cumulative mode both are running
        // totals, so the principal is one too.
        r.printRow(e, {std::to_string(k), period, r.gridMoney(pay), r.gridMoney(interest),
                       r.gridMoney(pay - interest), r.gridMoney(loan.LoanBal[i])});
        ++rowsOnPage;
        if (yearEnds(YearCounter))
            yearTotals(e, k);
    }
    // The part year at the end. Its totals need two lines; when they do not fit they
    // stand below the heading of the next page, still as the totals of the last month.
    // Cumulative values print no totals rows, so no page is started for them.
    if (!yearEnds(YearCounter) && !r.CumValues && last >= 1) {
        // When no month row went on this page because the months ended on the page before, the
        // totals print without a check, so the section cannot keep asking for new pages.
        if (rowsOnPage > 0 && !r.RoomFor(e, 2))
            return false;
        yearTotals(e, last);
    }
    return true;
}

}  // namespace reports
