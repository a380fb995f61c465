// DoSummary of the consolidation report: the debts as they are against the new loan, in
// eighths of the print width (columns of 2, 1, 0.9, 1.4, 1, 1 and 0.7), and the box of
// what consolidation produces.

#include "app/common/locale_numbers.h"
#include "app/common/utf8_text.h"
#include "calc/amount_format.h"
#include "calc/rate_text.h"
#include "reports/generate/consolidation_bodies.h"
#include "reports/generate/duration_text.h"
#include "reports/generate/frm_report2.h"

namespace reports {
namespace {

// Prints the consolidation summary over as many pages as needed. startSection resets the debt
// cursor; each printPage call redefines the tab sets and, until the totals are done, repeats the
// headings and prints debts from NextDebt, then the two totals rows, then the box built by
// boxLines. When RoomFor fails, it returns false and keeps NextDebt and totalsDone_, so the next
// call resumes there; once the totals are done, a later page holds only the box.
constexpr std::size_t kNameLength = 17;

// These are the numbers under which defineTabs saves each tab set for the printing steps to
// restore.
constexpr int kTitleSet = 1;
constexpr int kHeading1Set = 2;
constexpr int kHeading2Set = 3;
constexpr int kDebtSet = 4;
constexpr int kTotalsSet = 5;

std::string months(int n) {
    return app::FormatCount(n, 1, 0);
}

}  // namespace

void ConSummaryBody::startSection() {
    NextDebt = 1;
    totalsDone_ = false;
}

// The box has two to four lines: the savings line (interest saved less the fee) always, the early
// payoff line only when months are saved, and the payment cut line only when the new payment is
// lower.
std::vector<std::string> ConSummaryBody::boxLines() const {
    const TfrmReport2& r = report_;
    const calc::ConsolidationResult& loan = *r.loan();
    std::vector<std::string> lines = {
        "Loan consolidation produces:",
        "Total savings of " + r.totalsMoney(loan.InterestSavings - r.plan().ConFee) + "."};
    if (loan.MonthsSaved > 0)
        lines.push_back("All debts paid off " + FormatDuration(loan.MonthsSaved) + " early.");
    if (loan.NewLoanPayment < loan.TotalCurPay) {
        lines.push_back("A monthly payment reduced by " +
                        r.totalsMoney(loan.TotalCurPay - loan.NewLoanPayment) + ".");
    }
    return lines;
}

void ConSummaryBody::defineTabs(ReportEngine& e) const {
    const TfrmReport2& r = report_;
    const double u = r.PrintWidth / 8;
    const double m = ReportFrame::kCellMargin;
    using namespace border;
    e.clearTabs();
    e.setTab(std::nullopt, Justify::Center, 8 * u, m, r.lines(kAll, kBottom), r.HeaderShade);
    e.saveTabs(kTitleSet);
    // The widths in eighths sum to 2 + 1 + 0.9 + 1.4 + 1 + 1 + 0.7 = 8, the whole print width,
    // which the title cell also spans as 8 u.
    static constexpr double kWidths[] = {2, 1, 0.9, 1.4, 1, 1, 0.7};
    const auto set = [&](int number, bool heading, int lines, int shade) {
        e.clearTabs();
        for (std::size_t i = 0; i < std::size(kWidths); ++i) {
            // Headings are centred; in the data rows the name column is left-justified and every
            // figure right-justified.
            const Justify justify =
                heading ? Justify::Center : (i == 0 ? Justify::Left : Justify::Right);
            e.setTab(std::nullopt, justify, kWidths[i] * u, m, lines, shade);
        }
        e.saveTabs(number);
    };
    set(kHeading1Set, true, r.lines(kLeft | kRight | kTop, kNone), r.HeaderShade);
    set(kHeading2Set, true, r.lines(kLeft | kRight | kBottom, kBottom), r.HeaderShade);
    set(kDebtSet, false, r.lines(kAll, kNone), 0);
    set(kTotalsSet, false, r.lines(kAll, kNone), r.SubHeaderShade);
}

void ConSummaryBody::printHeadings(ReportEngine& e) const {
    const TfrmReport2& r = report_;
    e.restoreFont(slot::kHeader);
    e.setShadeColor(r.settings().gridHeaderShadeColor);
    e.newLine();
    e.restoreTabs(kTitleSet);
    r.printRow(e, {"Current Debts"});
    e.restoreTabs(kHeading1Set);
    r.printRow(e, {"", "Current", "Current", "", "Total", "Interest", "Months"});
    e.restoreTabs(kHeading2Set);
    r.printRow(e, {"Debts", "Balance", "Payment", "Interest Rate", "Payments", "Paid", "To Pay"});
}

void ConSummaryBody::printTotals(ReportEngine& e) const {
    const TfrmReport2& r = report_;
    const calc::ConsolidationResult& loan = *r.loan();
    e.restoreTabs(kTotalsSet);
    e.setShadeColor(r.settings().gridSubHeaderShadeColor);
    r.printRow(e, {"Totals", r.totalsMoney(loan.TotalBalance), r.totalsMoney(loan.TotalCurPay), "",
                   r.totalsMoney(loan.CurTotalPaid), r.totalsMoney(loan.CurTotalInterest),
                   months(loan.CurMaxMonths)});
    r.printRow(
        e, {"Consolidation", r.totalsMoney(loan.NewLoanBalance), r.totalsMoney(loan.NewLoanPayment),
            newRateNumber(r) + "% " + (newRateIsEffective(r) ? "Eff" : "APR"),
            r.totalsMoney(loan.NewTotalPaid), r.totalsMoney(loan.NewTotalInterest),
            months(loan.NewLoanMonths)});
}

void ConSummaryBody::printBox(ReportEngine& e) const {
    const TfrmReport2& r = report_;
    const std::vector<std::string> lines = boxLines();
    using namespace border;
    e.newLine();
    // Each line gets its own one-cell tab, 3/4 of the print width starting 1/8 in from the margin,
    // so the box is centred; only the first line draws the top border and only the last the
    // bottom, so the lines form one frame.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int sides = kLeft | kRight;
        if (i == 0)
            sides |= kTop;
        if (i + 1 == lines.size())
            sides |= kBottom;
        e.clearTabs();
        e.setTab(e.leftMargin() + r.PrintWidth / 8, Justify::Center, r.PrintWidth * 3 / 4,
                 ReportFrame::kCellMargin, sides, 0);
        r.printRow(e, {lines[i]});
    }
}

bool ConSummaryBody::printPage(ReportEngine& e) {
    const TfrmReport2& r = report_;
    const plan::TClientRec& p = r.plan();
    const calc::ConsolidationResult& loan = *r.loan();
    defineTabs(e);
    bool printed = false;
    if (!totalsDone_) {
        printHeadings(e);
        e.restoreFont(slot::kBody);
        e.restoreTabs(kDebtSet);
        for (; NextDebt <= loan.numDebts; ++NextDebt) {
            // The first row on a page prints without a check, so every page makes progress even
            // when a single row does not fit.
            if (printed && !r.RoomFor(e, 1))
                return false;
            const auto i = static_cast<std::size_t>(NextDebt - 1);
            const plan::TDebtRec& debt = p.Debts[i];
            // Names are cut by utf8Left to kNameLength; the rate text is given the debt's 1-based
            // number, NextDebt.
            r.printRow(
                e,
                {app::utf8Left(debt.Name.text(), kNameLength), r.gridMoneyCents(debt.Balance),
                 r.gridMoneyCents(debt.CurrentPayment), calc::RateStr2(p, NextDebt, 0, r.locale()),
                 r.gridMoneyCents(loan.DebtCurPaid[i]), r.gridMoneyCents(loan.DebtCurInterest[i]),
                 months(loan.DebtCurMonths[i])});
            printed = true;
        }
        // The totals rows keep the rows' font, so that their figures fit the same cells.
        e.restoreFont(slot::kBody);
        // The two totals rows are checked together so that they never split; with nothing yet
        // printed on the page they print at once.
        if (printed && !r.RoomFor(e, 2))
            return false;
        printTotals(e);
        totalsDone_ = true;
        printed = true;
    }
    e.restoreFont(slot::kTotals);
    // The box is checked against its full line count so that it stays on one page; on a page that
    // has nothing else printed, it prints without a check.
    if (printed && !r.RoomFor(e, static_cast<int>(boxLines().size())))
        return false;
    printBox(e);
    return true;
}

}  // namespace reports
