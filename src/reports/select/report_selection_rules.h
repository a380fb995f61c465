#pragma once

// The rules of the two report selection dialogs that need no window: reading the
// days-before and due-day fields, which options are usable for the chosen sections, and
// which list item a stored format number selects.

#include <optional>
#include <string>

namespace reports {

inline constexpr const char* kDaysBeforeMessage =
    "Days before payment must be between 0 and 14.  Please correct.";
inline constexpr const char* kDayDueMessage =
    "Payment Due Day must be between 1 and 28.  Please correct.";

// The trimmed text as a whole number from 0 to 14; nothing for anything else.
std::optional<int> ReadDaysBefore(const std::string& text);
// The trimmed text as a whole number from 1 to 28; nothing for anything else.
std::optional<int> ReadDayDue(const std::string& text);

// The ten sections of the debt elimination reports, in report order.
struct DebtElimSections {
    bool overview = false, monthPayOnly = false, monthPayBal = false, dailyPayOnly = false,
         dailyPayBal = false, calendar = false, summary = false, moneySave = false,
         timeSave = false, princInt = false;
};

struct DebtElimEnabling {
    bool dailyFormat = false;    // either daily schedule
    bool monthlyFormat = false;  // either monthly schedule
    bool boxedGrid = false;      // any of the seven table sections (not the graphs)
    bool cumulative = false;     // the monthly payment and balance schedule
};
DebtElimEnabling debtElimEnabling(const DebtElimSections& s);

struct ConsolidationSections {
    bool schedule = false, summary = false, graph = false;
};

struct ConsolidationEnabling {
    bool dateFormat = false;  // with "Cumulative Values": the schedule
    bool cumulative = false;
    bool displayCents = false;  // schedule or graph
    bool boxedGrid = false;     // schedule or summary
};
ConsolidationEnabling consolidationEnabling(const ConsolidationSections& s);

// The list item a stored 1-based number selects; a number outside 1..itemCount selects the
// first item, so the list never stands empty and the next store writes a valid number.
int listIndexOfStored(int stored, int itemCount);

}  // namespace reports
