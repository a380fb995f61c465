/*
 * Turns a month count into text of years and months, such as "2 Years and 3 Months". The two
 * public functions differ only in the unit words they pass, title case or upper case, to one
 * shared builder.
 */
#include "reports/generate/duration_text.h"

#include "app/common/locale_numbers.h"

namespace reports {
namespace {

struct DurationWords {
    const char* year;
    const char* years;
    const char* month;
    const char* months;
};

std::string durationText(int months, const DurationWords& w) {
    if (months <= 0)
        return "";
    // For example, 27 months gives years 2 and rest 3, so the text is "2 Years and 3 Months". For
    // 12 months the rest is 0, so no " and " is added and the text is "1 Year".
    const int years = months / 12;
    const int rest = months % 12;
    std::string text;
    if (years == 1)
        text = std::string("1 ") + w.year;
    else if (years > 1)
        text = app::FormatCount(years, 1, 0) + " " + w.years;
    if (years > 0 && rest > 0)
        text += " and ";
    if (rest == 1)
        text += std::string("1 ") + w.month;
    else if (rest > 1)
        text += app::FormatCount(rest, 1, 0) + " " + w.months;
    return text;
}

}  // namespace

std::string YearsMonthsText(int months) {
    return durationText(months, {"Year", "Years", "Month", "Months"});
}

std::string FormatDuration(int months) {
    return durationText(months, {"YEAR", "YEARS", "MONTH", "MONTHS"});
}

}  // namespace reports
