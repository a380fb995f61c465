#pragma once

// A number of months as years and months, for the sentences of the reports.

#include <string>

namespace reports {

// "2 Years and 3 Months", "1 Year", "1 Month" (the savings graphs); empty for 0 or fewer.
std::string YearsMonthsText(int months);

// FormatDuration: "2 YEARS and 3 MONTHS", "1 YEAR", "1 MONTH" (the consolidation pages);
// empty for 0 or fewer.
std::string FormatDuration(int months);

}  // namespace reports
