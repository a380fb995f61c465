/*
 * Runs the modal "Debt Manipulation" dialog, which compares one debt as it stands with a different
 * payment and with a different number of months. The constructor builds a three-column grid of
 * labels and two edits, two bar charts and three buttons; the first show fills the opening figures
 * from calc::OpenWhatIf. Each calculation passes both edits to calc::CalcAll, shows its messages,
 * and then either refocuses the refused edit or stores new figures in figures_ and redraws labels
 * and charts. Enter, leaving an edit, and Calc all calculate; calculating_ keeps focus changes
 * from starting another.
 */
#include "ui/what_if/frm_what_if.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <cassert>

#include "app/widgets/qt_button_row.h"
#include "app/widgets/qt_dialog_placement.h"
#include "app/widgets/qt_screen_fonts.h"
#include "calc/amount_format.h"
#include "reports/render/qt_brush_style.h"
#include "ui/what_if/what_if_chart.h"
#include "ui/what_if/what_if_rules.h"

namespace ui {
namespace {

// This is the dialog's starting width; its height comes from the layout's size hint.
constexpr int kDesignedWidth = 640;
// Character limits for typed entries: 11 for the payment, 3 for the months.
constexpr int kPaymentLength = 11;
constexpr int kMonthsLength = 3;

// Row and column indexes into values_, figures_, shapes_ and the caption tables below, so those
// tables must keep this order.
enum Row { kName, kBalance, kPayment, kRate, kMonths, kTotal };
enum Column { kDebt, kAlterPayment, kAlterDuration };

constexpr const char* kRowCaptions[] = {"Name: ",          "Balance: ",        "Current Payment: ",
                                        "Interest Rate: ", "Months In Loan: ", "Total Payments: "};
constexpr const char* kRowNames[] = {"Name",         "Balance",      "CurrentPayment",
                                     "InterestRate", "MonthsInLoan", "TotalPayments"};
constexpr const char* kColumnHeads[] = {"Debt Information", "Alter Payment", "Alter Duration"};
constexpr const char* kColumnNames[] = {"Debt", "Payment", "Duration"};
constexpr const char* kShapeNames[] = {"DebtShape", "PaymentShape", "DurationShape"};

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Combines the stored colour and pattern into the one brush used by a column's swatch and by that
// column's bars in both charts.
QBrush brushOf(const WhatIfLook& look) {
    return QBrush(app::colorFromStored(look.color), reports::qtBrushStyleForPattern(look.pattern));
}

// Typed characters the edits take; a text set by the form itself may be longer.
QValidator* amountValidator(const platform::LocaleInfo& locale, QObject* parent) {
    // The locale's decimal, thousands and currency characters are escaped so each can be typed
    // literally beside the digits, even when it is special in a regular expression; the limit is
    // 11 characters in all, and a minus sign cannot be typed.
    const QString allowed = QRegularExpression::escape(
        qs(locale.decimalSeparator + locale.thousandsSeparator + locale.currencySymbol));
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9%1]{0,%2}").arg(allowed).arg(kPaymentLength)),
        parent);
}

// Digits only, up to 3, so a negative or fractional month count cannot be typed.
QValidator* monthsValidator(QObject* parent) {
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kMonthsLength)), parent);
}

}  // namespace

TfrmWhatIf::TfrmWhatIf(const plan::TDebtRec& debt, const WhatIfServices& services, QWidget* parent)
    : QDialog(parent), debt_(debt), services_(services) {
    // Every message path dereferences boxes, so it must be set.
    assert(services_.boxes != nullptr);
    setObjectName(QStringLiteral("frmWhatIf"));
    setWindowTitle(QStringLiteral("Debt Manipulation"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    const std::array<WhatIfLook, 3> looks = {services_.debtInformation, services_.alterPayment,
                                             services_.alterDuration};
    // Each debt column spans three grid columns (caption, value and gap), so column c starts at
    // grid column c*3. Rows 0 and 1 hold the heading and the swatch, and rows 2..7 hold the six
    // fields.
    for (int c = 0; c < 3; ++c) {
        const QString columnName = QString::fromLatin1(kColumnNames[c]);
        auto* head = new QLabel(QString::fromLatin1(kColumnHeads[c]), this);
        // Object names are built from the captions, such as "lblDebtInformation" and
        // "lblPaymentBalanceCaption", so they change whenever a caption does.
        head->setObjectName(QStringLiteral("lbl") +
                            QString::fromLatin1(kColumnHeads[c]).remove(QLatin1Char(' ')));
        auto* shape = new WhatIfSwatch(this);
        shape->setObjectName(QString::fromLatin1(kShapeNames[c]));
        shape->setBrush(brushOf(looks[static_cast<std::size_t>(c)]));
        shape->setAccessibleName(QString::fromLatin1(kColumnHeads[c]) + QStringLiteral(" colour"));
        shapes_[static_cast<std::size_t>(c)] = shape;
        grid->addWidget(head, 0, c * 3, 1, 2);
        grid->addWidget(shape, 1, c * 3, 1, 2);
        for (int r = 0; r < 6; ++r) {
            auto* caption = new QLabel(QString::fromLatin1(kRowCaptions[r]), this);
            caption->setObjectName(QStringLiteral("lbl%1%2Caption")
                                       .arg(columnName, QString::fromLatin1(kRowNames[r])));
            grid->addWidget(caption, r + 2, c * 3);
            // chopped(2) drops the caption's trailing ": ", giving accessible names such as "Alter
            // Payment: Current Payment".
            const QString accessible = QString::fromLatin1(kColumnHeads[c]) + QStringLiteral(": ") +
                                       QString::fromLatin1(kRowCaptions[r]).chopped(2);
            QWidget* value = nullptr;
            // Only two cells are editable: the payment in the Alter Payment column and the months
            // in the Alter Duration column. They are kept in their own members rather than in
            // values_, and showFigures never writes those two cells.
            if (c == kAlterPayment && r == kPayment) {
                cxedtCurrentPayment_ = new QLineEdit(this);
                cxedtCurrentPayment_->setObjectName(QStringLiteral("cxedtCurrentPayment"));
                cxedtCurrentPayment_->setValidator(amountValidator(services_.locale, this));
                cxedtCurrentPayment_->setAlignment(Qt::AlignRight);
                value = cxedtCurrentPayment_;
            } else if (c == kAlterDuration && r == kMonths) {
                edtMonthsInLoan_ = new QLineEdit(this);
                edtMonthsInLoan_->setObjectName(QStringLiteral("edtMonthsInLoan"));
                edtMonthsInLoan_->setValidator(monthsValidator(this));
                edtMonthsInLoan_->setAlignment(Qt::AlignRight);
                value = edtMonthsInLoan_;
            } else {
                auto* label = new QLabel(this);
                label->setObjectName(
                    QStringLiteral("lbl%1%2").arg(columnName, QString::fromLatin1(kRowNames[r])));
                label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                label->setTextInteractionFlags(Qt::TextSelectableByMouse);
                values_[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = label;
                value = label;
            }
            value->setAccessibleName(accessible);
            // The buddy ties each caption to its value cell.
            caption->setBuddy(value);
            grid->addWidget(value, r + 2, c * 3 + 1);
        }
    }
    for (int c = 0; c < 3; ++c) {
        grid->setColumnStretch(c * 3 + 1, 1);
        grid->setColumnMinimumWidth(c * 3 + 1, 90);
        if (c < 2)
            grid->setColumnMinimumWidth(c * 3 + 2, 18);  // the gap between two columns
    }

    auto* totalTitle = new QLabel(QStringLiteral("Total Payments"), this);
    totalTitle->setObjectName(QStringLiteral("lblTotalPaymentsChart"));
    totalChart_ = new WhatIfChart(this);
    totalChart_->setObjectName(QStringLiteral("TotalPaymentsChart"));
    totalChart_->setAccessibleName(QStringLiteral("Total Payments chart"));
    auto* durationTitle = new QLabel(QStringLiteral("Duration"), this);
    durationTitle->setObjectName(QStringLiteral("lblDurationChart"));
    durationChart_ = new WhatIfChart(this);
    durationChart_->setObjectName(QStringLiteral("DurationChart"));
    durationChart_->setAccessibleName(QStringLiteral("Duration chart"));
    // Both charts use the swatches' three brushes in column order, so bar i matches column i.
    const std::array<QBrush, 3> brushes = {brushOf(looks[0]), brushOf(looks[1]), brushOf(looks[2])};
    totalChart_->setBrushes(brushes);
    durationChart_->setBrushes(brushes);

    btnCalc_ = new QPushButton(QStringLiteral("&Calc"), this);
    btnCalc_->setObjectName(QStringLiteral("btnCalc"));
    btnPrint_ = new QPushButton(QStringLiteral("&Print"), this);
    btnPrint_->setObjectName(QStringLiteral("btnPrint"));
    btnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* b : {btnCalc_, btnPrint_, btnCancel_}) {
        // Hidden while the form prints itself, without the form changing its size.
        QSizePolicy policy = b->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        b->setSizePolicy(policy);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(10);
    layout->addWidget(totalTitle);
    layout->addWidget(totalChart_);
    layout->addWidget(durationTitle);
    layout->addWidget(durationChart_);
    layout->addSpacing(8);
    layout->addLayout(
        app::makeButtonRow({btnCalc_, btnPrint_, btnCancel_}, services_.buttonAlignment));
    resize(kDesignedWidth, sizeHint().height());

    // Tab order runs from the payment edit to the months edit, then Calc, Print and Cancel.
    setTabOrder(cxedtCurrentPayment_, edtMonthsInLoan_);
    setTabOrder(edtMonthsInLoan_, btnCalc_);
    setTabOrder(btnCalc_, btnPrint_);
    setTabOrder(btnPrint_, btnCancel_);
    // The dialog filters both edits' key and focus events so that it can calculate on Enter and
    // when the user leaves an edit.
    cxedtCurrentPayment_->installEventFilter(this);
    edtMonthsInLoan_->installEventFilter(this);

    connect(btnCalc_, &QPushButton::clicked, this, [this] { btnCalcClick(); });
    connect(btnPrint_, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    // The name, balance and rate do not change while the dialog is open, so they are filled once,
    // before the first show.
    fillDebtColumns();
}

void TfrmWhatIf::fillDebtColumns() {
    const QString name = qs(debt_.Name.text());
    const double owed = debt_.Balance;  // the record is packed: read the field first
    const QString balance =
        qs(WhatIfAmountText(owed, services_.currencyStringTotals, services_.locale));
    const QString rate = qs(WhatIfRateText(debt_, services_.locale));
    for (std::size_t c = 0; c < 3; ++c) {
        values_[c][kName]->setText(name);
        values_[c][kBalance]->setText(balance);
        values_[c][kRate]->setText(rate);
    }
}

void TfrmWhatIf::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The opening figures and their message boxes come only with the first show.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TfrmWhatIf::FormShow() {
    if (services_.applyScreenFonts)
        services_.applyScreenFonts(*this);
    app::centreOnScreen(*this);
    btnPrint_->setEnabled(printersInstalled());

    // calculating_ stays true through the opening, so focus changes from setFocus or from the
    // message boxes do not start a calculation.
    calculating_ = true;
    const calc::WhatIfOpening opening = calc::OpenWhatIf(debt_);
    figures_[kDebt] = opening.current;
    figures_[kAlterPayment] = opening.current;
    // The Alter Duration column starts with no payment and no months, only the current total,
    // which showFigures hands to the text helpers as they are.
    figures_[kAlterDuration] = {std::nullopt, std::nullopt, opening.current.total};
    // The payment edit shows the debt's current payment with 2 decimals; the months text comes
    // from the opening result.
    cxedtCurrentPayment_->setText(
        qs(calc::FormatAmount(debt_.CurrentPayment, 2, false, services_.locale)));
    edtMonthsInLoan_->setText(qs(opening.monthsText));
    showFigures();
    cxedtCurrentPayment_->setFocus();
    cxedtCurrentPayment_->selectAll();
    // The messages come after the figures and the focus, so the form behind a box is already
    // filled.
    for (const calc::WhatIfMessage& m : opening.messages)
        platform::showMessage(*services_.boxes, m, this);
    calculating_ = false;
}

void TfrmWhatIf::showFigures() {
    const bool currency = services_.currencyStringTotals;
    const platform::LocaleInfo& locale = services_.locale;
    values_[kDebt][kPayment]->setText(
        qs(WhatIfAmountText(figures_[kDebt].payment, currency, locale)));
    values_[kAlterDuration][kPayment]->setText(
        qs(WhatIfAmountText(figures_[kAlterDuration].payment, currency, locale)));
    values_[kDebt][kMonths]->setText(qs(WhatIfMonthsText(figures_[kDebt].months, locale)));
    values_[kAlterPayment][kMonths]->setText(
        qs(WhatIfMonthsText(figures_[kAlterPayment].months, locale)));
    for (std::size_t c = 0; c < 3; ++c)
        values_[c][kTotal]->setText(qs(WhatIfAmountText(figures_[c].total, currency, locale)));
}

// Every field other than Months maps to the payment edit.
QLineEdit* TfrmWhatIf::editFor(calc::WhatIfField field) const {
    return field == calc::WhatIfField::Months ? edtMonthsInLoan_ : cxedtCurrentPayment_;
}

bool TfrmWhatIf::printersInstalled() const {
    // An unset printerCount counts as no printer, so Print stays disabled.
    return services_.printerCount && services_.printerCount() > 0;
}

void TfrmWhatIf::CalcAll() {
    // The success flag is dropped; only the Enter path needs it, to decide where the focus goes.
    calculate();
}

bool TfrmWhatIf::calculate() {
    // The flag is restored rather than cleared, because the Enter handler has already set it and
    // clears it itself afterwards.
    const bool wasCalculating = calculating_;
    calculating_ = true;
    // The payment text is read here with the locale, while the months text goes to calc::CalcAll
    // as typed.
    const double payment =
        ReadWhatIfPayment(cxedtCurrentPayment_->text().toStdString(), services_.locale);
    const calc::WhatIfCalculation result =
        calc::CalcAll(debt_, payment, edtMonthsInLoan_->text().toStdString());
    // All messages are shown before the focus is handled, so a refused edit gets the cursor only
    // after its box.
    for (const calc::WhatIfMessage& m : result.messages)
        platform::showMessage(*services_.boxes, m, this);
    // On refusal, the figures, labels and charts keep the previous calculation.
    if (result.refused) {
        QLineEdit* edit = editFor(result.focus);
        edit->setFocus();
        edit->selectAll();
    } else {
        // The Alter Payment column takes new months and a new total but keeps its stored payment,
        // whose cell is the edit itself; Alter Duration is replaced whole.
        figures_[kAlterPayment].months = result.alterPayment.months;
        figures_[kAlterPayment].total = result.alterPayment.total;
        figures_[kAlterDuration] = result.alterDuration;
        showFigures();
        totalChart_->setValues(
            {figures_[kDebt].total, figures_[kAlterPayment].total, figures_[kAlterDuration].total});
        durationChart_->setValues({figures_[kDebt].months, figures_[kAlterPayment].months,
                                   figures_[kAlterDuration].months});
        // Printers are checked again, so a printer added since the dialog opened enables Print.
        btnPrint_->setEnabled(printersInstalled());
    }
    calculating_ = wasCalculating;
    return !result.refused;
}

void TfrmWhatIf::btnCalcClick() {
    CalcAll();
}

void TfrmWhatIf::btnPrintClick() {
    // Without a print service, the button does nothing.
    if (!services_.printForm)
        return;
    // The buttons are hidden while printForm renders the dialog, so the printout shows only
    // figures and charts. The title is the program's name, a colon and the debt's name.
    for (QPushButton* b : {btnCalc_, btnPrint_, btnCancel_})
        b->hide();
    const WhatIfPrintOutcome outcome = services_.printForm(
        *this, qs(services_.displayName) + QStringLiteral(": ") + qs(debt_.Name.text()));
    for (QPushButton* b : {btnCalc_, btnPrint_, btnCancel_})
        b->show();
    // Only a failed print reports, in a warning titled with the program's name plus " Error".
    if (outcome.failed) {
        platform::showOk(*services_.boxes, services_.displayName + " Error", outcome.message,
                         platform::MsgIcon::Warning, this);
    }
}

void TfrmWhatIf::btnCancelClick() {
    reject();
}

bool TfrmWhatIf::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Only the two edits are handled; every other watched object goes to the default filter.
    if (edit == nullptr || (edit != cxedtCurrentPayment_ && edit != edtMonthsInLoan_))
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a plain Enter or Return is taken here; with a modifier, the key goes on its usual
        // way.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            // Enter calculates and moves on to the other edit, unless a refusal put the
            // cursor where the entry needs correcting.
            calculating_ = true;
            if (calculate()) {
                QLineEdit* other =
                    edit == cxedtCurrentPayment_ ? edtMonthsInLoan_ : cxedtCurrentPayment_;
                other->setFocus(Qt::TabFocusReason);
                other->selectAll();
            }
            calculating_ = false;
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && !calculating_) {
        // Only leaving the edit for another control of this form calculates: a box or a
        // menu taking the focus does not. Neither does a click on (or the shortcut of)
        // "&Calc", which calculates itself, or "Cancel", which closes the form.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The next control is taken to be the application's focus widget; it counts as within the
        // form when it is another widget whose window is this dialog.
        QWidget* next = QApplication::focusWidget();
        const bool withinForm = next != nullptr && next != edit && next->window() == this;
        const bool pressed =
            (reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason) &&
            (next == btnCalc_ || next == btnCancel_);
        // Tabbing or clicking from one edit to the other edit or to Print calculates; switching
        // windows or opening a popup does not.
        if (withinForm && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            !pressed)
            CalcAll();
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmWhatIf::keyPressEvent(QKeyEvent* event) {
    // F1 opens this dialog's help topic, and the key is consumed even when no help service is set.
    if (event->key() == Qt::Key_F1) {
        if (services_.showHelp)
            services_.showHelp("Debt_Manipulation.htm");
        return;
    }
    QDialog::keyPressEvent(event);
}

void runWhatIf(QWidget* owner, const plan::TDebtRec& debt, const WhatIfServices& services) {
    // exec runs the dialog modally and the form is destroyed on return; the debt is const here, so
    // nothing is written back to it.
    TfrmWhatIf form(debt, services, owner);
    form.exec();
}

}  // namespace ui
