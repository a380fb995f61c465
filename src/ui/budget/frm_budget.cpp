/*
 * The budget window, with two amount grids for obligations and budget items, edits for income and
 * savings, and a summary of the totals. Grid cells and edits mark their part stale and restart
 * CalcTimer_, and when the timer fires CalcTotals re-reads only the stale parts into totals_ and
 * redraws the summary. FormShow seeds the grids and totals_ from the active plan. OK and the
 * defaults menu go through SetValues, which validates both grids and the edits before writing into
 * the plan or the stored defaults. Error boxes always stop the timer first, and the stale flags
 * stay set after a failure, so the next change retries.
 */
#include "ui/budget/frm_budget.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/common/typed_text.h"
#include "app/widgets/qt_button_row.h"
#include "calc/amount_format.h"
#include "ui/forms/amount_grid.h"

namespace ui {
namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

constexpr const char* kHelpTopic = "Set_Budget_Information.htm";
constexpr int kEditLength = 11;

}  // namespace

TfrmBudget::TfrmBudget(plan::PlanState& state, const BudgetServices& services, bool applyMode,
                       QWidget* parent)
    : MenuDialogFrame(services, parent), state_(state), services_(services), applyMode_(applyMode) {
    setObjectName(QStringLiteral("frmBudget"));
    setWindowTitle(QStringLiteral("Set Budget Information"));
    buildControls();
    buildMenusAndToolbar();

    // Every change calls restartTimer, so the totals are recomputed about 350 ms after a change
    // rather than on each keystroke.
    CalcTimer_ = addTidyTimer("CalcTimer", 350, [this] { CalcTotals(); });
}

TfrmBudget::~TfrmBudget() {
    // The controls outlive this part of the form; their last signals (the focus leaving an
    // edit) must not reach it.
    for (QObject* control : std::initializer_list<QObject*>{cxedtMonthlyIncome_, cxedtSaveOrInvest_,
                                                            gridObligations_, gridBudget_})
        control->disconnect(this);
    // Without this, key events reaching the edits after this object is gone would still be sent to
    // its eventFilter.
    cxedtMonthlyIncome_->removeEventFilter(this);
    cxedtSaveOrInvest_->removeEventFilter(this);
}

// ---- Building the window

void TfrmBudget::buildControls() {
    auto* central = new QWidget(this);
    auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    // Both grids get the same options, with one row per plan::kBudgetLines, a name column, and the
    // grid currency setting.
    auto makeGrid = [this](const char* name, const char* accessible) {
        AmountGridOptions o;
        o.rows = plan::kBudgetLines;
        o.nameColumn = true;
        o.locale = services_.locale;
        o.currency = services_.currencyStringScreenGrids;
        o.decimalGuard = DecimalGuard::SameSeparator;
        auto* grid = new AmountGrid(o, this);
        grid->setObjectName(QString::fromUtf8(name));
        grid->setAccessibleName(QString::fromUtf8(accessible));
        grid->setMinimumSize(300, 300);
        return grid;
    };

    gridObligations_ = makeGrid("gridObligations", "Monthly Obligations");
    gridBudget_ = makeGrid("gridBudget", "Monthly Budget Items");
    // Each grid marks only its own total stale, so CalcTotals re-sums just the grid that changed.
    connect(gridObligations_, &AmountGrid::cellLeft, this, [this] {
        obligationsStale_ = true;
        restartTimer();
    });
    connect(gridBudget_, &AmountGrid::cellLeft, this, [this] {
        budgetItemsStale_ = true;
        restartTimer();
    });
    // Escape in either grid acts as Cancel.
    for (AmountGrid* grid : {gridObligations_, gridBudget_})
        connect(grid, &AmountGrid::escapePressed, this, [this] { btnCancelClick(); });

    auto gridColumn = [&](QLabel* heading, QLabel* note, AmountGrid* grid) {
        auto* column = new QVBoxLayout;
        // Every heading goes into headings_ so FormShow can make it bold after the screen fonts
        // are applied.
        headings_.append(heading);
        heading->setBuddy(grid);
        column->addWidget(heading);
        column->addWidget(note);
        column->addWidget(grid, 1);
        return column;
    };

    auto edit = [this](const char* name, const char* accessible) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(name));
        e->setAccessibleName(QString::fromUtf8(accessible));
        e->setMaxLength(kEditLength);
        e->setAlignment(Qt::AlignRight);
        // The filter moves focus on Return and drops typed minus signs and parentheses (see
        // eventFilter).
        e->installEventFilter(this);
        // textEdited fires only on the user's edits, not on setText. Code that sets the text, such
        // as showValues, must therefore set leftOverStale_ itself.
        connect(e, &QLineEdit::textEdited, this, [this] {
            leftOverStale_ = true;
            restartTimer();
        });
        connect(e, &QLineEdit::editingFinished, this, [this] {
            leftOverStale_ = true;
            restartTimer();
        });
        return e;
    };
    cxedtMonthlyIncome_ = edit("cxedtMonthlyIncome", "Monthly Income");
    cxedtSaveOrInvest_ = edit("cxedtSaveOrInvest", "Save or Invest");

    auto value = [&](const char* name, const char* accessible) {
        QLabel* l = label(name, "");
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setAccessibleName(QString::fromUtf8(accessible));
        return l;
    };
    lblDebtPaymentsTotal_ = value("lblDebtPaymentsTotal", "Debt Payments");
    lblObligationsTotal_ = value("lblObligationsTotal", "Obligations");
    lblBudgetItemsTotal_ = value("lblBudgetItemsTotal", "Budget Items");
    // Placeholder text; showTotals replaces it with ResultCaption.
    lblResultCaption_ = label("lblResultCaption", "Apply to Debts:");
    lblResult_ = value("lblResult", "Result");
    lblApplyCaption_ = label("lblApplyCaption", "Apply to debts:");
    lblApplyToDebts_ = value("lblApplyToDebts", "Apply to debts");

    auto* summary = new QVBoxLayout;
    QLabel* heading = label("lblBudgetSummary", "Budget Summary");
    headings_.append(heading);
    summary->addWidget(heading);

    auto* inputs = new QGridLayout;
    QLabel* income = label("lblMonthlyIncome", "Monthly Income:");
    income->setBuddy(cxedtMonthlyIncome_);
    QLabel* save = label("lblSaveOrInvest", "Save or Invest:");
    save->setBuddy(cxedtSaveOrInvest_);
    inputs->addWidget(income, 0, 0);
    inputs->addWidget(cxedtMonthlyIncome_, 0, 1);
    inputs->addWidget(save, 1, 0);
    inputs->addWidget(cxedtSaveOrInvest_, 1, 1);
    summary->addLayout(inputs);
    summary->addSpacing(10);

    totalsPanel_ = new QWidget(this);
    totalsPanel_->setObjectName(QStringLiteral("pnlTotals"));
    auto* totals = new QGridLayout(totalsPanel_);
    totals->setContentsMargins(0, 0, 0, 0);
    totals->addWidget(label("lblDebtPayments", "Debt Payments:"), 0, 0);
    totals->addWidget(lblDebtPaymentsTotal_, 0, 1);
    totals->addWidget(label("lblObligations", "Obligations:"), 1, 0);
    totals->addWidget(lblObligationsTotal_, 1, 1);
    totals->addWidget(label("lblBudgetItems", "Budget Items:"), 2, 0);
    totals->addWidget(lblBudgetItemsTotal_, 2, 1);
    auto* line = new QFrame(totalsPanel_);
    line->setObjectName(QStringLiteral("lineTotals"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    totals->addWidget(line, 3, 0, 1, 2);
    totals->addWidget(lblResultCaption_, 4, 0);
    totals->addWidget(lblResult_, 4, 1);
    totals->addWidget(lblApplyCaption_, 5, 0);
    totals->addWidget(lblApplyToDebts_, 5, 1);
    totals->setColumnMinimumWidth(1, 110);
    totalsPanel_->setVisible(false);  // until the totals have been computed
    summary->addWidget(totalsPanel_);
    summary->addStretch();

    btnOK_ = new QPushButton(QStringLiteral("OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK_, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    setDialogButtons(btnOK_, btnCancel_);

    auto* body = new QHBoxLayout;
    body->setSpacing(14);
    body->addLayout(
        gridColumn(label("lblMonthlyObligations", "Monthly Obligations"),
                   label("lblObligationsNote", "(Rent, Electric, Water, etc.)"), gridObligations_),
        1);
    body->addLayout(gridColumn(label("lblMonthlyBudgetItems", "Monthly Budget Items"),
                               label("lblBudgetNote", "(Food, Entertainment, etc.)"), gridBudget_),
                    1);
    body->addLayout(summary);

    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(14, 10, 14, 12);
    column->addLayout(body, 1);
    column->addSpacing(10);
    column->addLayout(app::makeButtonRow({btnOK_, btnCancel_}, services_.buttonAlignment));
    setCentralWidget(central);

    // Tab order: the grids, the two edits, the buttons.
    setTabOrder(gridObligations_, gridBudget_);
    setTabOrder(gridBudget_, cxedtMonthlyIncome_);
    setTabOrder(cxedtMonthlyIncome_, cxedtSaveOrInvest_);
    setTabOrder(cxedtSaveOrInvest_, btnOK_);
    setTabOrder(btnOK_, btnCancel_);
}

void TfrmBudget::buildMenusAndToolbar() {
    // The File menu's action runs the same path as OK.
    addFileMenu([this] { btnOKClick(); });
    addEditMenu(defaultsItems([this] { mnuSetDefaultsClick(); }, [this] { mnuLoadDefaultsClick(); },
                              [this] { mnuClearAllClick(); }));
    addToolsAndHelpMenus();
}

// ---- Showing and closing

void TfrmBudget::FormShow() {
    // The three headings stand out over the screen fonts.
    for (QLabel* heading : headings_) {
        // The headings are made bold here, after construction, which keeps them bold over the
        // screen fonts.
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    if (services_.applyGridFont) {
        services_.applyGridFont(*gridObligations_);
        services_.applyGridFont(*gridBudget_);
    }
    // Rows are refitted after the grid font is applied, so their height follows the new font.
    gridObligations_->fitRowsToFont();
    gridBudget_->fitRowsToFont();
    showValues(StoredBudget(state_.ActivePlan));
    // Computed now, so the figures are right even when the form is left at once.
    totals_ = StoredBudgetTotals(state_.ActivePlan, state_.NumDebts);
    obligationsStale_ = budgetItemsStale_ = leftOverStale_ = false;
    showTotals();
    gridObligations_->setCurrentIndex(gridObligations_->cells().index(0, 0));
    gridObligations_->setFocus();
    // The timer started here fires CalcTotals once the delay passes, with nothing stale.
    CalcTimer_->start();
}

void TfrmBudget::FormClose() {
    // The timer is stopped so it does not fire after the form has closed.
    CalcTimer_->stop();
}

std::string TfrmBudget::helpTopic() const {
    return kHelpTopic;
}

// ---- Values on the form

void TfrmBudget::showValues(const BudgetValues& v) {
    for (int i = 0; i < plan::kBudgetLines; ++i) {
        const auto k = static_cast<std::size_t>(i);
        gridObligations_->cells().setName(i, qs(v.obligationNames[k]));
        gridObligations_->showAmount(i, v.obligationAmounts[k]);
        gridBudget_->cells().setName(i, qs(v.budgetNames[k]));
        gridBudget_->showAmount(i, v.budgetAmounts[k]);
    }
    const platform::LocaleInfo& locale = services_.locale;
    cxedtMonthlyIncome_->setText(
        qs(calc::FormatAmount(v.monthlyIncome > 0 ? v.monthlyIncome : 0.0, 2, false, locale)));
    cxedtSaveOrInvest_->setText(qs(calc::FormatAmount(v.saveOrInvest, 2, false, locale)));
}

void TfrmBudget::restartTimer() {
    CalcTimer_->start();
}

bool TfrmBudget::readGrid(AmountGrid& grid, const char* message) {
    const std::optional<int> bad = grid.firstInvalidRow();
    if (!bad)
        return true;
    // The timer is stopped before the modal box, whose event loop could otherwise fire CalcTotals
    // and show the same error again.
    CalcTimer_->stop();
    platform::showOk(*services_.boxes, "Error", message, platform::MsgIcon::Warning, this);
    // The cursor goes to the first invalid row's amount cell.
    grid.focusAmount(*bad);
    return false;
}

// Reads income and savings. A text that is no number is reported by the totals, or by
// SetValues with the target it stores into.
bool TfrmBudget::readEdits(double& income, double& saveOrInvest, ReadFor purpose) {
    // The edits are read income first, then savings, and the first one that fails ends the read.
    for (QLineEdit* e : {cxedtMonthlyIncome_, cxedtSaveOrInvest_}) {
        std::string error;
        const std::optional<double> value =
            app::readSignedAmount(e->text().toStdString(), services_.locale, &error);
        if (!value) {
            CalcTimer_->stop();
            // The message depends on the caller. Totals gets a calculation error, while storing
            // names its target, Client or ForConfig.
            if (purpose == ReadFor::Totals) {
                platform::showOk(*services_.boxes, services_.displayName + " Error",
                                 "Error calculating LeftOverTotal.\r\n" + error,
                                 platform::MsgIcon::Warning, this);
            } else {
                platform::showOk(*services_.boxes, services_.displayName + ": Error saving budget",
                                 "Error - frmBudget.SetValues: " + error + "\r\n(" +
                                     (purpose == ReadFor::Plan ? "Client" : "ForConfig") + ")",
                                 platform::MsgIcon::Warning, this);
            }
            e->setFocus();
            e->selectAll();
            return false;
        }
        // Typed minus signs and parentheses are filtered in eventFilter, so a negative value can
        // reach this point only by pasting.
        if (e == cxedtSaveOrInvest_ && *value < 0) {
            // Put aside, never taken out: a pasted negative amount is refused.
            CalcTimer_->stop();
            platform::showOk(*services_.boxes, "Error",
                             "Invalid save or invest amount specified. Please correct.",
                             platform::MsgIcon::Warning, this);
            e->setFocus();
            e->selectAll();
            return false;
        }
        (e == cxedtMonthlyIncome_ ? income : saveOrInvest) = *value;
    }
    // Income is clamped after reading. For example, a pasted -50 becomes 0 with no message, unlike
    // a negative savings amount.
    if (income < 0)
        income = 0;
    return true;
}

// ---- Totals

void TfrmBudget::CalcTotals() {
    // The timer is stopped first, because CalcTotals can also be called directly, from OK or the
    // menus.
    CalcTimer_->stop();
    if (obligationsStale_)
        gridObligations_->tidy();
    if (budgetItemsStale_)
        gridBudget_->tidy();

    // Each stale flag is cleared only after its read succeeds. An early return leaves it set, so
    // the next change or call retries it.
    if (obligationsStale_) {
        if (!readGrid(*gridObligations_, "Invalid obligation payment specified. Please correct."))
            return;
        totals_.obligations = 0;
        for (double v : gridObligations_->payments())
            totals_.obligations += v;
        obligationsStale_ = false;
        // A grid change also forces the edits to be reread. This is harmless, since their values
        // replace the same fields.
        leftOverStale_ = true;
    }
    if (budgetItemsStale_) {
        if (!readGrid(*gridBudget_, "Invalid budget payment specified. Please correct."))
            return;
        totals_.budgetItems = 0;
        for (double v : gridBudget_->payments())
            totals_.budgetItems += v;
        budgetItemsStale_ = false;
        leftOverStale_ = true;
    }
    if (leftOverStale_) {
        double income = 0;
        double save = 0;
        if (!readEdits(income, save, ReadFor::Totals))
            return;
        totals_.monthlyIncome = income;
        totals_.saveOrInvest = save;
        leftOverStale_ = false;
    }
    // For example, income 3000 less debts 500, obligations 1000, budget items 900 and savings 100
    // leaves 500, which is captioned "Balance:", or "Apply to Debts:" in apply mode.
    showTotals();
}

void TfrmBudget::showTotals() {
    const platform::LocaleInfo& locale = services_.locale;
    // The summary uses the totals currency setting, while the over-budget question in btnOKClick
    // uses the grid setting.
    const bool currency = services_.currencyStringScreenTotals;
    auto amount = [&](double v) { return qs(calc::FormatAmount(v, 2, currency, locale)); };
    lblDebtPaymentsTotal_->setText(amount(totals_.debtPayments));
    lblObligationsTotal_->setText(amount(totals_.obligations));
    lblBudgetItemsTotal_->setText(amount(totals_.budgetItems));
    const double leftOver = totals_.leftOver();
    lblResultCaption_->setText(qs(ResultCaption(leftOver, applyMode_)));
    lblResult_->setText(amount(leftOver));
    const bool deficit = leftOver < 0;
    // The apply caption and value are visible only when there is a deficit.
    lblApplyCaption_->setVisible(deficit);
    lblApplyToDebts_->setVisible(deficit);
    lblApplyToDebts_->setText(amount(0));
    totalsPanel_->setVisible(true);
}

// ---- Storing

bool TfrmBudget::SetValues(bool intoPlan) {
    CalcTimer_->stop();
    // The grids are checked before the edits, and a bad obligations grid stops the check before
    // the budget grid is looked at.
    if (!readGrid(*gridObligations_, "Invalid obligation payment specified. Please correct.") ||
        !readGrid(*gridBudget_, "Invalid budget payment specified. Please correct."))
        return false;
    BudgetValues v;
    if (!readEdits(v.monthlyIncome, v.saveOrInvest, intoPlan ? ReadFor::Plan : ReadFor::Defaults))
        return false;
    // The loop below indexes payments() by line, so each grid must return kBudgetLines amounts.
    const std::vector<double> obligations = gridObligations_->payments();
    const std::vector<double> items = gridBudget_->payments();
    for (int i = 0; i < plan::kBudgetLines; ++i) {
        const auto k = static_cast<std::size_t>(i);
        v.obligationNames[k] = gridObligations_->cells().name(i).toStdString();
        v.obligationAmounts[k] = obligations[k];
        v.budgetNames[k] = gridBudget_->cells().name(i).toStdString();
        v.budgetAmounts[k] = items[k];
    }
    if (intoPlan) {
        StoreBudget(state_.ActivePlan, v);
        return true;
    }
    // When storing defaults, a missing saveDefaults callback or a failed write returns false.
    return services_.saveDefaults && services_.saveDefaults(v);
}

void TfrmBudget::btnOKClick() {
    // The plan is written before the totals and the deficit question. Answering No leaves the form
    // open with the plan already updated.
    if (!SetValues(true))
        return;
    // Every flag is set so CalcTotals rereads all inputs, which SetValues has just validated.
    obligationsStale_ = budgetItemsStale_ = leftOverStale_ = true;
    CalcTotals();
    const double leftOver = totals_.leftOver();
    if (leftOver < 0) {
        const platform::MsgAnswer answer = platform::ask(
            *services_.boxes, "Warning",
            ExceedQuestion(leftOver, services_.currencyStringScreenGrids, services_.locale),
            platform::MsgButtons::YesNo, platform::MsgIcon::Question, this);
        if (answer != platform::MsgAnswer::Yes)
            return;
    }
    // Acceptance is recorded before close.
    accepted_ = true;
    close();
}

void TfrmBudget::btnCancelClick() {
    close();
}

// ---- Defaults and clearing

void TfrmBudget::mnuSetDefaultsClick() {
    if (!askYesNo(
            services_.displayName + ": save Oligations and Budget items as defaults",
            "Are you sure you want to save the current Monthly Obligations and Monthly Budget "
            "Items as defaults?"))
        return;
    // The notice appears only when the values were read and the defaults were stored.
    if (!SetValues(false))
        return;
    platform::showOk(*services_.boxes, "Notice",
                     "The current Monthly Obligations and Monthly Budget Items have been saved "
                     "as defaults.",
                     platform::MsgIcon::Information, this);
}

void TfrmBudget::mnuLoadDefaultsClick() {
    if (!askYesNo(
            services_.displayName + ": load default Obligations and Budget Items",
            "Are you sure you want to load the default Monthly Obligations and Monthly Budget "
            "Items?"))
        return;
    // When no loadDefaults callback is set, the confirmation leads to nothing.
    if (!services_.loadDefaults)
        return;
    showValues(services_.loadDefaults());
    // showValues sets text without emitting the edit signals, so all three flags are set here.
    obligationsStale_ = budgetItemsStale_ = leftOverStale_ = true;
    CalcTotals();
}

void TfrmBudget::mnuClearAllClick() {
    if (!askYesNo(
            services_.displayName + ": Clear All",
            "Are you sure you want to clear all Monthly Obligations and Monthly Budget Items?"))
        return;
    // A default-constructed BudgetValues gives empty names, zero amounts, zero income and zero
    // savings.
    showValues(BudgetValues{});
    obligationsStale_ = budgetItemsStale_ = leftOverStale_ = true;
    CalcTotals();
}

// ---- Keys

bool TfrmBudget::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == cxedtMonthlyIncome_ || watched == cxedtSaveOrInvest_) &&
        event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Return and Enter move focus from income to savings and from savings to OK. The key is
        // consumed, so it goes no further.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (watched == cxedtMonthlyIncome_)
                cxedtSaveOrInvest_->setFocus();
            else
                btnOK_->setFocus();
            return true;
        }
        // Only typed characters are checked; text pasted into the edits is not filtered here.
        const QString typed = key->text();
        if (typed == QStringLiteral("-") || typed == QStringLiteral("(") ||
            typed == QStringLiteral(")"))
            return true;  // no negative amounts
    }
    return MenuDialogFrame::eventFilter(watched, event);
}

}  // namespace ui
