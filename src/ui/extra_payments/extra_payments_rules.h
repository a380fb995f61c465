#pragma once

// The rules of the extra payments forms that need no window: the checks of a range of
// months, the months a range fills, and the texts of their messages.

#include <string>
#include <variant>
#include <vector>

#include "plan/client_rec.h"
#include "platform/locale_info.h"

namespace ui {

// What the range form holds, as typed.
struct RangeEntry {
    std::string startMonth;
    std::string endMonth;
    std::string setEvery;
    std::string payment;
};

// A range that passed the checks.
struct RangeFill {
    int startMonth = 1;
    int endMonth = 1;
    int every = 1;
    double payment = 0;
};

enum class RangeField { StartMonth, EndMonth, SetEvery, Payment };
struct RangeProblem {
    RangeField field;  // where the cursor goes
    std::string message;
};

// The checks in their order: start month, end month (whole numbers 1..360), start not
// after end, every 1..12, and the payment an amount of 0 or more.
std::variant<RangeFill, RangeProblem> CheckRange(const RangeEntry& entry,
                                                 const platform::LocaleInfo& locale);

// The months a range fills: start, start + every, ... up to and including the end month.
std::vector<int> RangeMonths(const RangeFill& fill);

// "Invalid extra payment specified.  Please correct."
extern const char* const kInvalidExtraPayment;

}  // namespace ui
