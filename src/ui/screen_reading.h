#pragma once

// The main window's reading of its controls into the plan, with the checks that refuse a
// value, without widgets: the window hands over the texts and choices as they stand and
// shows the failure's box; the status bar reads the same way into a copy and shows the
// failure's few words.

#include <optional>
#include <string>

#include "plan/client_rec.h"
#include "platform/box_message.h"
#include "platform/locale_info.h"

namespace ui {

// The main window's controls as they stand: edit texts and 0-based combo box indexes.
struct ScreenFields {
    std::string conMonthsInLoan, timedMonths, conMonthlyPayment, conNewRate, conFee;
    std::string extraPayment, reportTitle, providedFor, providedBy, startYear;
    int reductionPlan = 0, conMethod = 0, extraPmtSrc = 0, priorityMethod = 0, conRateKind = 0,
        startMonth = 0;
    bool useMinimumPayment = false;
};

struct ScreenReading {
    bool ok = true;
    // On failure: the box, the control to focus (its object name), the field's label and
    // a few words for the status bar.
    platform::BoxMessage message;
    std::string focusControl;
    std::string fieldName;
    std::string shortReason;
    // The field values read before the checks stopped.
    std::optional<int> conMonthsInLoan, timedMonths;
    std::optional<double> conMonthlyPayment, conNewRate, conFee;
};

// Checks `fields` in the window's order and, when all pass, stores them into `plan` (debts
// 1..numDebts are checked for shared priorities and the consolidation's feasibility). An
// empty months text reads as 0. On failure `plan` is unchanged.
ScreenReading ReadScreen(const ScreenFields& fields, plan::TClientRec& plan, int numDebts,
                         const platform::LocaleInfo& locale);

}  // namespace ui
