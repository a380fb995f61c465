#pragma once

// `debtplan whatif`: the what-if calculator of one debt without windows. It runs what the
// "Debt Manipulation" window runs when it opens and on "&Calc", and prints the figures and
// the boxes the window would show as JSON.

#include <optional>
#include <ostream>
#include <string>

#include "plan/client_rec.h"

namespace debtplan {

struct WhatIfRequest {
    int debt = 1;                       // 1-based
    std::optional<double> payment;      // the debt's current payment when not given
    std::optional<std::string> months;  // the months the current payment needs when not given
};

// Prints {"debt", "name", "current", "alter_payment", "alter_duration", "messages"} for
// debt `request.debt` of `plan` (loaded as the program loads it, `numDebts` from
// DebtCount). Numbers are in their shortest exact round-trip form; a value that was not
// computed (a refusal stopped the calculation, or a payment never repays) is null.
// Returns 0, 3 when a refusal stopped the calculation, 1 when the plan has no such debt
// (the message goes to `err`).
int runWhatIfCommand(const plan::TClientRec& plan, int numDebts, const WhatIfRequest& request,
                     std::ostream& out, std::ostream& err);

}  // namespace debtplan
