#pragma once

// "Reports" for debt reduction and timed plans: the ten sections of the debt elimination
// report, the table options, the daily and monthly date formats, the year end and the days
// a payment is made before it is due.

#include "reports/select/frm_report_selection.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace reports {

class TfrmDebtElimReport final : public ReportSelectionDialog {
    Q_OBJECT

  public:
    TfrmDebtElimReport(plan::TClientRec& plan, const ReportSelectionServices& services,
                       QWidget* parent = nullptr);

    // Set before the dialog is shown: true for a timed plan.
    bool TimedReport = false;

    void EnableDisable() override;
    bool SetValues() override;

  protected:
    void FormShow() override;
    std::unique_ptr<ReportFrame> makeGenerator(ReportInputs inputs) const override;
    QString helpTopic() const override;
    int printDialogCaller() const override;
    bool anySectionChosen() const override;

  private:
    QWidget* buildOptions();

    QCheckBox *ckbxOverview_ = nullptr, *ckbxMonthPayOnly_ = nullptr, *ckbxMonthPayBal_ = nullptr,
              *ckbxDailyPayOnly_ = nullptr, *ckbxDailyPayBal_ = nullptr, *ckbxCalendar_ = nullptr,
              *ckbxSummary_ = nullptr, *ckbxMoneySave_ = nullptr, *ckbxTimeSave_ = nullptr,
              *ckbxPrincInt_ = nullptr, *ckbxCumValues_ = nullptr, *ckbxBoxValues_ = nullptr,
              *ckbxDisplayDecimal_ = nullptr;
    QLabel *lblDailyFormat_ = nullptr, *lblMonthlyFormat_ = nullptr;
    QComboBox *cmbxDailyFormat_ = nullptr, *cmbxMonthlyFormat_ = nullptr, *cmbxYearEnd_ = nullptr;
    QLineEdit* edtDaysBefore_ = nullptr;
};

}  // namespace reports
