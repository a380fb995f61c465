#pragma once

// "Set Range of Payments": one amount for a run of months, optionally every second,
// third ... twelfth month. The entries are checked field by field on OK; what passed is
// left in fill() for the extra payments form to write.

#include <QDialog>
#include <optional>

#include "ui/extra_payments/extra_payments_rules.h"
#include "ui/forms/form_services.h"

class QLineEdit;
class QPushButton;

namespace ui {

class TfrmExtraPayRange : public QDialog {
    Q_OBJECT

  public:
    // Opens on `month` as start and end, every 1, and `payment`. The services must
    // outlive the dialog.
    TfrmExtraPayRange(int month, double payment, const FormServices& services,
                      QWidget* parent = nullptr);

    // The range, once OK found it sound.
    const std::optional<RangeFill>& fill() const { return fill_; }

    void btnOKClick();

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* field(RangeField which) const;

    const FormServices& services_;
    std::optional<RangeFill> fill_;
    bool shown_ = false;

    QLineEdit* edtStartMonth_ = nullptr;
    QLineEdit* edtEndMonth_ = nullptr;
    QLineEdit* edtSetMonths_ = nullptr;
    QLineEdit* cxedtPayment_ = nullptr;
    QPushButton* btnOK_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};

}  // namespace ui
