/*
 * Checks a typed range of extra payments one field at a time in a fixed order, and returns the
 * problem from the first field that fails, naming where the cursor should go. It also expands a
 * checked range into the months it fills.
 */
#include "ui/extra_payments/extra_payments_rules.h"

#include "app/common/typed_text.h"

namespace ui {

const char* const kInvalidExtraPayment = "Invalid extra payment specified.  Please correct.";

std::variant<RangeFill, RangeProblem> CheckRange(const RangeEntry& entry,
                                                 const platform::LocaleInfo& locale) {
    const std::string limit = std::to_string(plan::kScheduleMonths);
    // A month counts only as a whole number from 1 to kScheduleMonths; anything outside that range
    // is treated the same as text that is not a number.
    auto month = [](const std::string& text) {
        const std::optional<int> m = app::readWholeNumber(text);
        return m && *m >= 1 && *m <= plan::kScheduleMonths ? m : std::nullopt;
    };
    const std::optional<int> start = month(entry.startMonth);
    if (!start)
        return RangeProblem{RangeField::StartMonth,
                            "Invalid start month specified.  Range must be between 1 and " + limit +
                                ".  Please correct."};
    const std::optional<int> end = month(entry.endMonth);
    if (!end)
        return RangeProblem{RangeField::EndMonth,
                            "Invalid end month specified.  Range must be between 1 and " + limit +
                                ".  Please correct."};
    // A start equal to the end passes and fills one month. When the start comes after the end, the
    // problem is reported on the start month field.
    if (*end < *start)
        return RangeProblem{RangeField::StartMonth,
                            "Start month cannot be after end month.  Please correct."};
    const std::optional<int> every = app::readWholeNumber(entry.setEvery);
    if (!every || *every < 1 || *every > 12)
        return RangeProblem{
            RangeField::SetEvery,
            "Invalid months specified.  Range must be between 1 and 12.  Please correct."};
    // The payment is read with the locale's separators, and zero is accepted.
    const std::optional<double> payment = app::readNonNegativeAmount(entry.payment, locale);
    if (!payment)
        return RangeProblem{RangeField::Payment, kInvalidExtraPayment};
    return RangeFill{*start, *end, *every, *payment};
}

std::vector<int> RangeMonths(const RangeFill& fill) {
    std::vector<int> months;
    // Steps from the start by `every` and stops once past the end, so the end month is filled only
    // when a step lands on it: start 3, end 12, every 4 gives 3, 7, 11.
    for (int m = fill.startMonth; m <= fill.endMonth; m += fill.every)
        months.push_back(m);
    return months;
}

}  // namespace ui
