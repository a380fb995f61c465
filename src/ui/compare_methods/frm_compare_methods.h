#pragma once

// "Compare Priority Methods": the plan's schedule under each priority method beside the
// current plan, as a sortable table with the best rows marked and a bar chart of the total
// interest. "Use This Method" sets the plan's priority method to the selected row's; the
// change is an edit of the plan like choosing the method on the main window.

#include <QDialog>

#include "calc/method_comparison.h"
#include "plan/plan_state.h"
#include "ui/compare_methods/compare_methods_services.h"

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace ui {

class CompareMethodsModel;
class InterestChart;

class TfrmCompareMethods : public QDialog {
    Q_OBJECT

  public:
    // `comparison` is the comparison of state.ActivePlan; the state and services must
    // outlive the dialog.
    TfrmCompareMethods(plan::PlanState& state, const calc::MethodComparison& comparison,
                       const CompareMethodsServices& services, QWidget* parent = nullptr);

    // The method set by "Use This Method" (1..11), or 0 while none was.
    int methodUsed() const { return methodUsed_; }

    void btnUseMethodClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ShowPlanMethod();
    void SelectionChanged();
    int SelectedRow() const;  // the comparison row of the selected table row, or -1

    plan::PlanState& state_;
    CompareMethodsServices services_;
    int methodUsed_ = 0;
    bool shown_ = false;

    CompareMethodsModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QLabel* lblPlanMethod_ = nullptr;
    QTableView* gridMethods_ = nullptr;
    InterestChart* chartInterest_ = nullptr;
    QPushButton* btnUseMethod_ = nullptr;
    QPushButton* btnHelp_ = nullptr;
    QPushButton* btnClose_ = nullptr;
};

// Compares the priority methods for state.ActivePlan (state.NumDebts debts) and shows the
// window modally over `owner`. A plan that cannot be compared at all (no debts, not a "Debt
// Reduction Schedule") gets a box saying why instead. Returns the method "Use This Method"
// set last (ActivePlan.PriorityMethod and the debts' priorities are then changed), or 0.
int runCompareMethods(QWidget* owner, plan::PlanState& state,
                      const CompareMethodsServices& services);

}  // namespace ui
