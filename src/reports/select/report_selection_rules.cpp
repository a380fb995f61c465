/*
 * Holds the checks behind the report selection dialogs that need no window: range-checked reads of
 * the two day fields, which options the ticked sections make usable, and the list position of a
 * stored number.
 */
#include "reports/select/report_selection_rules.h"

#include "app/common/typed_text.h"

namespace reports {
namespace {

std::optional<int> readInRange(const std::string& text, int low, int high) {
    const std::optional<int> value = app::readWholeNumber(text);
    // Both bounds are inclusive: for the due day, "28" reads as 28 and "29" gives nothing.
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ReadDaysBefore(const std::string& text) {
    return readInRange(text, 0, 14);
}

std::optional<int> ReadDayDue(const std::string& text) {
    return readInRange(text, 1, 28);
}

DebtElimEnabling debtElimEnabling(const DebtElimSections& s) {
    DebtElimEnabling e;
    e.dailyFormat = s.dailyPayOnly || s.dailyPayBal;
    e.monthlyFormat = s.monthPayOnly || s.monthPayBal;
    e.boxedGrid = s.overview || s.monthPayOnly || s.monthPayBal || s.dailyPayOnly ||
                  s.dailyPayBal || s.calendar || s.summary;
    e.cumulative = s.monthPayBal;
    return e;
}

ConsolidationEnabling consolidationEnabling(const ConsolidationSections& s) {
    ConsolidationEnabling e;
    e.dateFormat = s.schedule;
    e.cumulative = s.schedule;
    e.displayCents = s.schedule || s.graph;
    e.boxedGrid = s.schedule || s.summary;
    return e;
}

int listIndexOfStored(int stored, int itemCount) {
    // Turns a stored 1-based number into a 0-based index: 3 with five items gives 2, while 0 or 6
    // gives 0.
    return stored >= 1 && stored <= itemCount ? stored - 1 : 0;
}

}  // namespace reports
