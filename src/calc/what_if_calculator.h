#pragma once

// The what-if calculator ("Debt Manipulation") without its window: the figures the form
// shows when it opens and what one calculation (TfrmWhatIf.CalcAll) puts into the second
// and third columns, with the boxes it shows in their order. The form and `debtplan whatif`
// both run these, so both show the same figures and messages. Nothing here writes to the
// plan.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/what_if.h"
#include "plan/client_rec.h"
#include "platform/box_message.h"

namespace calc {

// One box of the calculator, as the window shows it.
using WhatIfMessage = platform::BoxMessage;

// The figures of one column; nothing where no value was computed (a refusal, or a payment
// that never repays the debt and so has no total).
struct WhatIfColumn {
    std::optional<double> payment;
    std::optional<double> months;  // a whole number
    std::optional<double> total;

    friend bool operator==(const WhatIfColumn&, const WhatIfColumn&) = default;
};

// What the form shows when it opens: the debt's current payment, the months it needs (M0)
// and its total (T0). M0 also goes into the second column and, as text, into the months
// edit; T0 into all three totals.
struct WhatIfOpening {
    WhatIfColumn current;
    std::string monthsText;  // the months edit's first text; empty without M0
    std::vector<WhatIfMessage> messages;
};

WhatIfOpening OpenWhatIf(const plan::TDebtRec& debt);

// The months edit read as the calculation takes it: a whole number from 1 to 1200, blanks
// around it allowed; nothing for anything else (empty, "0", "abc", "1201", "12.5").
std::optional<int> ReadWhatIfMonths(std::string_view text);

// The outcome of one calculation for the payment P1 and the months edit's text.
struct WhatIfCalculation {
    // A refusal stopped the calculation: the form keeps the figures it showed before and
    // puts the focus on `focus`.
    bool refused = false;
    WhatIfField focus = WhatIfField::None;
    std::vector<WhatIfMessage> messages;
    WhatIfColumn alterPayment;   // P1, M1, T1
    WhatIfColumn alterDuration;  // P2, M2, T2
};

// TfrmWhatIf.CalcAll without the window: M2 from the text (the invalid-months refusal),
// M1 = CalcDuration(P1), P2 = CalcPayment(M2), then both totals. The values computed
// before a refusal are kept in the result (P1 always; M2 once the text was read).
WhatIfCalculation CalcAll(const plan::TDebtRec& debt, double payment, std::string_view monthsText);

}  // namespace calc
