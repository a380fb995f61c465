#pragma once

// "Reports" for loan consolidation plans: the schedule, summary and graph of the
// consolidated loan, the table options, the date format, the year end and the day the
// new loan's payment is due.

#include "reports/select/frm_report_selection.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace reports {

class TfrmConsolidationReport final : public ReportSelectionDialog {
    Q_OBJECT

  public:
    TfrmConsolidationReport(plan::TClientRec& plan, const ReportSelectionServices& services,
                            QWidget* parent = nullptr);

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

    QCheckBox *ckbxSchedule_ = nullptr, *ckbxSummary_ = nullptr, *ckbxGraph_ = nullptr,
              *ckbxCumValues_ = nullptr, *ckbxBoxValues_ = nullptr, *ckbxDisplayDecimal_ = nullptr;
    QLabel* lblDateFormat_ = nullptr;
    QComboBox *cmbxDateFormat_ = nullptr, *cmbxYearEnd_ = nullptr;
    QLineEdit* edtDayDue_ = nullptr;
};

}  // namespace reports
