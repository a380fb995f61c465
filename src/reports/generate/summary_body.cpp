// DoSummary: the current plan (every debt paid by its own current payment) set against the
// proposed payoff schedule, position by position, with what the proposed plan saves.

#include <algorithm>

#include "app/common/locale_numbers.h"
#include "app/common/utf8_text.h"
#include "calc/amount_format.h"
#include "calc/rate_text.h"
#include "reports/generate/comparison_bodies.h"
#include "reports/generate/frm_report.h"

namespace reports {
namespace {

constexpr std::size_t kNameLength = 17;
constexpr std::size_t kRunsPerLine = 3;

// Tab sets of the summary.
constexpr int kTitleSet = 1;
constexpr int kCurrentHeadingSet = 2;
constexpr int kCurrentRowSet = 3;
constexpr int kProposedHeading1Set = 4;
constexpr int kProposedHeading2Set = 5;
constexpr int kProposedRowSet = 6;

std::string count3(int n) {
    return app::FormatCount(n, 3, 0);
}

std::string number(int n) {
    return app::FormatCount(n, 0, 0);
}

}  // namespace

// Clears every resume point so the next printPage starts again with the current-plan title and its
// first row; the print methods advance these fields and rely on them to continue on a later page.
void SummaryBody::startSection() {
    currentDone_ = false;
    proposedStarted_ = false;
    nextCurrent_ = 1;
    NextRow = 1;
    nextRunLine_ = 0;
}

// True only when the report is not timed, minimum payments are in use and at least one debt's
// minimum is a percent; in that case paymentRuns gives a fixed three-cell note instead of listing
// runs.
bool SummaryBody::percentMode() const {
    const plan::TClientRec& p = report_.plan();
    if (report_.TimedReport || p.UseMinimumPayment == 0)
        return false;
    for (int d = 1; d <= report_.numDebts(); ++d) {
        if (p.Debts[static_cast<std::size_t>(d - 1)].MinPayIsPercent != 0)
            return true;
    }
    return false;
}

// Groups the months of equal payment into "count @ amount" runs, stopping at the first month whose
// payment is not above zero. Example: 200, 200, 200, 150, then 0 gives "3 @ 200" and "1 @ 150",
// and one empty string pads the list to three. If month 1 already pays nothing, close(0, 0) still
// adds one run with count 0.
std::vector<std::string> SummaryBody::paymentRuns(int position) const {
    if (percentMode())
        return {"% of loan used", "see schedule", "for details"};
    const calc::PayoffSchedule& s = *report_.schedule();
    std::vector<std::string> runs;
    const auto close = [&](int length, double amount) {
        runs.push_back(count3(length) + " @ " + report_.gridMoneyCents(amount));
    };
    int length = 0;
    double previous = 0;
    for (int m = 1; m <= calc::kMaxMonths; ++m) {
        const double pay = s.GetPay(position, m);
        if (!(pay > 0))
            break;
        if (length > 0 && pay != previous) {
            close(length, previous);
            length = 0;
        }
        ++length;
        previous = pay;
    }
    close(length, previous);
    // Pads to a multiple of kRunsPerLine so printProposedBlock can always read three cells per
    // line.
    while (runs.size() % kRunsPerLine != 0)
        runs.emplace_back();
    return runs;
}

// u is one thirteenth of the print width, and every set's widths add up to 13 units (for example 2
// + 1.5 + 5 + 0.8 + 2 + 1.7), so each row spans the full width.
void SummaryBody::defineTabs(ReportEngine& e) const {
    const TfrmReport& r = report_;
    const double u = r.PrintWidth / 13;
    const double m = ReportFrame::kCellMargin;
    const int shade = r.HeaderShade;
    const int body = r.lines(border::kAll, border::kNone);
    const auto set = [&](int number, const std::vector<double>& widths,
                         const std::vector<Justify>& justify, int lines, int cellShade) {
        e.clearTabs();
        for (std::size_t i = 0; i < widths.size(); ++i)
            e.setTab(std::nullopt, justify[i], widths[i] * u, m, lines, cellShade);
        e.saveTabs(number);
    };
    using J = Justify;
    // The 5-unit "Current Payments" heading column is split into three equal run columns in the
    // row sets, so the runs line up under that heading.
    const double third = 5.0 / 3;
    set(kTitleSet, {13}, {J::Center}, border::kNone, 0);
    set(kCurrentHeadingSet, {2, 1.5, 5, 0.8, 2, 1.7}, std::vector<J>(6, J::Center),
        r.lines(border::kAll, border::kBottom), shade);
    set(kCurrentRowSet, {2, 1.5, third, third, third, 0.8, 2, 1.7},
        {J::Left, J::Right, J::Right, J::Right, J::Right, J::Right, J::Right, J::Right}, body, 0);
    const std::vector<double> proposed = {2, 1.5, 5, 0.75, 0.75, 1.5, 1.5};
    set(kProposedHeading1Set, proposed, std::vector<J>(7, J::Center),
        r.lines(border::kLeft | border::kRight | border::kTop, border::kNone), shade);
    set(kProposedHeading2Set, proposed, std::vector<J>(7, J::Center),
        r.lines(border::kLeft | border::kRight | border::kBottom, border::kBottom), shade);
    set(kProposedRowSet, {2, 1.5, third, third, third, 0.75, 0.75, 1.5, 1.5},
        {J::Left, J::Right, J::Right, J::Right, J::Right, J::Right, J::Right, J::Right, J::Right},
        body, 0);
}

// rowsOnPage_ counts the rows on this page; the room checks only stop printing once it is above
// zero, so every page takes at least one row and a tall row cannot cause an endless run of empty
// pages.
bool SummaryBody::printPage(ReportEngine& e) {
    defineTabs(e);
    rowsOnPage_ = 0;
    // The current block comes first; once it finishes, currentDone_ stays set and later pages go
    // straight to the proposed block.
    if (!currentDone_) {
        if (!printCurrentBlock(e))
            return false;
        currentDone_ = true;
    }
    return printProposedBlock(e);
}

bool SummaryBody::printCurrentBlock(ReportEngine& e) {
    const TfrmReport& r = report_;
    const plan::TClientRec& p = r.plan();
    const calc::PayoffSchedule& s = *r.schedule();
    const calc::ComparisonFigures& f = *r.figures();
    const calc::CurrentPlan& cur = *r.currentPlan();
    const int n = s.numPositions;

    // Only the first page of the block prints the title and the totals; a continuation page starts
    // with a blank line and repeats the heading.
    if (nextCurrent_ == 1) {
        double payments = 0;
        double balances = 0;
        // The totals add Debts by index, not through PayoffOrder, so they do not depend on the
        // payoff order.
        for (int d = 1; d <= n; ++d) {
            payments += p.Debts[static_cast<std::size_t>(d - 1)].CurrentPayment;
            balances += p.Debts[static_cast<std::size_t>(d - 1)].Balance;
        }
        e.restoreFont(slot::kTotals);
        e.restoreTabs(kTitleSet);
        e.newLine();
        r.printRow(e, {app::FormatCount(n, 1, 0) + " debt" + (n == 1 ? "" : "s") +
                       " with a total current payment of " + r.totalsMoney(payments) +
                       " and a total balance of " + r.totalsMoney(balances)});
        e.newLine();
        r.printRow(e, {"Current Debt Analysis:   Interest Paid: " +
                       r.totalsMoney(f.CurPlanTotalInterest)});
    } else {
        e.restoreFont(slot::kHeader);
        e.newLine();
    }
    e.restoreFont(slot::kHeader);
    e.restoreTabs(kCurrentHeadingSet);
    e.setShadeColor(r.settings().gridHeaderShadeColor);
    r.printRow(e, {"Debt Name", "Balance", "Current Payments", "Months", "Interest Rate",
                   "Interest Paid"});
    e.restoreFont(slot::kBody);
    e.restoreTabs(kCurrentRowSet);
    for (; nextCurrent_ <= n; ++nextCurrent_) {
        // Returning false leaves nextCurrent_ on the row that did not fit, so the next page
        // resumes with it.
        if (rowsOnPage_ > 0 && !r.RoomFor(e, 1))
            return false;
        const int pos = nextCurrent_;
        const auto i = static_cast<std::size_t>(pos - 1);
        // Rows follow payoff order: PayoffOrder maps the position to the one-based debt index.
        const plan::TDebtRec& debt = p.Debts[static_cast<std::size_t>(s.PayoffOrder[i] - 1)];
        std::vector<std::string> row = {app::utf8Left(s.PositionName[i], kNameLength),
                                        r.totalsMoney(s.PositionStartBalance[i])};
        if (s.PositionStartBalance[i] > 0) {
            const int months = cur.CurPlanMonths[i];
            const double last = cur.CurPlanLastPayment[i];
            const double payment = debt.CurrentPayment;
            // When the last payment equals the regular one, a single run covers all months.
            // Otherwise the months before the last form one run and the last payment its own, e.g.
            // 12 months at 100 ending with 40 gives "11 @ 100" and "1 @ 40".
            if (last == payment) {
                row.insert(row.end(), {count3(months) + " @ " + r.totalsMoney(payment), "", ""});
            } else if (months > 1) {
                row.insert(row.end(), {count3(months - 1) + " @ " + r.totalsMoney(payment),
                                       "1 @ " + r.totalsMoney(last), ""});
            } else {
                // Paid off in the first month: only the smaller last payment.
                row.insert(row.end(), {count3(1) + " @ " + r.totalsMoney(last), "", ""});
            }
            row.push_back(number(months));
        } else {
            // A zero balance leaves the three run cells and the months cell blank.
            row.insert(row.end(), 4, "");
        }
        row.push_back(calc::RateStr(p, s, pos, 14, r.locale()));
        row.push_back(r.totalsMoney(cur.CurPlanInterest[i]));
        r.printRow(e, row);
        ++rowsOnPage_;
    }
    return true;
}

bool SummaryBody::printProposedBlock(ReportEngine& e) {
    const TfrmReport& r = report_;
    const calc::PayoffSchedule& s = *r.schedule();
    const calc::ComparisonFigures& f = *r.figures();
    const int n = s.numPositions;

    // The title is printed once; later pages of the block only repeat the two heading rows.
    if (!proposedStarted_) {
        // The title, both heading rows and a first line must stand on the same page.
        const double need = 2 * e.slotLineHeight(slot::kTotals) +
                            2 * e.slotLineHeight(slot::kHeader) + 2 * e.slotLineHeight(slot::kBody);
        if (rowsOnPage_ > 0 && e.yPos() + need > e.sectionBottom())
            return false;
        e.restoreFont(slot::kTotals);
        e.restoreTabs(kTitleSet);
        e.newLine();
        r.printRow(e, {"Proposed Debt Payoff Plan:   Interest Paid: " +
                       r.totalsMoney(f.PropPlanTotalInterest) +
                       "   Interest Saved: " + r.totalsMoney(f.TotalInterestSaved)});
        proposedStarted_ = true;
    } else {
        e.restoreFont(slot::kHeader);
        e.newLine();
    }
    e.restoreFont(slot::kHeader);
    e.setShadeColor(r.settings().gridHeaderShadeColor);
    e.restoreTabs(kProposedHeading1Set);
    r.printRow(e, {" ", "Original", " ", " ", "Months", "Interest", "Interest"});
    e.restoreTabs(kProposedHeading2Set);
    r.printRow(e, {"Debt Name", "Balance", "Current Payments", "Months", "Saved", "Paid", "Saved"});
    e.restoreFont(slot::kBody);
    e.restoreTabs(kProposedRowSet);

    // NextRow keeps the position across pages, and nextRunLine_ keeps the line within that
    // position's row.
    for (; NextRow <= n; ++NextRow) {
        const int pos = NextRow;
        const auto i = static_cast<std::size_t>(pos - 1);
        const std::vector<std::string> runs = paymentRuns(pos);
        // Example: 7 runs padded to 9 give 3 lines for this position.
        const int lines = static_cast<int>(runs.size() / kRunsPerLine);
        // If the rest of the row does not fit on a page that already has rows, the whole row moves
        // to the next page; on an empty page printing starts anyway and breaks line by line.
        if (!r.RoomFor(e, lines - nextRunLine_) && rowsOnPage_ > 0)
            return false;
        // Lines of the row, from where it stopped; a row taller than the page goes on with
        // its remaining lines on the next page.
        for (int line = nextRunLine_; line < lines; ++line) {
            // A break is allowed only after the first line printed on this page, so each page
            // advances by at least one line.
            if (line > nextRunLine_ && !r.RoomFor(e, 1)) {
                nextRunLine_ = line;
                return false;
            }
            const auto run = [&](std::size_t k) { return runs[kRunsPerLine * line + k]; };
            std::vector<std::string> row;
            // Only the first line carries the name, balance and saved figures; continuation lines
            // hold just the three runs.
            if (line == 0) {
                row = {app::utf8Left(s.PositionName[i], kNameLength),
                       r.gridMoneyCents(s.PositionStartBalance[i]), run(0), run(1), run(2)};
                if (s.PositionStartBalance[i] > 0) {
                    row.push_back(number(f.PropPlanMonths[i]));
                    // Months saved are the current plan's months minus the proposed plan's months.
                    row.push_back(number(f.CurPlanMonths[i] - f.PropPlanMonths[i]));
                    row.push_back(r.gridMoneyCents(f.PropPlanInterest[i]));
                    row.push_back(r.gridMoneyCents(f.InterestSaved(pos)));
                } else {
                    row.insert(row.end(), 4, "");
                }
            } else {
                row = {"", "", run(0), run(1), run(2), "", "", "", ""};
            }
            r.printRow(e, row);
        }
        // The row is finished, so the next position starts from its first line.
        nextRunLine_ = 0;
        ++rowsOnPage_;
    }
    return true;
}

}  // namespace reports
