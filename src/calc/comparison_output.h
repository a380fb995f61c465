#pragma once

// The `debtplan compare` command: the comparison of the priority methods for one loaded
// plan, written as JSON or CSV.

#include <iosfwd>

#include "calc/schedule_output.h"
#include "plan/client_rec.h"

namespace calc {

// Compares the methods for the plan (already repaired on load, numDebts taken from
// DebtCount) and writes one entry per row, row 0 being "Current Plan":
//   JSON: [{"method": 0..11, "name", "months", "debt_free": "YYYY-MM", "total_interest",
//           "interest_saved"} or {"method", "name", "error": "<kind>", "message"}, ...]
//         ("interest_saved" is null when the current plan cannot be calculated);
//   CSV:  method,name,months,debt_free,total_interest,interest_saved,error
// A plan that cannot be compared at all (no debts, not a "Debt Reduction Schedule", a
// damaged amount) writes {"error": "<kind>", "message": "<text>"} in both formats, the
// message to `err`, and returns 3; numDebts outside 0..50 writes a one-line message to `err`
// and returns 3. Returns 0 otherwise, even when
// some rows carry an error. Numbers are written in their shortest exact round-trip form.
int runCompareCommand(const plan::TClientRec& plan, int numDebts, ScheduleFormat format,
                      std::ostream& out, std::ostream& err);

}  // namespace calc
