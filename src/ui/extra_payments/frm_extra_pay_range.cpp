/*
 * A small dialog that asks for a start month, an end month, a step and a payment. It opens with
 * one month and that month's payment already filled in. OK hands the typed texts to CheckRange: on
 * a problem it shows the message and puts the cursor back in that field, otherwise it stores the
 * checked RangeFill and accepts. The payment field drops keys that amountKeyAllowed rejects, and
 * F1 opens the extra payments help topic.
 */
#include "ui/extra_payments/frm_extra_pay_range.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/widgets/qt_button_row.h"
#include "calc/amount_format.h"
#include "ui/forms/amount_text.h"

namespace ui {

TfrmExtraPayRange::TfrmExtraPayRange(int month, double payment, const FormServices& services,
                                     QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("frmExtraPayRange"));
    setWindowTitle(QStringLiteral("Set Range of Payments"));

    // Every edit is right-aligned with its own length limit; the accessible name lets screen
    // readers announce the field.
    auto edit = [this](const char* name, const char* accessible, int length) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(name));
        e->setAccessibleName(QString::fromUtf8(accessible));
        e->setMaxLength(length);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    edtStartMonth_ = edit("edtStartMonth", "Start Month", 3);
    edtEndMonth_ = edit("edtEndMonth", "End Month", 3);
    edtSetMonths_ = edit("edtSetMonths", "Set every", 2);
    cxedtPayment_ = edit("cxedtPayment", "Payment", 11);
    // Keys typed into the payment field pass through eventFilter first, so unwanted characters are
    // dropped before the edit sees them.
    cxedtPayment_->installEventFilter(this);
    // Start and end both begin at the month given and the step at 1, so pressing OK at once fills
    // just that month.
    edtStartMonth_->setText(QString::number(month));
    edtEndMonth_->setText(QString::number(month));
    edtSetMonths_->setText(QStringLiteral("1"));
    // The payment starts with 2 decimals and no currency symbol, in the form the key filter and
    // the amount check accept.
    cxedtPayment_->setText(
        QString::fromStdString(calc::FormatAmount(payment, 2, false, services_.locale)));

    auto label = [this](const char* name, const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QString::fromUtf8(name));
        // A buddy label gives its field keyboard focus through the label's mnemonic; the
        // "month(s)" label has no field of its own.
        if (buddy)
            l->setBuddy(buddy);
        return l;
    };
    auto* grid = new QGridLayout;
    grid->addWidget(label("lblStartMonth", "Start Month", edtStartMonth_), 0, 0);
    grid->addWidget(edtStartMonth_, 0, 1);
    grid->addWidget(label("lblEndMonth", "End Month", edtEndMonth_), 1, 0);
    grid->addWidget(edtEndMonth_, 1, 1);
    grid->addWidget(label("lblSetEvery", "Set every", edtSetMonths_), 2, 0);
    grid->addWidget(edtSetMonths_, 2, 1);
    grid->addWidget(label("lblMonths", "month(s)", nullptr), 2, 2);
    grid->addWidget(label("lblPayment", "Payment", cxedtPayment_), 3, 0);
    grid->addWidget(cxedtPayment_, 3, 1);
    grid->setColumnMinimumWidth(1, 100);

    btnOK_ = new QPushButton(QStringLiteral("OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    // OK is the default button, so Enter in any field runs the checks. Cancel is not auto-default,
    // so Enter never rejects.
    btnOK_->setDefault(true);
    btnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnCancel_->setAutoDefault(false);
    connect(btnOK_, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // Cancel rejects without checking anything, and fill_ is left untouched.
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(app::makeButtonRow({btnOK_, btnCancel_}, services_.buttonAlignment));
}

void TfrmExtraPayRange::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The shown_ flag makes the appearance, sizing, centring and focus run only on the first show,
    // so showing the dialog again does not move it or reset the cursor.
    if (shown_)
        return;
    shown_ = true;
    if (services_.applyAppearance)
        services_.applyAppearance(*this);
    adjustSize();
    // Centres the dialog on the free area of the screen it is on, after adjustSize has fixed its
    // size.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    edtStartMonth_->setFocus();
    edtStartMonth_->selectAll();
}

QLineEdit* TfrmExtraPayRange::field(RangeField which) const {
    switch (which) {
        case RangeField::StartMonth:
            return edtStartMonth_;
        case RangeField::EndMonth:
            return edtEndMonth_;
        case RangeField::SetEvery:
            return edtSetMonths_;
        case RangeField::Payment:
            // Payment, and any value the switch does not list, falls through to the payment field,
            // so a field is always returned.
            break;
    }
    return cxedtPayment_;
}

void TfrmExtraPayRange::btnOKClick() {
    const RangeEntry entry{edtStartMonth_->text().toStdString(), edtEndMonth_->text().toStdString(),
                           edtSetMonths_->text().toStdString(),
                           cxedtPayment_->text().toStdString()};
    const auto checked = CheckRange(entry, services_.locale);
    if (const auto* problem = std::get_if<RangeProblem>(&checked)) {
        // The message box is parented to this dialog so it stays on top of it. After it closes,
        // the text in the bad field is selected so that typing replaces it.
        platform::showOk(*services_.boxes, "Error", problem->message, platform::MsgIcon::Warning,
                         this);
        QLineEdit* f = field(problem->field);
        f->setFocus();
        f->selectAll();
        return;
    }
    // The checked values are stored before accept() so the caller can read them once exec()
    // returns.
    fill_ = std::get<RangeFill>(checked);
    accept();
}

void TfrmExtraPayRange::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (services_.showHelp)
            services_.showHelp("Variable_Extra_Payments.htm");
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmExtraPayRange::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cxedtPayment_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Only keys that produce text are filtered, and only without Ctrl or Alt. Editing keys,
        // navigation and shortcuts reach the edit as normal; returning true swallows the key.
        if (!typed.isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
            !amountKeyAllowed(typed.toStdString(), cxedtPayment_->text().toStdString(),
                              services_.locale, services_.currencyStringScreenGrids,
                              DecimalGuard::SameSeparator))
            return true;  // dropped: no negative amounts, no letters
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ui
