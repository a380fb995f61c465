#pragma once

// `debtplan compare`: prints the comparison of the priority methods for one plan.

#include <ostream>

#include "plan/client_rec.h"
#include "schedule_command.h"

namespace debtplan {

// Compares the priority methods for `plan` (loaded as the program loads it) and prints one
// row per method after the current plan. Returns the exit status: 0 when the comparison
// was printed, 3 when the plan cannot be compared (the error object is printed), another
// non-zero status otherwise.
int runCompareCommand(const plan::TClientRec& plan, int numDebts, ScheduleFormat format,
                      std::ostream& out, std::ostream& err);

}  // namespace debtplan
