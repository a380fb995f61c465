#pragma once

// Opens the "Reports" dialog of the plan's reduction plan: the debt elimination reports
// for plans 1 and 3 (timed for 3), the consolidation reports for plan 2.

#include "plan/client_rec.h"
#include "reports/select/report_selection_services.h"

class QWidget;

namespace reports {

// Shows the dialog modally over `owner`. The chosen sections and options are in `plan`
// afterwards, also when the dialog was left by Cancel (the caller keeps and saves them).
void runReportSelection(QWidget* owner, plan::TClientRec& plan,
                        const ReportSelectionServices& services);

}  // namespace reports
