#pragma once

// "Set Budget Information": the plan's monthly obligations and budget items, its income
// and what is put aside, and what is left for the debts. OK stores the budget into the
// plan in memory; Cancel and Escape leave it as it was. Usually opened through runBudget
// (run_budget.h).

#include <string>

#include "plan/plan_state.h"
#include "ui/budget/budget_services.h"
#include "ui/forms/menu_dialog_frame.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace ui {

class AmountGrid;

class TfrmBudget : public MenuDialogFrame {
    Q_OBJECT

  public:
    // `applyMode`: the caller uses the left-over as the plan's extra payment. The state
    // and services must outlive the form.
    TfrmBudget(plan::PlanState& state, const BudgetServices& services, bool applyMode,
               QWidget* parent = nullptr);
    ~TfrmBudget() override;

    bool ApplyMode() const { return applyMode_; }
    // True when the form was closed with OK (the budget is then stored in the plan).
    bool accepted() const { return accepted_; }
    // The figures as last computed.
    const BudgetTotals& totals() const { return totals_; }

    std::string helpTopic() const override;

    // The timer's work: tidies the grids that changed and computes the stale totals.
    void CalcTotals();
    // Stores the form's budget into the plan or into the defaults; false after a
    // message when a value cannot be read or stored.
    bool SetValues(bool intoPlan);
    void btnOKClick();
    void btnCancelClick();
    void mnuSetDefaultsClick();
    void mnuLoadDefaultsClick();
    void mnuClearAllClick();

  protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildMenusAndToolbar();
    void showValues(const BudgetValues& values);
    bool readGrid(AmountGrid& grid, const char* message);
    enum class ReadFor { Totals, Plan, Defaults };
    bool readEdits(double& income, double& saveOrInvest, ReadFor purpose);
    void showTotals();
    void restartTimer();

    plan::PlanState& state_;
    const BudgetServices& services_;
    bool applyMode_;
    bool accepted_ = false;

    AmountGrid* gridObligations_ = nullptr;
    AmountGrid* gridBudget_ = nullptr;
    QLineEdit* cxedtMonthlyIncome_ = nullptr;
    QLineEdit* cxedtSaveOrInvest_ = nullptr;
    QLabel* lblDebtPaymentsTotal_ = nullptr;
    QLabel* lblObligationsTotal_ = nullptr;
    QLabel* lblBudgetItemsTotal_ = nullptr;
    QLabel* lblResultCaption_ = nullptr;
    QLabel* lblResult_ = nullptr;
    QLabel* lblApplyCaption_ = nullptr;
    QLabel* lblApplyToDebts_ = nullptr;
    QWidget* totalsPanel_ = nullptr;
    QList<QLabel*> headings_;
    QPushButton* btnOK_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    QTimer* CalcTimer_ = nullptr;

    BudgetTotals totals_;
    bool obligationsStale_ = false;
    bool budgetItemsStale_ = false;
    bool leftOverStale_ = false;
};

}  // namespace ui
