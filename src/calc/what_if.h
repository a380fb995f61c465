#pragma once

// The three calculations of the what-if calculator ("Debt Manipulation"): the months a
// payment needs, the total it pays, and the payment that clears the debt in given months.
// All charge monthly interest at the debt's monthly equivalent rate, "Daily" included.
// They show nothing: the messages a calculation gives are returned, in the order the
// calculator shows them, each a box with an OK button.

#include <vector>

#include "plan/client_rec.h"
#include "platform/box_message.h"

namespace calc {

// The edit that gets the focus after a refusal.
enum class WhatIfField { None, Payment, Months };

struct DurationResult {
    bool ok = false;
    bool hasMonths = false;  // false only when the payment can never repay the debt
    double months = 0;       // a whole number
    WhatIfField focus = WhatIfField::None;
    std::vector<platform::BoxMessage> messages;
};

// TfrmWhatIf.CalcDuration: the term rounded up to whole payments (TermInMonths + 0.49999 to
// the nearest whole number, at every rate; 0 when nothing is owed). Refuses (message
// "Error") a payment that does not exceed the first month's interest, and one that needs
// more than 1200 months; warns (message "Warning", not a refusal) above 360 months, also
// after the 1200-month refusal.
DurationResult CalcDuration(const plan::TDebtRec& debt, double payment);

struct TotalPaymentsResult {
    bool repaid = false;  // false: the payment never repays the debt, no total exists
    double total = 0.0;
    int months = 0;
};

// TfrmWhatIf.CalcTotalPayments: the total of all payments until the debt is repaid (a rest
// below half a cent counts as repaid). A
// payment that never repays it (the balance is not lower than twelve months earlier, or
// more than 1000 years) ends with repaid false instead of running for ever. Gives no
// message: CalcDuration has already said why.
TotalPaymentsResult CalcTotalPayments(const plan::TDebtRec& debt, double payment);

struct PaymentResult {
    bool ok = false;
    double payment = 0.0;
    WhatIfField focus = WhatIfField::None;
    std::vector<platform::BoxMessage> messages;
};

// TfrmWhatIf.CalcPayment: the payment that clears the debt in `months` months: the level
// payment rounded to the cent and, where the monthly rounding of the interest would leave
// a rest for a month more, the fewest cents more that clear it in time (0 when nothing is
// owed). Refuses (message "Error") when the rounded payment does not exceed the first
// month's interest, and months below 1 with the calculator's invalid-months message.
PaymentResult CalcPayment(const plan::TDebtRec& debt, int months);

// The debt's rate for the calculator: its monthly equivalent rate ("Effective" for a kind
// outside 1..4, 0 for a rate of 0).
double WhatIfRate(const plan::TDebtRec& debt);

}  // namespace calc
