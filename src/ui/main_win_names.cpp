/*
 * Gives the main window's controls the names that assistive technology reads. It hands
 * app::SetAccessibleNames the window and a table that pairs each child's object name with its
 * spoken name.
 */
#include "ui/main_win_names.h"

#include "app/widgets/qt_accessible_names.h"

namespace ui {

void NameMainWinControls(QWidget& window) {
    // Each left-hand entry is a child's object name, the same names the window's code uses for
    // these controls. The right-hand text is what a screen reader says, so the plan status label
    // is read as "Plan Outcome".
    app::SetAccessibleNames(window, {
                                        {"cmbxReductionPlan", "Reduction Plan"},
                                        {"lstbxDebt", "Debts"},
                                        {"cmbxExtraPmtSrc", "Extra Payment Source"},
                                        {"cxedtExtraPayment", "Extra Payment"},
                                        {"cmbxPriorityMethod", "Priority Method"},
                                        {"cmbxConMethod", "Consolidation Method"},
                                        {"edtConMonthlyPayment", "Monthly Payment"},
                                        {"edtConMonthsInLoan", "Months In Loan"},
                                        {"edtConNewRate", "New Rate"},
                                        {"cmbxConAPREff", "New Rate Kind"},
                                        {"edtConFee", "Fee"},
                                        {"edtTimedMonths", "Months To Pay"},
                                        {"edtReportTitle", "Report Title"},
                                        {"edtProvidedFor", "Provided For"},
                                        {"edtProvidedBy", "Provided By"},
                                        {"cmbxStartMonth", "Start Month"},
                                        {"edtStartYear", "Start Year"},
                                        {"lblPlanStatus", "Plan Outcome"},
                                    });
}

}  // namespace ui
