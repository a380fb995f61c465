/*
 * Picks the report dialog from the plan's ReductionPlan value and shows it modally: 2 opens the
 * consolidation dialog, any other value opens the debt elimination one.
 */
#include "reports/select/run_report_selection.h"

#include "reports/select/frm_consolidation_report.h"
#include "reports/select/frm_debt_elim_report.h"

namespace reports {

void runReportSelection(QWidget* owner, plan::TClientRec& plan,
                        const ReportSelectionServices& services) {
    if (plan.ReductionPlan == 2) {
        TfrmConsolidationReport dialog(plan, services, owner);
        dialog.exec();
        return;
    }
    TfrmDebtElimReport dialog(plan, services, owner);
    dialog.TimedReport = plan.ReductionPlan == 3;
    dialog.exec();
}

}  // namespace reports
