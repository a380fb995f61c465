#pragma once

// "Extra Payments": one extra amount for each of the 360 schedule months, used when the
// plan's extra payment source is "Variable". OK stores the amounts into the plan in
// memory; Cancel and Escape leave it as it was. Usually opened through runExtraPayments
// (run_extra_payments.h).

#include <string>

#include "plan/plan_state.h"
#include "ui/extra_payments/extra_payments_services.h"
#include "ui/forms/menu_dialog_frame.h"

class QPushButton;
class QTimer;

namespace ui {

class AmountGrid;

class TfrmExtraPayments : public MenuDialogFrame {
    Q_OBJECT

  public:
    // The state and services must outlive the form.
    TfrmExtraPayments(plan::PlanState& state, const ExtraPaymentsServices& services,
                      QWidget* parent = nullptr);
    ~TfrmExtraPayments() override;

    // True when the form was closed with OK (the amounts are then stored in the plan).
    bool accepted() const { return accepted_; }

    std::string helpTopic() const override;

    // Stores the 360 amounts into the plan or into the defaults; false after a message
    // when a cell is not an amount of 0 or more (the cursor is then in it) or the
    // defaults could not be written.
    bool SetValues(bool intoPlan);
    void FixFields();
    void btnOKClick();
    void btnCancelClick();
    void mnuDuplicateClick();
    void mnuSetRangeClick();
    void mnuSetDefaultsClick();
    void mnuLoadDefaultsClick();
    void mnuClearAllClick();

  protected:
    void FormShow() override;
    void FormClose() override;

  private:
    void buildControls();
    void buildMenusAndToolbar();
    void showAmounts(const ExtraPaymentAmounts& amounts);

    plan::PlanState& state_;
    const ExtraPaymentsServices& services_;
    bool accepted_ = false;

    AmountGrid* gridExtraPay_ = nullptr;
    QPushButton* btnOK_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    QTimer* tmrFixFields_ = nullptr;
};

}  // namespace ui
