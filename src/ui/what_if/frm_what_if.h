#pragma once

// "Debt Manipulation": one debt of the plan with a changed payment ("Alter Payment") and a
// changed duration ("Alter Duration") beside the debt as it is ("Debt Information"), with
// bar charts of the totals and the durations. It works on a copy of the debt and never
// writes to the plan.

#include <QDialog>
#include <array>

#include "calc/what_if_calculator.h"
#include "plan/client_rec.h"
#include "ui/what_if/what_if_services.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class WhatIfChart;
class WhatIfSwatch;

class TfrmWhatIf : public QDialog {
    Q_OBJECT

  public:
    // The services must outlive the form.
    TfrmWhatIf(const plan::TDebtRec& debt, const WhatIfServices& services,
               QWidget* parent = nullptr);

    // Reads both edits and updates the second and third columns and the charts; after a
    // refusal the figures stay as they were and the focus goes to the field to correct.
    void CalcAll();
    void btnCalcClick();
    void btnPrintClick();
    void btnCancelClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    void fillDebtColumns();
    void showFigures();
    // CalcAll; false after a refusal.
    bool calculate();
    QLineEdit* editFor(calc::WhatIfField field) const;
    bool printersInstalled() const;

    plan::TDebtRec debt_;
    WhatIfServices services_;
    bool shown_ = false;
    bool calculating_ = false;  // a calculation (with its boxes) is running

    // The figures on screen: the columns "Debt Information", "Alter Payment" and
    // "Alter Duration".
    std::array<calc::WhatIfColumn, 3> figures_;

    // Per column: name, balance, current payment, interest rate, months, total (the edits
    // take the place of their column's value label).
    std::array<std::array<QLabel*, 6>, 3> values_{};
    QLineEdit* cxedtCurrentPayment_ = nullptr;
    QLineEdit* edtMonthsInLoan_ = nullptr;
    std::array<WhatIfSwatch*, 3> shapes_{};
    WhatIfChart* totalChart_ = nullptr;
    WhatIfChart* durationChart_ = nullptr;
    QPushButton* btnCalc_ = nullptr;
    QPushButton* btnPrint_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};

// Shows "Debt Manipulation" modally over `owner` for a copy of `debt`.
void runWhatIf(QWidget* owner, const plan::TDebtRec& debt, const WhatIfServices& services);

}  // namespace ui
