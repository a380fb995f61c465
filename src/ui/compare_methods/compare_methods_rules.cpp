/*
 * Decides, without any widget, what the comparison table shows. FindBestRows marks the winning
 * methods once, and CellText and SortValue then read those marks together with each row's figures.
 * A row has figures only when its result is ok. A row without figures gets a reason text, blank
 * figure cells and an infinite sort key. Row 0 never takes part in the best marks.
 */
#include "ui/compare_methods/compare_methods_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/amount_format.h"

namespace ui {

const std::array<const char*, kCompareColumns> kCompareColumnTitles = {
    "Priority Method", "Debt-Free", "Months", "Total Interest", "Interest Saved", "Best"};

namespace {

bool HasFigures(const calc::MethodOutcome& row) {
    return row.result.ok();
}

bool SameCents(double a, double b) {
    return std::fabs(a - b) < 0.005;
}

}  // namespace

BestRows FindBestRows(const calc::MethodComparison& comparison) {
    BestRows best;
    // The minima start at infinity and INT_MAX, so if no method row has figures, nothing gets
    // marked.
    double leastInterest = std::numeric_limits<double>::infinity();
    int fewestMonths = std::numeric_limits<int>::max();
    // The first pass finds the least interest and fewest months among rows 1 and up that have
    // figures.
    for (int r = 1; r < calc::kComparisonRows; ++r) {
        const calc::MethodOutcome& row = comparison.rows[static_cast<std::size_t>(r)];
        if (!HasFigures(row)) {
            continue;
        }
        leastInterest = std::min(leastInterest, row.totalInterest);
        fewestMonths = std::min(fewestMonths, row.months);
    }
    for (int r = 1; r < calc::kComparisonRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const calc::MethodOutcome& row = comparison.rows[i];
        if (HasFigures(row)) {
            // Ties are all marked: with totals of 500.00, 500.003 and 520.00, the first two are
            // both best by interest.
            best.byInterest[i] = SameCents(row.totalInterest, leastInterest);
            best.byTime[i] = row.months == fewestMonths;
        }
    }
    return best;
}

std::string ShortReason(calc::CalcErrorKind kind) {
    switch (kind) {
        case calc::CalcErrorKind::ScheduleTooLong:
            return "Over 360 months";
        case calc::CalcErrorKind::PriorityCheck:
            return "Two debts share a priority";
        case calc::CalcErrorKind::NeverRepays:
            return "A payment never repays its debt";
        default:
            return "Cannot be calculated";
    }
}

std::string CellText(const calc::MethodOutcome& row, int column, const BestRows& best,
                     const platform::LocaleInfo& locale, bool currencyStyle) {
    if (column == kColMethod) {
        return std::string(calc::ComparisonRowName(row.method));
    }
    if (!HasFigures(row)) {
        return column == kColDebtFree ? ShortReason(row.result.kind) : std::string();
    }
    // The best marks are looked up by the row's method number rather than by its position.
    const auto i = static_cast<std::size_t>(row.method);
    switch (column) {
        case kColDebtFree: {
            const int m = row.debtFree.month;
            // Months 1 to 12 take the locale's short name; any other value, such as 13, is shown
            // as the number followed by the year.
            const std::string name = m >= 1 && m <= 12
                                         ? locale.shortMonthNames[static_cast<std::size_t>(m - 1)]
                                         : std::string();
            return (name.empty() ? std::to_string(m) : name) + " " +
                   std::to_string(row.debtFree.year);
        }
        case kColMonths:
            return std::to_string(row.months);
        case kColTotalInterest:
            return calc::FormatAmount(row.totalInterest, 2, currencyStyle, locale);
        case kColInterestSaved:
            return row.hasInterestSaved
                       ? calc::FormatAmount(row.interestSaved, 2, currencyStyle, locale)
                       : std::string();
        case kColBest: {
            if (best.byInterest[i] && best.byTime[i]) {
                return "Least interest, soonest";
            }
            if (best.byInterest[i]) {
                return "Least interest";
            }
            return best.byTime[i] ? "Soonest" : std::string();
        }
        default:
            return {};
    }
}

double SortValue(const calc::MethodOutcome& row, int column, const BestRows& best) {
    // Infinity puts rows without a value last in ascending order and first in descending order.
    constexpr double kLast = std::numeric_limits<double>::infinity();
    if (column == kColMethod) {
        return row.method;
    }
    if (!HasFigures(row)) {
        return kLast;
    }
    switch (column) {
        case kColDebtFree:
        // Debt-Free sorts by the month count, not by the text of the date.
        case kColMonths:
            return row.months;
        case kColTotalInterest:
            return row.totalInterest;
        case kColInterestSaved:
            return row.hasInterestSaved ? row.interestSaved : kLast;
        case kColBest: {
            const auto i = static_cast<std::size_t>(row.method);
            // The key is 0 for a row best in both respects, 1 for a row best in one, and 2 for a
            // row best in neither.
            return (best.byInterest[i] ? 0 : 1) + (best.byTime[i] ? 0 : 1);
        }
        default:
            return row.method;
    }
}

bool CanUseMethod(const calc::MethodOutcome& row, int planMethod) {
    // Refuses method numbers below 1 or past the comparison, rows without figures, and the method
    // the plan already has.
    return row.method >= 1 && row.method < calc::kComparisonRows && HasFigures(row) &&
           row.method != planMethod;
}

}  // namespace ui
