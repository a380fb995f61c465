// DoOverview: what the user entered. Stage 1 the monthly budget (obligations and budget
// items in four list columns, the totals and what is left), stage 2 the variable extra
// payments in up to five groups, stage 3 the debts in entry order. Each stage goes on over
// as many pages as it needs.

#include <algorithm>
#include <array>

#include "app/common/locale_numbers.h"
#include "app/common/utf8_text.h"
#include "calc/amount_format.h"
#include "calc/rate_text.h"
#include "calc/rounding.h"
#include "calc/schedule_engine.h"
#include "reports/generate/comparison_bodies.h"
#include "reports/generate/frm_report.h"

namespace reports {
namespace {

// Debt names in the debts table are cut to this many characters.
constexpr std::size_t kNameLength = 17;
// The variable extra payments are laid out in at most this many side-by-side month groups.
constexpr int kExtraGroups = 5;

struct Item {
    std::string name;
    double amount;
};

// The obligations (or budget items) with an amount above 0, in item order. The plan record
// is packed: its fields are read by value.
std::vector<Item> itemsAboveZero(const plan::TClientRec& p, bool obligations) {
    std::vector<Item> items;
    for (int i = 0; i < plan::kBudgetLines; ++i) {
        // Only amounts above 0 become items. Zero and negative lines are left out of the list,
        // although sumOf still adds them into the totals.
        const double amount = obligations ? p.ObligationAmount[i] : p.BudgetAmount[i];
        if (amount > 0)
            items.push_back(
                {obligations ? p.ObligationName[i].text() : p.BudgetName[i].text(), amount});
    }
    return items;
}

double sumOf(const plan::TClientRec& p, bool obligations) {
    double sum = 0;
    for (int i = 0; i < plan::kBudgetLines; ++i)
        sum += obligations ? p.ObligationAmount[i] : p.BudgetAmount[i];
    return sum;
}

}  // namespace

// Each list is split over two columns, so the row count is half of the longer list, rounded up.
// For example, 5 obligations and 2 budget items give 3 rows.
int OverviewBody::budgetRows(int obligations, int budgetItems) {
    return (std::max(obligations, budgetItems) + 1) / 2;
}

// All stage progress is reset, so every section run starts with the budget.
void OverviewBody::startSection() {
    OverviewStage = 1;
    NextRow = 1;
    nextBudgetLine_ = 0;
    budgetTotalsDone_ = false;
    NextExtraMonth = 1;
    ExtraMonthsDone = 0;
    LastExtraMonth = 0;
}

bool OverviewBody::printPage(ReportEngine& e) {
    const plan::TClientRec& p = report_.plan();
    if (OverviewStage == 1) {
        // The budget is skipped when monthly income is 0 or less. When printBudget returns false,
        // the stage stays at 1, so the next page resumes the budget.
        if (p.MonthlyIncome > 0 && !printBudget(e))
            return false;
        NextExtraMonth = 1;
        ExtraMonthsDone = 0;
        LastExtraMonth = 0;
        // The scan runs from the end, so LastExtraMonth becomes the last month with a positive
        // variable extra, or 0 when there is none.
        for (int m = plan::kScheduleMonths; m >= 1; --m) {
            if (p.VariableExtra[m - 1] > 0) {
                LastExtraMonth = m;
                break;
            }
        }
        OverviewStage = 2;
    }
    if (OverviewStage == 2) {
        // Stage 2 runs only when variable extras are in use and months remain to print. A page
        // break keeps the stage at 2.
        if (calc::CheckVariable(p) && ExtraMonthsDone < LastExtraMonth && !printExtraPayments(e)) {
            return false;
        }
        OverviewStage = 3;
    }
    return printDebts(e);
}

bool OverviewBody::printBudget(ReportEngine& e) {
    const TfrmReport& r = report_;
    const plan::TClientRec& p = r.plan();
    const std::vector<Item> obligations = itemsAboveZero(p, true);
    const std::vector<Item> budget = itemsAboveZero(p, false);
    const int rows =
        budgetRows(static_cast<int>(obligations.size()), static_cast<int>(budget.size()));
    // Column c shows items[c / 2 == 0 ? obligations : budget] from (c % 2) * rows on.
    const std::array<const std::vector<Item>*, 4> lists = {&obligations, &obligations, &budget,
                                                           &budget};
    const auto itemAt = [&](int column, int line) -> const Item* {
        const auto& list = *lists[static_cast<std::size_t>(column)];
        const int index = (column % 2) * rows + line;
        return line < rows && index < static_cast<int>(list.size())
                   ? &list[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    const double u = r.PrintWidth / 14;
    // The columns start at these multiples of PrintWidth / 14. Each one holds a name cell of 2
    // units and an amount cell of 1.2 units.
    const std::array<double, 4> columnAt = {0, 3.5 * u, 7.3 * u, 10.8 * u};
    const double m = ReportFrame::kCellMargin;
    // The tab stops of the given columns: a name cell and an amount cell each.
    const auto columnTabs = [&](const std::vector<int>& columns, bool heading) {
        e.clearTabs();
        const int lines =
            heading ? r.lines(border::kAll, border::kBottom) : r.lines(border::kAll, border::kNone);
        const int shade = heading ? r.HeaderShade : 0;
        for (int c : columns) {
            e.setTab(e.leftMargin() + columnAt[static_cast<std::size_t>(c)],
                     heading ? Justify::Center : Justify::Left, 2 * u, m, lines, shade);
            e.setTab(std::nullopt, heading ? Justify::Center : Justify::Right, 1.2 * u, m, lines,
                     shade);
        }
    };

    bool printed = false;
    if (nextBudgetLine_ < rows || !budgetTotalsDone_) {
        // The heading is printed on the first entry, and again on each resumed page while item
        // lines remain.
        if (nextBudgetLine_ < rows || nextBudgetLine_ == 0) {
            // Heading of every column that holds items; the first of each list always.
            e.restoreFont(slot::kBodyBold);
            e.newLine();
            std::vector<int> used;
            std::vector<std::string> texts;
            for (int c = 0; c < 4; ++c) {
                if (c % 2 == 0 || itemAt(c, 0) != nullptr) {
                    used.push_back(c);
                    texts.push_back(c < 2 ? "Obligations" : "Budget");
                    texts.push_back("Payment");
                }
            }
            e.setShadeColor(r.settings().gridHeaderShadeColor);
            columnTabs(used, true);
            r.printRow(e, texts);
            printed = true;
        }
        e.restoreFont(slot::kBody);
        bool linePrinted = false;
        for (; nextBudgetLine_ < rows; ++nextBudgetLine_) {
            // The first line after the heading is printed without a room check, so each page makes
            // some progress. Every later line needs 1 line free.
            if (linePrinted && !r.RoomFor(e, 1))
                return false;
            std::vector<int> used;
            std::vector<std::string> texts;
            for (int c = 0; c < 4; ++c) {
                if (const Item* item = itemAt(c, nextBudgetLine_)) {
                    used.push_back(c);
                    texts.push_back(item->name);
                    texts.push_back(r.gridMoneyCents(item->amount));
                }
            }
            columnTabs(used, false);
            r.printRow(e, texts);
            linePrinted = true;
        }
    }

    e.restoreFont(slot::kTotals);
    // The 3-line check applies only when this call printed the heading. On a resumed call, the
    // totals print without the check, so they are never deferred twice.
    if (printed && !r.RoomFor(e, 3))
        return false;
    double debtPayments = 0;
    // "Total Debt" is the sum of the current payments of the entered debts.
    for (int d = 1; d <= r.numDebts(); ++d)
        debtPayments += p.Debts[static_cast<std::size_t>(d - 1)].CurrentPayment;
    const double obligationTotal = sumOf(p, true);
    const double budgetTotal = sumOf(p, false);
    const double middle = e.pageWidth() / 2;
    e.newLine();
    e.printCenter("Monthly Income: " + r.totalsMoney(p.MonthlyIncome) +
                      "   Total Obligations: " + r.totalsMoney(obligationTotal) +
                      "   Total Budget: " + r.totalsMoney(budgetTotal) +
                      "   Total Debt: " + r.totalsMoney(debtPayments),
                  middle);
    e.newLine();
    // Rounded first, so that the residue of summing amounts never reads as a shortfall.
    const double left =
        calc::RoundToCents(p.MonthlyIncome - budgetTotal - obligationTotal - debtPayments);
    // For example, an income of 3000 less a budget of 1000, obligations of 1500 and debt payments
    // of 700 leaves -200. The line then warns of a shortfall of 200.
    if (left < 0) {
        e.printCenter("   WARNING: Your monthly income is insufficient by " +
                          r.gridMoneyCents(-left) + " to meet your obligations, debts and budget.",
                      middle);
    } else {
        e.printCenter("   Extra Funds Available: " + r.gridMoneyCents(left), middle);
    }
    e.newLine();
    // Marking the totals done makes a resumed call skip the whole budget block.
    budgetTotalsDone_ = true;
    return true;
}

bool OverviewBody::printExtraPayments(ReportEngine& e) {
    const TfrmReport& r = report_;
    const plan::TClientRec& p = r.plan();
    e.restoreFont(slot::kBodyBold);
    if (!r.RoomFor(e, 3))
        return false;
    e.newLine();
    const int remaining = LastExtraMonth - ExtraMonthsDone;
    // For example, 23 remaining months give 5 rows and 5 columns. When only 7 lines are left, the
    // rows are capped at 3 and the columns stay at 5, so this page holds 15 months.
    int rows = (remaining + kExtraGroups - 1) / kExtraGroups;
    int columns = kExtraGroups;
    const int left = e.linesLeft();
    // Four lines are held back for the two heading rows and the space around the table.
    if (rows > left - 4) {
        rows = std::max(0, left - 4);
    } else {
        columns = (remaining + rows - 1) / rows;
    }
    // With no room for even one row, false is returned so that the table starts on the next page.
    if (rows == 0)
        return false;

    const double u = r.PrintWidth / 24;
    const double m = ReportFrame::kCellMargin;
    // The groups stand 5 units apart. Each is 4 units wide (a 1-unit month cell and a 3-unit
    // amount cell), which leaves a 1-unit gap between groups.
    const auto groupLeft = [&](int g) { return e.leftMargin() + 5 * u * g; };
    e.setShadeColor(r.settings().gridHeaderShadeColor);
    e.clearTabs();
    std::vector<std::string> first;
    std::vector<std::string> second;
    for (int g = 0; g < columns; ++g) {
        e.setTab(groupLeft(g), Justify::Center, 4 * u, m,
                 r.lines(border::kLeft | border::kRight | border::kTop, border::kNone),
                 r.HeaderShade);
        first.push_back("Extra Payments");
        second.push_back("Mo");
        second.push_back("Amount");
    }
    r.printRow(e, first);
    e.clearTabs();
    const int secondLines =
        r.lines(border::kLeft | border::kRight | border::kBottom, border::kBottom);
    for (int g = 0; g < columns; ++g) {
        e.setTab(groupLeft(g), Justify::Center, u, m, secondLines, r.HeaderShade);
        e.setTab(std::nullopt, Justify::Center, 3 * u, m, secondLines, r.HeaderShade);
    }
    r.printRow(e, second);

    e.restoreFont(slot::kBody);
    const int body = r.lines(border::kAll, border::kNone);
    for (int row = 0; row < rows; ++row) {
        e.clearTabs();
        std::vector<std::string> cells;
        for (int g = 0; g < kExtraGroups; ++g) {
            // The months run down each column in turn. With 5 rows from month 1, row 0 shows
            // months 1, 6, 11, 16 and 21.
            const int month = NextExtraMonth + row + g * rows;
            if (month > LastExtraMonth)
                break;
            e.setTab(groupLeft(g), Justify::Right, u, m, body, 0);
            e.setTab(std::nullopt, Justify::Right, 3 * u, m, body, 0);
            cells.push_back(std::to_string(month));
            cells.push_back(r.gridMoneyCents(p.VariableExtra[month - 1]));
            // ExtraMonthsDone counts the cells printed, and NextExtraMonth is derived from it, so
            // the next page resumes right after the last month shown.
            ++ExtraMonthsDone;
        }
        r.printRow(e, cells);
    }
    e.newLine();
    NextExtraMonth = ExtraMonthsDone + 1;
    // The result is true only when every month up to LastExtraMonth is printed. Otherwise the
    // stage goes on over the next page.
    return ExtraMonthsDone >= LastExtraMonth;
}

bool OverviewBody::printDebts(ReportEngine& e) {
    const TfrmReport& r = report_;
    const plan::TClientRec& p = r.plan();
    e.restoreFont(slot::kHeader);
    // Six lines are needed for the blank line, the two heading rows and room for at least a few
    // debts.
    if (!r.RoomFor(e, 6))
        return false;
    e.newLine();
    const double u = r.PrintWidth / 8;
    const double m = ReportFrame::kCellMargin;
    // The widths add up to 8 units of PrintWidth / 8, so the table fills the print width.
    const std::array<double, 7> widths = {2, 1, 1, 1, 1.5, 0.75, 0.75};
    const auto tabs = [&](int lines, int shade, bool heading) {
        e.clearTabs();
        for (std::size_t i = 0; i < widths.size(); ++i) {
            const Justify j = heading ? Justify::Center : (i == 0 ? Justify::Left : Justify::Right);
            e.setTab(std::nullopt, j, widths[i] * u, m, lines, shade);
        }
    };
    e.setShadeColor(r.settings().gridHeaderShadeColor);
    tabs(r.lines(border::kLeft | border::kRight | border::kTop, border::kNone), r.HeaderShade,
         true);
    r.printRow(e, {" ", "Minimum", "Current", " ", "Interest", "Due", " "});
    tabs(r.lines(border::kLeft | border::kRight | border::kBottom, border::kBottom), r.HeaderShade,
         true);
    r.printRow(e, {"Debt Name", "Payment", "Payment", "Balance", "Rate", "Day", "Priority"});
    e.restoreFont(slot::kBody);
    tabs(r.lines(border::kAll, border::kNone), 0, false);
    // NextRow persists across pages, and the headings above are printed again on each page before
    // the remaining debts.
    for (; NextRow <= r.numDebts(); ++NextRow) {
        if (!r.RoomFor(e, 1))
            return false;
        const plan::TDebtRec& d = p.Debts[static_cast<std::size_t>(NextRow - 1)];
        r.printRow(e, {app::utf8Left(d.Name.text(), kNameLength), r.gridMoneyCents(d.MinPayment),
                       r.gridMoneyCents(d.CurrentPayment), r.gridMoneyCents(d.Balance),
                       calc::RateStr2(p, NextRow, 14, r.locale()), app::FormatCount(d.PayDay, 0, 0),
                       app::FormatCount(d.Priority, 0, 0)});
    }
    return true;
}

}  // namespace reports
