#pragma once

// The texts and choices of the "Compare Priority Methods" window that need no widget: what
// each cell of a row says, how the rows sort, which rows are the best, and whether a row's
// method can be taken over.

#include <array>
#include <string>

#include "calc/method_comparison.h"
#include "platform/locale_info.h"

namespace ui {

enum CompareColumn : int {
    kColMethod = 0,
    kColDebtFree,
    kColMonths,
    kColTotalInterest,
    kColInterestSaved,
    kColBest,
    kCompareColumns
};

// The column titles, in column order.
extern const std::array<const char*, kCompareColumns> kCompareColumnTitles;

// The methods (rows 1..11 with figures) with the least total interest and with the fewest
// months; ties to the cent, or in months, are all marked.
struct BestRows {
    std::array<bool, calc::kComparisonRows> byInterest{};
    std::array<bool, calc::kComparisonRows> byTime{};
};
BestRows FindBestRows(const calc::MethodComparison& comparison);

// A few words for a row without figures ("Over 360 months", ...).
std::string ShortReason(calc::CalcErrorKind kind);

// The cell texts of a row. A row without figures shows its short reason under "Debt-Free"
// and nothing in the figure columns.
std::string CellText(const calc::MethodOutcome& row, int column, const BestRows& best,
                     const platform::LocaleInfo& locale, bool currencyStyle);

// The value a column sorts a row by. Rows without figures (or without savings) get
// +infinity, so they come last in ascending order; "Best" puts the rows best in both
// respects first, then those best in one.
double SortValue(const calc::MethodOutcome& row, int column, const BestRows& best);

// Whether "Use This Method" can set the plan to the method of this row: a priority method
// with figures that is not the plan's method already.
bool CanUseMethod(const calc::MethodOutcome& row, int planMethod);

}  // namespace ui
