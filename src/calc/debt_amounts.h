#pragma once

// The money a debt's payment fields stand for.

#include "plan/client_rec.h"

namespace calc {

// The minimum payment in money: a percentage minimum counts as
// RoundToCents(MinPayment * Balance / 100), an amount as itself.
double MinimumPaymentAmount(const plan::TDebtRec& debt);

}  // namespace calc
