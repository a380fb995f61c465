/*
 * Runs a window that edits one debt of the active plan at a time, found by the 1-based
 * currentDebt(), with menu and toolbar navigation between debts. LoadData fills the edits and
 * snapshots their texts. ChangedDebtData compares against that snapshot, and DoUpdate runs the
 * field checks in order, each parsing into a member. PutDebtIntoArray then copies those members
 * into the debt, and the plan's priorities are derived again. While adding, the debt is counted
 * into NumDebts only once saved. exec blocks in a local event loop until closeEvent emits closed.
 */
#include "ui/debt_entry/frm_debt_entry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/common/locale_numbers.h"
#include "app/common/typed_text.h"
#include "calc/amount_format.h"
#include "calc/priorities.h"

namespace ui {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
QString qs(const char* text) {
    return QString::fromUtf8(text);
}

constexpr const char* kHelpTopic = "Enter_Debt_Information.htm";
constexpr const char* kRateHelpTopic = "Enter_Debt_Information.htm#Interest_Rates";

enum Target { kFirst, kPrevious, kNext, kLast };

}  // namespace

// The timer is single-shot, so each focus-out of an amount edit restarts the 350 ms wait before
// FixFields tidies the amounts.
TfrmDebtEntry::TfrmDebtEntry(plan::PlanState& state, const DebtEntryServices& services, bool adding,
                             QWidget* parent)
    : QMainWindow(parent), state_(state), services_(services), adding_(adding) {
    setObjectName(QStringLiteral("frmDebtEntry"));
    setWindowTitle(QStringLiteral("Enter Debt Information"));
    // Closing only hides the window; the object is not deleted, so its fields stay readable after
    // exec returns.
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
    buildMenusAndToolbar();

    CalcTimer_ = new QTimer(this);
    CalcTimer_->setObjectName(QStringLiteral("CalcTimer"));
    CalcTimer_->setInterval(350);
    CalcTimer_->setSingleShot(true);
    connect(CalcTimer_, &QTimer::timeout, this, [this] { FixFields(); });
}

TfrmDebtEntry::~TfrmDebtEntry() = default;

// ---- Building the window

void TfrmDebtEntry::buildControls() {
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);

    auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(qs(text), this);
        l->setObjectName(qs(name));
        return l;
    };
    auto edit = [this](const char* name, int limit) {
        auto* e = new QLineEdit(this);
        e->setObjectName(qs(name));
        e->setMaxLength(limit);
        return e;
    };

    // Max lengths cap typing: 17 characters for the name, 12 for amounts and rate, and 2 for the
    // due day and priority.
    edtDebtName_ = edit("edtDebtName", 17);
    edtMinPay_ = edit("edtMinPay", 12);
    edtCurPay_ = edit("edtCurPay", 12);
    edtBalance_ = edit("edtBalance", 12);
    edtIntRate_ = edit("edtIntRate", 12);
    edtPayDate_ = edit("edtPayDate", 2);
    edtPriority_ = edit("edtPriority", 2);
    // Only the numeric edits get the key filter; the debt name takes any text.
    for (QLineEdit* e :
         {edtMinPay_, edtCurPay_, edtBalance_, edtIntRate_, edtPayDate_, edtPriority_}) {
        e->setAlignment(Qt::AlignRight);
        e->installEventFilter(this);
    }
    edtPayDate_->setMaximumWidth(50);
    edtPriority_->setMaximumWidth(50);

    cmbxRateMethod_ = new QComboBox(this);
    cmbxRateMethod_->setObjectName(QStringLiteral("cmbxRateMethod"));
    cmbxRateMethod_->addItems({QStringLiteral("APR"), QStringLiteral("Effective"),
                               QStringLiteral("Monthly"), QStringLiteral("Daily")});

    int row = 0;
    auto addRow = [&](QLabel* l, QWidget* field, QWidget* extra) {
        // The buddy makes each label's & mnemonic move focus to its field.
        l->setBuddy(field);
        grid->addWidget(l, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(field, row, 1);
        if (extra)
            grid->addWidget(extra, row, 2, Qt::AlignLeft | Qt::AlignVCenter);
        ++row;
    };
    addRow(label("lblDebtName", "Name of &Debt"), edtDebtName_, nullptr);
    addRow(label("lblMinPay", "&Minimum Payment"), edtMinPay_,
           label("lblMinPayHint", "(Use % for loan percentage)"));
    addRow(label("lblCurPay", "&Current Payment"), edtCurPay_, nullptr);
    addRow(label("lblBalance", "&Balance"), edtBalance_, nullptr);

    auto* rateBox = new QWidget(this);
    auto* rateRow = new QHBoxLayout(rateBox);
    rateRow->setContentsMargins(0, 0, 0, 0);
    rateRow->addWidget(label("lblPercent", "%"));
    rateRow->addWidget(cmbxRateMethod_);
    rateRow->addStretch();
    addRow(label("lblIntRate", "&Interest Rate"), edtIntRate_, rateBox);
    addRow(label("lblPayDate", "Payment Due Da&te"), edtPayDate_,
           label("lblPayDateHint", "(Day of Month)"));
    addRow(label("lblPriority", "&Priority"), edtPriority_, nullptr);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 170);

    btnOK_ = new QPushButton(QStringLiteral("OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setDefault(true);
    btnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK_, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    // The button row follows "Button Alignment": left, centred or right.
    auto* buttons = new QHBoxLayout;
    // Alignment 0 drops the leading stretch, so the buttons sit left. 2 drops the trailing
    // stretch, so they sit right. Any other value keeps both, centring them.
    if (services_.buttonAlignment != 0)
        buttons->addStretch();
    buttons->addWidget(btnOK_);
    buttons->addWidget(btnCancel_);
    if (services_.buttonAlignment != 2)
        buttons->addStretch();

    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(16, 14, 16, 12);
    column->addLayout(grid);
    column->addSpacing(12);
    column->addLayout(buttons);
    setCentralWidget(central);
}

void TfrmDebtEntry::buildMenusAndToolbar() {
    auto add = [this](QMenu* menu, const char* name, const std::string& caption, auto slot) {
        auto* action = menu->addAction(qs(caption));
        action->setObjectName(qs(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    // "&&" shows a literal ampersand in the menu text.
    add(file, "mnuSaveExit", "Save && E&xit", [this] { btnOKClick(); });

    QMenu* navigate = menuBar()->addMenu(QStringLiteral("&Navigate"));
    actPrevious_ = add(navigate, "mnuPreviousDebt", "&Previous Debt", [this] { PreviousDebt(); });
    actNext_ = add(navigate, "mnuNextDebt", "&Next Debt", [this] { NextDebt(); });
    actFirst_ = add(navigate, "mnuFirstDebt", "&First Debt", [this] { FirstDebt(); });
    actLast_ = add(navigate, "mnuLastDebt", "&Last Debt", [this] { LastDebt(); });

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    add(tools, "mnuRestoreToolbars", "Restore &Toolbars", [this] { RestoreToolbars(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* helpAction =
        add(help, "mnuHelp", services_.displayName + " &Help...", [this] { ShowHelp(); });
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    // With a window shortcut context, F1 works from any control of this window.
    helpAction->setShortcutContext(Qt::WindowShortcut);

    toolbar_ = addToolBar(QStringLiteral("Navigate"));
    toolbar_->setObjectName(QStringLiteral("tbNavigate"));
    QStyle* s = style();
    actFirst_->setIcon(s->standardIcon(QStyle::SP_MediaSkipBackward));
    actPrevious_->setIcon(s->standardIcon(QStyle::SP_MediaSeekBackward));
    actNext_->setIcon(s->standardIcon(QStyle::SP_MediaSeekForward));
    actLast_->setIcon(s->standardIcon(QStyle::SP_MediaSkipForward));
    for (QAction* a : {actFirst_, actPrevious_, actNext_, actLast_})
        toolbar_->addAction(a);
    lblDebtNumber_ = new QLabel(toolbar_);
    lblDebtNumber_->setObjectName(QStringLiteral("lblDebtNumber"));
    lblDebtNumber_->setContentsMargins(10, 0, 10, 0);
    toolbar_->addWidget(lblDebtNumber_);
}

// ---- Showing and closing

void TfrmDebtEntry::exec() {
    // If show() left the window hidden, nothing would ever emit closed, so the loop is not
    // started.
    setWindowModality(parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    show();
    if (!isVisible())
        return;
    QEventLoop loop;
    // closeEvent emits closed, which ends the loop and returns from exec.
    connect(this, &TfrmDebtEntry::closed, &loop, &QEventLoop::quit);
    loop.exec();
}

void TfrmDebtEntry::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // showEvent fires on every show, such as after a restore; the guard keeps FormShow to the
    // first one.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TfrmDebtEntry::FormShow() {
    // The saved toolbar layout and appearance are applied before adjustSize, so the window is
    // sized and centred with them in place.
    if (services_.loadToolbarLayout) {
        const QByteArray layout = services_.loadToolbarLayout();
        if (!layout.isEmpty())
            restoreState(layout);
    }
    if (services_.applyAppearance)
        services_.applyAppearance(*this);
    adjustSize();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    LoadData();
    edtDebtName_->setFocus();
}

void TfrmDebtEntry::closeEvent(QCloseEvent* event) {
    // The timer is stopped so FixFields cannot rewrite texts after the window closed.
    CalcTimer_->stop();
    if (services_.saveToolbarLayout)
        services_.saveToolbarLayout(saveState());
    QMainWindow::closeEvent(event);
    Q_EMIT closed();
}

void TfrmDebtEntry::RestoreToolbars() {
    // The toolbar goes back to the top area and is shown together with the menu bar, whatever the
    // user had moved or hidden.
    removeToolBar(toolbar_);
    addToolBar(Qt::TopToolBarArea, toolbar_);
    toolbar_->show();
    menuBar()->show();
}

void TfrmDebtEntry::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        btnCancelClick();
        return;
    }
    // A plain Enter saves from any edit; only with Cancel focused does it cancel.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (focusWidget() == btnCancel_)
            btnCancelClick();
        else
            btnOKClick();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- Help and sounds

std::string TfrmDebtEntry::helpTopic() const {
    // The rate section is chosen only while the small-rate question is open.
    return rateQuestionOpen_ ? kRateHelpTopic : kHelpTopic;
}

void TfrmDebtEntry::ShowHelp() {
    if (services_.showHelp)
        services_.showHelp(helpTopic());
}

void TfrmDebtEntry::beep() {
    if (services_.beep)
        services_.beep();
    else
        QApplication::beep();
}

// ---- Loading and change detection

bool TfrmDebtEntry::priorityInUse() const {
    // The priority edit is enabled, checked and stored only when this holds.
    return state_.ActivePlan.ReductionPlan == 1 &&
           state_.ActivePlan.PriorityMethod == calc::kUserSpecified;
}

void TfrmDebtEntry::LoadData() {
    const int n = currentDebt();
    const platform::LocaleInfo& locale = services_.locale;
    lblDebtNumber_->setText(QStringLiteral("Debt #") + QString::number(n));
    edtPriority_->setEnabled(priorityInUse());

    // Debts are numbered from 1, so debt n is at index n - 1.
    const plan::TDebtRec& debt = state_.ActivePlan.Debts[n - 1];
    const bool currency = services_.currencyStringScreenGrids;
    const double minPay = debt.MinPayment;
    edtDebtName_->setText(qs(debt.Name.text()));
    // A percentage is shown with no decimals plus "%", so 5 becomes "5%".
    if (debt.MinPayIsPercent != 0)
        edtMinPay_->setText(qs(calc::FormatAmount(minPay, 0, false, locale) + "%"));
    else
        edtMinPay_->setText(qs(calc::FormatAmount(minPay, 2, currency, locale)));
    edtCurPay_->setText(qs(calc::FormatAmount(debt.CurrentPayment, 2, currency, locale)));
    edtBalance_->setText(qs(calc::FormatAmount(debt.Balance, 2, currency, locale)));
    const int kind = debt.RateKind;
    // Daily rates, the fourth chooser item, get 5 decimals; the other kinds get 4.
    edtIntRate_->setText(qs(calc::FormatAmount(debt.Rate, kind == 4 ? 5 : 4, false, locale)));
    edtPriority_->setText(QString::number(debt.Priority));
    edtPayDate_->setText(QString::number(debt.PayDay));
    // A kind outside 1..4 shows as the first item.
    cmbxRateMethod_->setCurrentIndex(kind >= 1 && kind <= 4 ? kind - 1 : 0);

    const QLineEdit* edits[7] = {edtDebtName_, edtMinPay_,  edtCurPay_,  edtBalance_,
                                 edtIntRate_,  edtPayDate_, edtPriority_};
    // The texts are snapshotted after formatting, so ChangedDebtData compares against what was
    // shown, not the stored numbers.
    for (int i = 0; i < 7; ++i)
        loadedTexts_[i] = edits[i]->text();
    loadedRateIndex_ = cmbxRateMethod_->currentIndex();

    // The navigation actions are enabled only where a debt exists in that direction.
    actFirst_->setEnabled(n > 1);
    actPrevious_->setEnabled(n > 1);
    actNext_->setEnabled(n < state_.NumDebts);
    actLast_->setEnabled(n < state_.NumDebts);
}

// A text differing in any way, even in formatting, counts as a change.
bool TfrmDebtEntry::ChangedDebtData() const {
    const QLineEdit* edits[7] = {edtDebtName_, edtMinPay_,  edtCurPay_,  edtBalance_,
                                 edtIntRate_,  edtPayDate_, edtPriority_};
    for (int i = 0; i < 7; ++i)
        if (edits[i]->text() != loadedTexts_[i])
            return true;
    return cmbxRateMethod_->currentIndex() != loadedRateIndex_;
}

// ---- Checks

bool TfrmDebtEntry::fail(QLineEdit* field, const std::string& caption, const std::string& text,
                         platform::MsgIcon icon) {
    platform::showOk(*services_.boxes, caption, text, icon, this);
    field->setFocus();
    return false;
}

bool TfrmDebtEntry::CheckMinPay() {
    std::string text = app::Trimmed(edtMinPay_->text().toStdString());
    // A trailing "%" marks a percentage of 1 to 100: "5%" stores 5 with minPayIsPercent_ set. The
    // flag is set here even when the number then fails.
    minPayIsPercent_ = !text.empty() && text.back() == '%';
    if (minPayIsPercent_) {
        text.pop_back();
        const std::optional<double> percent = app::readNonNegativeAmount(text, services_.locale);
        if (!percent || *percent < 1 || *percent > 100)
            return fail(edtMinPay_, "Error",
                        "Invalid minimum payment percentage specified. Percentage must be "
                        "between 1 and 100.");
        minPay_ = *percent;
        return true;
    }
    const std::optional<double> amount = app::readNonNegativeAmount(text, services_.locale);
    if (!amount)
        return fail(edtMinPay_, "Error", "Invalid minimum payment specified. Please correct.");
    minPay_ = *amount;
    return true;
}

bool TfrmDebtEntry::CheckCurPay() {
    const std::optional<double> amount =
        app::readNonNegativeAmount(edtCurPay_->text().toStdString(), services_.locale);
    if (!amount)
        return fail(edtCurPay_, "Error", "Invalid current payment specified. Please correct.");
    curPay_ = *amount;
    return true;
}

bool TfrmDebtEntry::CheckBalance() {
    const std::optional<double> amount =
        app::readNonNegativeAmount(edtBalance_->text().toStdString(), services_.locale, true);
    if (!amount)
        return fail(edtBalance_, "Error", "Invalid balance specified. Please correct.");
    balance_ = *amount;
    return true;
}

bool TfrmDebtEntry::CheckIntRate() {
    // Only the rate messages carry the display name in their caption.
    const std::string caption = services_.displayName + " Error";
    const std::optional<double> rate =
        app::readNonNegativeAmount(edtIntRate_->text().toStdString(), services_.locale);
    if (!rate)
        return fail(edtIntRate_, caption, "Invalid interest rate specified. Please correct.");
    rate_ = *rate;

    // A rate that amounts to less than 1 % a year was probably typed per month or per day.
    const int kind = cmbxRateMethod_->currentIndex() + 1;
    const double yearly = YearlyEquivalentRate(rate_, kind);
    if (yearly < 1) {
        platform::MessageBoxRequest box;
        box.caption = caption;
        box.text = SmallRateWarningText(yearly, kind, cmbxRateMethod_->currentText().toStdString(),
                                        services_.locale);
        box.icon = platform::MsgIcon::Warning;
        box.buttons = platform::MsgButtons::YesNo;
        box.owner = this;
        rateQuestionOpen_ = true;
        // F1 inside the box opens the interest rate section.
        qApp->installEventFilter(this);
        const platform::MsgAnswer answer = services_.boxes->show(box);
        qApp->removeEventFilter(this);
        rateQuestionOpen_ = false;
        if (answer == platform::MsgAnswer::Yes) {
            edtIntRate_->setFocus();
            return false;
        }
    }
    return true;
}

bool TfrmDebtEntry::CheckPriority() {
    if (!priorityInUse())
        return true;
    const std::optional<int> priority = ReadWholeNumber(edtPriority_->text().toStdString());
    // Zero and negative priorities are refused.
    if (!priority || *priority <= 0)
        return fail(edtPriority_, "Error", "Invalid priority specified. Please correct.");
    priority_ = *priority;
    return true;
}

bool TfrmDebtEntry::CheckPayDate() {
    const std::optional<int> day = ReadWholeNumber(edtPayDate_->text().toStdString());
    // Due days are limited to 1 through 28.
    if (!day || *day < 1 || *day > 28)
        return fail(edtPayDate_, "Error", "Invalid payment due day specified. Please correct.");
    payDay_ = *day;
    return true;
}

// This uses the values the earlier checks stored, so it must run after them.
bool TfrmDebtEntry::DebtInfoOkay() {
    RepaymentInput in;
    in.balance = balance_;
    in.minPay = minPay_;
    in.minPayIsPercent = minPayIsPercent_;
    in.currentPayment = curPay_;
    in.rate = rate_;
    in.rateKind = cmbxRateMethod_->currentIndex() + 1;
    const std::string name = app::Trimmed(edtDebtName_->text().toStdString());
    switch (CheckRepayment(in)) {
        case RepaymentProblem::NeverRepays:
            return fail(edtMinPay_, "Error",
                        "The minimum payment as specified for \"" + name +
                            "\" can never repay the loan. You MUST correct it before proceeding.",
                        platform::MsgIcon::Question);
        case RepaymentProblem::LongerThan30Years:
            return fail(edtMinPay_, "Error",
                        "The minimum payment as specified for \"" + name +
                            "\" will not repay the loan in within a 30 year period. You MUST "
                            "correct it before proceeding.");
        case RepaymentProblem::CurrentBelowMinimum:
            return fail(edtCurPay_, "Error",
                        "The current payment as specified for \"" + name +
                            "\" cannot be less than the minimum payment. You MUST correct it "
                            "before proceeding.");
        case RepaymentProblem::None:
            break;
    }
    return true;
}

// ---- Storing

void TfrmDebtEntry::PutDebtIntoArray() {
    // The debt gets the parsed members, not the edit texts; the priority is kept unless priorities
    // are in use.
    plan::TDebtRec& debt = state_.ActivePlan.Debts[currentDebt() - 1];
    debt.SpareByte = 0;
    debt.Name.setText(app::Trimmed(edtDebtName_->text().toStdString()));
    debt.MinPayIsPercent = minPayIsPercent_ ? 1 : 0;
    debt.MinPayment = minPay_;
    debt.CurrentPayment = curPay_;
    debt.Balance = balance_;
    debt.Rate = rate_;
    if (priorityInUse())
        debt.Priority = static_cast<std::uint16_t>(priority_);
    debt.PayDay = static_cast<std::uint16_t>(payDay_);
    debt.RateKind = static_cast<std::uint16_t>(cmbxRateMethod_->currentIndex() + 1);
}

void TfrmDebtEntry::notifyDebtsChanged() {
    // Priorities are derived before the callback, so the main window redraws with them already
    // set.
    calc::SetPriorities(state_.ActivePlan, state_.NumDebts);
    if (services_.debtsChanged)
        services_.debtsChanged();
}

bool TfrmDebtEntry::DoUpdate() {
    // With nothing changed, the debt is left as it is and no check runs.
    if (!ChangedDebtData())
        return true;
    // The checks short-circuit: the first failure shows its box and stops the rest, and nothing is
    // stored.
    if (!CheckMinPay() || !CheckCurPay() || !CheckBalance() || !CheckIntRate() ||
        !CheckPriority() || !CheckPayDate() || !DebtInfoOkay())
        return false;
    PutDebtIntoArray();
    notifyDebtsChanged();
    return true;
}

// adding_ is cleared so the same debt is not counted twice.
void TfrmDebtEntry::countNewDebt() {
    state_.NumDebts += 1;
    adding_ = false;
    notifyDebtsChanged();
}

void TfrmDebtEntry::btnOKClick() {
    // The timer is stopped so no tidying changes the texts while they are checked.
    CalcTimer_->stop();
    if (!DoUpdate())
        return;
    if (adding_)
        countNewDebt();
    accepted_ = true;
    close();
}

void TfrmDebtEntry::btnCancelClick() {
    close();
}

// ---- Navigation

void TfrmDebtEntry::FirstDebt() {
    // Each move is ignored where there is no debt in that direction.
    if (currentDebt() >= 2)
        navigate("first", kFirst);
}
void TfrmDebtEntry::PreviousDebt() {
    if (currentDebt() >= 2)
        navigate("previous", kPrevious);
}
void TfrmDebtEntry::NextDebt() {
    if (currentDebt() < state_.NumDebts)
        navigate("next", kNext);
}
void TfrmDebtEntry::LastDebt() {
    if (currentDebt() < state_.NumDebts)
        navigate("last", kLast);
}

void TfrmDebtEntry::navigate(const std::string& target, int kind) {
    CalcTimer_->stop();
    const int n = currentDebt();
    // A debt being added always asks, even when unchanged. The default answer is No.
    if (adding_ || ChangedDebtData()) {
        beep();
        const std::string question =
            adding_
                ? "This debt has not been added yet. Add this debt before moving to the " + target +
                      " debt?"
                : "Debt information has changed. Update before moving to the " + target + " debt?";
        const platform::MsgAnswer answer =
            platform::ask(*services_.boxes, "Warning", question, platform::MsgButtons::YesNoCancel,
                          platform::MsgIcon::Question, this, platform::MsgAnswer::No);
        // Cancel stays on this debt. Yes moves only after a successful save. No moves on and drops
        // the edits, and a debt being added is then not counted.
        if (answer == platform::MsgAnswer::Cancel)
            return;
        if (answer == platform::MsgAnswer::Yes) {
            if (!DoUpdate())
                return;
            if (adding_)
                countNewDebt();
        }
    }
    // Whatever the answer, the next debt is an existing one, so adding ends here.
    adding_ = false;
    switch (kind) {
        // n was read before any save; counting a new debt raises NumDebts, which the last-debt
        // case then uses.
        case kFirst:
            state_.CurrentDebt = 1;
            break;
        case kPrevious:
            state_.CurrentDebt = n - 1;
            break;
        case kNext:
            state_.CurrentDebt = n + 1;
            break;
        default:
            state_.CurrentDebt = state_.NumDebts;
            break;
    }
    LoadData();
}

// ---- Typing and tidying

EntryField TfrmDebtEntry::fieldKind(QObject* edit) const {
    if (edit == edtMinPay_)
        return EntryField::MinPay;
    if (edit == edtIntRate_)
        return EntryField::Rate;
    if (edit == edtPayDate_ || edit == edtPriority_)
        return EntryField::WholeNumber;
    // The current payment and balance fall through to Amount.
    return EntryField::Amount;
}

bool TfrmDebtEntry::eventFilter(QObject* watched, QEvent* event) {
    // While the small-rate question is open the application's F1 opens the rate section.
    if (rateQuestionOpen_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        ShowHelp();
        return true;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // The application-wide filter also sees edits of other windows, which are passed on untouched.
    if (edit == nullptr || edit == edtDebtName_ || edit->window() != this)
        return QMainWindow::eventFilter(watched, event);

    const bool amount = edit == edtMinPay_ || edit == edtCurPay_ || edit == edtBalance_;
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString typed = key->text();
            // Keys with no text, such as arrows, and Ctrl or Alt combinations skip the filter.
            if (typed.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                break;
            if (!NumericOnly(typed.toStdString(), edit->text().toStdString(), fieldKind(edit),
                             services_.locale)) {
                // A refused key beeps and is consumed, so it never reaches the edit.
                beep();
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
            // On entry, money formatting is stripped for editing, unless the minimum payment holds
            // a percentage.
            if (amount && !(edit == edtMinPay_ && edit->text().contains(QLatin1Char('%')))) {
                edit->setText(
                    qs(app::StripMoneyText(edit->text().toStdString(), services_.locale)));
                edit->selectAll();
                // A mouse click places the cursor after the focus arrives; select again then.
                QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
            }
            break;
        case QEvent::FocusOut:
            // Leaving an amount edit restarts the tidy timer.
            if (amount)
                CalcTimer_->start();
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmDebtEntry::tidyAmount(QLineEdit* field, bool isMinPay) {
    // The focused field is skipped so its text is not rewritten under the cursor.
    if (field->hasFocus())
        return;
    const QString text = field->text();
    if (isMinPay && text.contains(QLatin1Char('%'))) {
        // Anything after the first "%" is cut: "5%x" becomes "5%".
        field->setText(text.left(text.indexOf(QLatin1Char('%')) + 1));
        return;
    }
    const std::string stripped =
        app::Trimmed(app::StripMoneyText(text.toStdString(), services_.locale));
    double value = 0;
    // An empty field reads as 0 and is shown formatted.
    if (!stripped.empty()) {
        try {
            value = app::StrToFloat(stripped, services_.locale);
        } catch (const app::ConversionError&) {
            return;  // left as typed; the check on OK names the problem
        }
    }
    field->setText(
        qs(calc::FormatAmount(value, 2, services_.currencyStringScreenTotals, services_.locale)));
}

void TfrmDebtEntry::FixFields() {
    tidyAmount(edtMinPay_, true);
    tidyAmount(edtCurPay_, false);
    tidyAmount(edtBalance_, false);
}

}  // namespace ui
