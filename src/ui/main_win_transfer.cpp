// The main window's controls and the plan in memory: transfer, checks, the debt list.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "app/common/typed_text.h"
#include "calc/consolidation.h"
#include "calc/amount_format.h"
#include "calc/priorities.h"
#include "plan/plan_file_store.h"
#include "ui/debt_grid.h"
#include "ui/debt_list_delegate.h"
#include "ui/debt_sort.h"
#include "ui/main_win.h"
#include "ui/main_win_support.h"
#include "ui/screen_reading.h"
#include "ui/screen_values.h"

namespace ui {

using namespace main_win_detail;

// ---------------------------------------------------------------- controls <-> plan

bool TMainWin::consolidationOnScreen() const {
    // Index 1 of the reduction plan combo is the consolidation entry, the same index that shows
    // pnlLoanConsolidation in EnableDisable.
    return cmbxReductionPlan->currentIndex() == 1;
}

// Copies ActivePlan into the controls. Stored choices are 1-based and the combos 0-based, so each
// is shifted down by one and bounded by clampIndex; for example, ReductionPlan 2 selects index 1,
// the consolidation entry.
void TMainWin::PutClientToScreen() {
    const plan::TClientRec& p = plan_.ActivePlan;
    const platform::LocaleInfo& locale = services_.locale;
    const bool currency = config_->CurrencyStringScreenGrids;
    {
        // While these blockers live, no handler connected to these combos' change signals runs, so
        // the half-filled screen never reacts to itself. They end at the closing brace, before
        // SetPriorities and ReloadDebtBox.
        const QSignalBlocker b1(cmbxReductionPlan), b2(cmbxConMethod), b3(cmbxExtraPmtSrc),
            b4(cmbxPriorityMethod), b5(cmbxConAPREff), b6(cmbxStartMonth);
        cmbxReductionPlan->setCurrentIndex(clampIndex(p.ReductionPlan - 1, 3));
        // Long texts show from their start.
        for (auto [e, t] : {std::pair{edtReportTitle, p.ReportTitle.text()},
                            std::pair{edtProvidedFor, p.ProvidedFor.text()},
                            std::pair{edtProvidedBy, p.ProvidedBy.text()}}) {
            e->setText(qs(t));
            e->setCursorPosition(0);
        }
        ckbxUseMinimumPayment->setChecked(p.UseMinimumPayment == 1);
        cmbxConMethod->setCurrentIndex(clampIndex(p.ConMethod - 1, 3));
        const double extra = p.ExtraPayment;
        // A negative extra payment is shown as 0. This field never carries the currency string,
        // whatever CurrencyStringScreenGrids says.
        cxedtExtraPayment->setText(qs(calc::FormatAmount(std::max(extra, 0.0), 2, false, locale)));
        // ExtraPaymentSource is stored 0-based, so unlike its neighbours it is not shifted by one.
        cmbxExtraPmtSrc->setCurrentIndex(clampIndex(p.ExtraPaymentSource, 3));
        cmbxPriorityMethod->setCurrentIndex(clampIndex(p.PriorityMethod - 1, 11));
        edtConMonthsInLoan->setText(QString::number(p.ConMonthsInLoan));
        edtConFee->setText(qs(calc::FormatAmount(p.ConFee, 2, currency, locale)));
        edtConMonthlyPayment->setText(
            qs(calc::FormatAmount(p.ConMonthlyPayment, 2, currency, locale)));
        // The new rate keeps four decimals and no currency string; the fee and payment above have
        // two decimals and follow the grids' currency setting.
        edtConNewRate->setText(qs(calc::FormatAmount(p.ConNewRate, 4, false, locale)));
        cmbxConAPREff->setCurrentIndex(clampIndex(p.ConRateKind - 1, 2));
        const double timed = p.TimedMonths;
        // TimedMonths is a double rounded to the nearest whole month, so 11.5 shows as 12.
        edtTimedMonths->setText(QString::number(static_cast<long long>(std::llround(timed))));
        cmbxStartMonth->setCurrentIndex(clampIndex(p.StartMonth - 1, 12));
        edtStartYear->setText(QString::number(p.StartYear));
    }
    // Priorities are recomputed from the filled plan before the list is rebuilt from it.
    SetPriorities();
    ReloadDebtBox();
}

// Takes a raw snapshot for ReadScreen: edit texts unparsed and combo indices still 0-based.
// Nothing here checks or converts a value.
ScreenFields TMainWin::screenFields() const {
    auto text = [](QLineEdit* e) { return e->text().toStdString(); };
    ScreenFields f;
    f.conMonthsInLoan = text(edtConMonthsInLoan);
    f.timedMonths = text(edtTimedMonths);
    f.conMonthlyPayment = text(edtConMonthlyPayment);
    f.conNewRate = text(edtConNewRate);
    f.conFee = text(edtConFee);
    f.extraPayment = text(cxedtExtraPayment);
    f.reportTitle = text(edtReportTitle);
    f.providedFor = text(edtProvidedFor);
    f.providedBy = text(edtProvidedBy);
    f.startYear = text(edtStartYear);
    f.reductionPlan = cmbxReductionPlan->currentIndex();
    f.conMethod = cmbxConMethod->currentIndex();
    f.extraPmtSrc = cmbxExtraPmtSrc->currentIndex();
    f.priorityMethod = cmbxPriorityMethod->currentIndex();
    f.conRateKind = cmbxConAPREff->currentIndex();
    f.startMonth = cmbxStartMonth->currentIndex();
    f.useMinimumPayment = ckbxUseMinimumPayment->isChecked();
    return f;
}

// Returns true only when ReadScreen accepts every field. On failure, shows ReadScreen's message,
// focuses the control it names and keeps the field's name for FormCloseQuery's question.
bool TMainWin::PutScreenToClient() {
    // Cleared first, so a name left by an earlier failed read cannot outlive a successful one.
    ErrorFieldName.clear();
    // An empty months edit reads as "0" and shows it.
    for (QLineEdit* months : {edtConMonthsInLoan, edtTimedMonths}) {
        if (months->text().isEmpty())
            months->setText(QStringLiteral("0"));
    }
    const ScreenReading read =
        ReadScreen(screenFields(), plan_.ActivePlan, plan_.NumDebts, services_.locale);
    // These caches are refreshed whether or not the whole read succeeded. A field ReadScreen gave
    // no value for keeps its previous cached value.
    conMonthsInLoan_ = read.conMonthsInLoan.value_or(conMonthsInLoan_);
    timedMonths_ = read.timedMonths.value_or(timedMonths_);
    conMonthlyPayment_ = read.conMonthlyPayment.value_or(conMonthlyPayment_);
    conNewRate_ = read.conNewRate.value_or(conNewRate_);
    conFee_ = read.conFee.value_or(conFee_);
    if (read.ok)
        return true;
    platform::showMessage(*services_.boxes, read.message, static_cast<QWidget*>(this));
    // focusControl is looked up as an object name; when no child has it, focus stays where it was.
    if (auto* field = findChild<QWidget*>(qs(read.focusControl)))
        field->setFocus();
    ErrorFieldName = read.fieldName;
    return false;
}

void TMainWin::SetPriorities() {
    calc::SetPriorities(plan_.ActivePlan, plan_.NumDebts);
}

// Rebuilds one row for each of the first NumDebts debts and sums balance, current and minimum
// payment for the totals labels. It then refreshes the debt commands and selects the 1-based
// CurrentDebt.
void TMainWin::ReloadDebtBox() {
    const plan::TClientRec& p = plan_.ActivePlan;
    lstbxDebt->clear();
    double balance = 0, current = 0, minimum = 0;
    for (int i = 0; i < plan_.NumDebts; ++i) {
        const plan::TDebtRec& d = p.Debts[i];
        auto* row = new DebtListItem(qs(d.Name.text()), delegate_);
        // Row height comes from the delegate, which ApplyConfig sets from the list's font.
        row->setSizeHint(QSize(lstbxDebt->width(), delegate_->rowHeight()));
        lstbxDebt->addItem(row);
        balance += d.Balance;
        current += d.CurrentPayment;
        minimum += MinimumPaymentAmount(d);
    }
    lblDebtCount->setText(qs(DebtCountText(plan_.NumDebts)));
    // The totals follow their own currency setting, separate from the one PutClientToScreen uses
    // for the grid fields.
    const bool currency = config_->CurrencyStringScreenTotals;
    lblTotalBalance->setText(qs(calc::FormatAmount(balance, 2, currency, services_.locale)));
    lblTotalMinPayment->setText(qs(calc::FormatAmount(minimum, 2, currency, services_.locale)));
    lblTotalCurPayment->setText(qs(calc::FormatAmount(current, 2, currency, services_.locale)));
    enableDebtCommands();

    // CurrentDebt is capped at NumDebts: 7 with 5 debts selects row 4. With no debts and
    // CurrentDebt 3, min gives 0 and setCurrentRow(-1) leaves no row selected.
    if (plan_.CurrentDebt >= 1) {
        lstbxDebt->setCurrentRow(std::min(plan_.CurrentDebt, plan_.NumDebts) - 1);
    } else if (plan_.NumDebts > 0) {
        plan_.CurrentDebt = 1;
        lstbxDebt->setCurrentRow(0);
    }
}

// Adding needs room below kMaxDebts; edit, delete and remove all need at least one debt; Print
// needs a printer. ReloadDebtBox calls this on every rebuild.
void TMainWin::enableDebtCommands() {
    const bool canAdd = plan_.NumDebts < plan::kMaxDebts;
    const bool any = plan_.NumDebts > 0;
    btnAdd->setEnabled(canAdd);
    mnuAddDebt->setEnabled(canAdd);
    for (QPushButton* b : {btnEdit, btnDelete, btnRemoveAll})
        b->setEnabled(any);
    for (QAction* a : {mnuEditDebt, mnuDeleteDebt, mnuRemoveAllDebts})
        a->setEnabled(any);
    mnuPrint->setEnabled(state_.PrinterCount > 0);
    planStatusChanged();
}

// Places the column titles and totals over the list using the DebtGrid built from the list's width
// and ScaleX, offset by the list's x. Each title keeps its own y and height.
void TMainWin::AdjustDebtTitles() {
    const DebtGrid grid(lstbxDebt->width(), ScaleX);
    const int x0 = lstbxDebt->x();
    auto place = [&](QLabel* l, int left, int width) {
        l->setGeometry(x0 + left, l->y(), width, l->height());
    };
    place(lblBalance, grid.at(5), grid.at(3));
    place(lblMinimum, grid.at(8), grid.at(3));
    // The two labels of a column share one place, so each pair stacks at the same geometry.
    place(lblMinPayment, grid.at(8), grid.at(3));
    place(lblCurrent, grid.at(11), grid.at(3));
    place(lblCurPayment, grid.at(11), grid.at(3));
    place(lblInterest, grid.at(14), grid.at(4));
    place(lblRate, grid.at(14), grid.at(4));
    // lblRate shares lblInterest's place and is sent beneath it.
    lblRate->lower();
    // The priority title starts 5 pixels left of its column and is 15 wider, and is raised above
    // the labels it now overlaps.
    place(lblPriority, grid.at(18) - 5, grid.at(1) + 15);
    lblPriority->raise();
    place(lblPay, grid.at(19) + 8, grid.at(1));
    place(lblDate, grid.at(19) + 8, grid.at(1));
    // The totals line: values right-aligned in their columns like the rows.
    const std::array<int, 6> rights = grid.rightEdges();
    // Each total runs from its column's left edge to the grid's right edge, so right-aligned text
    // ends where the rows' values end.
    place(lblTotalBalance, grid.at(5), rights[0] - grid.at(5));
    place(lblTotalMinPayment, grid.at(8), rights[1] - grid.at(8));
    place(lblTotalCurPayment, grid.at(11), rights[2] - grid.at(11));
}

// Refreshes the sort arrow, the reduction plan's panel and its controls, then always rebuilds the
// list.
void TMainWin::EnableDisable() {
    const plan::TClientRec& p = plan_.ActivePlan;
    // 1. The sort arrow beside the sorted column's title.
    imgSortUp->hide();
    imgSortDown->hide();
    const int order = p.DebtSortOrder;
    // Odd orders get the up arrow and even ones the down arrow. Orders 1-2 go by the name title,
    // 3-4 by priority and 5-6 by date; any other order shows no arrow. For example, 4 puts the
    // down arrow beside Priority.
    if (order >= 1 && order <= 6) {
        QLabel* img = order % 2 == 1 ? imgSortUp : imgSortDown;
        QLabel* title = order <= 2 ? lblDebtName : order <= 4 ? lblPriority : lblDate;
        // Just past the end of the title's text, level with it.
        const QFontMetrics metrics(title->font());
        const int textWidth = metrics.horizontalAdvance(title->text().trimmed());
        // For a centred title of width 100 with 40 pixels of text, the text starts 30 in, and the
        // arrow sits at x+70 plus 3 scaled pixels.
        const int textLeft = (title->alignment() & Qt::AlignHCenter)
                                 ? title->x() + (title->width() - textWidth) / 2
                                 : title->x();
        img->move(textLeft + textWidth + static_cast<int>(3 * ScaleX),
                  title->y() + (title->height() - img->height()) / 2);
        img->show();
        img->raise();
    }

    // 2. The panel of the reduction plan.
    const int reduction = std::clamp(config_->LastReductionPlan, 0, 2);
    pnlDebtReductionSchedule->setVisible(reduction == 0);
    pnlLoanConsolidation->setVisible(reduction == 1);
    pnlTimedDebtElimination->setVisible(reduction == 2);
    // Compare Methods is only offered with the schedule panel.
    mnuCompareMethods->setEnabled(reduction == 0);
    if (reduction == 1) {
        CheckConFields();
    } else if (reduction == 0) {
        SetPriorities();
        // The extra payment source decides the controls. With source 1 (budget), the edit is
        // read-only, 75 scaled pixels wide and tooltip-coloured, with the budget button 6 pixels
        // to its right. With source 2, the edit hides and the variable payment button takes its
        // place. Otherwise it is a plain 100-pixel edit.
        const int source = cmbxExtraPmtSrc->currentIndex();
        btnBudget->setVisible(source == 1);
        btnVariablePayment->setVisible(source == 2);
        cxedtExtraPayment->setVisible(source != 2);
        cxedtExtraPayment->setReadOnly(source == 1);
        cxedtExtraPayment->setFocusPolicy(source == 1 ? Qt::NoFocus : Qt::StrongFocus);
        cxedtExtraPayment->resize(static_cast<int>((source == 1 ? 75 : 100) * ScaleX),
                                  cxedtExtraPayment->height());
        QPalette palette = cxedtExtraPayment->palette();
        palette.setColor(QPalette::Base, source == 1
                                             ? QApplication::palette().color(QPalette::ToolTipBase)
                                             : QApplication::palette().color(QPalette::Base));
        cxedtExtraPayment->setPalette(palette);
        if (source == 1)
            btnBudget->move(cxedtExtraPayment->x() + cxedtExtraPayment->width() + 6,
                            btnBudget->y());
        else
            btnVariablePayment->move(cxedtExtraPayment->x(), btnVariablePayment->y());
        // Refreshes VarExtraInUse for the source just applied.
        CheckVariable();
    }

    // 3. The list.
    ReloadDebtBox();
}

// Consolidation method index 1 shows only the monthly payment field, index 2 only the
// months-in-loan field, and index 0 neither.
void TMainWin::CheckConFields() {
    const int method = cmbxConMethod->currentIndex();
    const bool payment = method == 1;
    const bool term = method == 2;
    for (QWidget* w : {static_cast<QWidget*>(lblConMonthlyPayment),
                       static_cast<QWidget*>(edtConMonthlyPayment)}) {
        w->setVisible(payment);
        w->setEnabled(payment);
    }
    for (QWidget* w :
         {static_cast<QWidget*>(lblConMonthsInLoan), static_cast<QWidget*>(edtConMonthsInLoan)}) {
        w->setVisible(term);
        w->setEnabled(term);
    }
}

// VarExtraInUse is set only when the source is variable (index 2) and at least one month's amount
// is above zero; the scan stops at the first such month.
void TMainWin::CheckVariable() {
    VarExtraInUse = false;
    if (cmbxExtraPmtSrc->currentIndex() != 2)
        return;
    for (int m = 0; m < plan::kScheduleMonths; ++m) {
        const double amount = plan_.ActivePlan.VariableExtra[m];
        if (amount > 0) {
            VarExtraInUse = true;
            return;
        }
    }
}

// True means the caller may go on. Unchanged data or No goes on without saving. Yes goes on only
// if DoSave reports a save, and Cancel or a closed box stops.
bool TMainWin::CheckForChanges() {
    if (!plan_.ChangedData())
        return true;
    switch (platform::ask(*services_.boxes, "Warning",
                          "Debt information has changed.  Save information first?",
                          platform::MsgButtons::YesNoCancel, platform::MsgIcon::Question,
                          static_cast<QWidget*>(this))) {
        case platform::MsgAnswer::Yes:
            return DoSave();
        case platform::MsgAnswer::No:
            return true;
        default:
            return false;
    }
}

// The screen is read first, so unsaved edits count as changes. If a field cannot be read, the only
// choice is to exit without saving, with the failing field named.
bool TMainWin::FormCloseQuery() {
    if (PutScreenToClient())
        return CheckForChanges();
    const std::string text = "Due to an error with '" + ErrorFieldName +
                             "', the debt information cannot be saved.\r\n" + std::string(51, ' ') +
                             "Exit anyway?";
    return platform::ask(*services_.boxes, "Error", text, platform::MsgButtons::YesNo,
                         platform::MsgIcon::Question,
                         static_cast<QWidget*>(this)) == platform::MsgAnswer::Yes;
}

// A named plan with a record index is saved in place; anything else goes to Save As. The return
// value says whether a save was done, while *written says whether the plan really reached the
// file. An in-place save whose write failed returns true with *written false.
bool TMainWin::DoSave(bool* written) {
    bool saved = false;
    if (written)
        *written = false;
    // PlanIndex -1 means the plan has no record, so it goes to Save As even when it has a name.
    if (!plan_.ActivePlan.PlanName.bytes().empty() && plan_.PlanIndex != -1) {
        // A screen error stops before anything is written, returns false and requests no backup.
        if (!PutScreenToClient())
            return false;
        // A failed write is reported and still counts as done.
        const plan::StoreResult<> stored =
            plan::PlanFileStore(state_.DataFilePath).SaveAClient(plan_, false, state_.DisplayName);
        if (stored.ok())
            setPlanTitle();
        else
            platform::showMessage(*services_.boxes, *stored.failure, static_cast<QWidget*>(this));
        if (stored.notice)
            platform::showMessage(*services_.boxes, *stored.notice, static_cast<QWidget*>(this));
        saved = true;
        if (written)
            *written = stored.ok();
    } else {
        saved = DoSaveAs();
        if (written)
            *written = saved;
    }
    // The backup request follows every save this method counts as done.
    if (saved && config_->BackupOnSave)
        requestBackup();
    return saved;
}

}  // namespace ui
