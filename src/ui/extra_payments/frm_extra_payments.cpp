/*
 * Shows the plan's variable extra payments, one per schedule month, in a one-column amount grid
 * and lets the user edit, duplicate, fill a range, load, save as defaults or clear them. FormShow
 * copies ActivePlan.VariableExtra into the grid as formatted text, and edits stay as text in the
 * grid's model until SetValues reads them back. Each cell change or Enter restarts a 100 ms timer
 * whose FixFields reformats the other cells. OK writes the plan through SetValues(true) and closes
 * only when every cell reads as an amount of 0 or more; Set Defaults hands the amounts to
 * saveDefaults through SetValues(false).
 */
#include "ui/extra_payments/frm_extra_payments.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/common/typed_text.h"
#include "app/widgets/qt_button_row.h"
#include "calc/amount_format.h"
#include "ui/extra_payments/frm_extra_pay_range.h"
#include "ui/forms/amount_grid.h"

namespace ui {
namespace {

constexpr const char* kHelpTopic = "Variable_Extra_Payments.htm";

}  // namespace

TfrmExtraPayments::TfrmExtraPayments(plan::PlanState& state, const ExtraPaymentsServices& services,
                                     QWidget* parent)
    : MenuDialogFrame(services, parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("frmExtraPayments"));
    setWindowTitle(QStringLiteral("Extra Payments"));
    buildControls();
    buildMenusAndToolbar();

    // The timer is restarted by every cellLeft and after Set Range, and FixFields stops it, so a
    // burst of cell moves ends in a single tidy.
    tmrFixFields_ = addTidyTimer("tmrFixFields", 100, [this] { FixFields(); });
}

TfrmExtraPayments::~TfrmExtraPayments() {
    // The grid outlives this part of the form; its last signals must not reach it.
    gridExtraPay_->disconnect(this);
}

// ---- Building the window

void TfrmExtraPayments::buildControls() {
    auto* central = new QWidget(this);
    AmountGridOptions o;
    o.rows = plan::kScheduleMonths;
    o.rowLabel = QStringLiteral("Month ");
    o.locale = services_.locale;
    o.currency = services_.currencyStringScreenGrids;
    // AnySeparator refuses the decimal separator key once the cell already holds either "." or
    // ",".
    o.decimalGuard = DecimalGuard::AnySeparator;
    gridExtraPay_ = new AmountGrid(o, this);
    gridExtraPay_->setObjectName(QStringLiteral("gridExtraPay"));
    gridExtraPay_->setAccessibleName(QStringLiteral("Extra payment of each month"));
    gridExtraPay_->horizontalHeader()->setVisible(false);
    gridExtraPay_->setMinimumSize(240, 360);
    // Tidying is deferred to the timer rather than done here, so a run of quick moves through the
    // grid tidies the cells once.
    connect(gridExtraPay_, &AmountGrid::cellLeft, this, [this] { tmrFixFields_->start(); });
    // Escape in the grid or in an open cell editor acts as Cancel; the plan is left alone because
    // only SetValues(true) writes it.
    connect(gridExtraPay_, &AmountGrid::escapePressed, this, [this] { btnCancelClick(); });

    auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    auto* titles = new QHBoxLayout;
    QLabel* period = label("lblPeriod", "Period");
    period->setBuddy(gridExtraPay_);
    titles->addWidget(period);
    titles->addStretch();
    titles->addWidget(label("lblPayment", "Payment"));

    btnOK_ = new QPushButton(QStringLiteral("OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK_, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel_, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    setDialogButtons(btnOK_, btnCancel_);

    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(14, 10, 14, 12);
    column->addLayout(titles);
    column->addWidget(gridExtraPay_, 1);
    column->addSpacing(10);
    column->addLayout(app::makeButtonRow({btnOK_, btnCancel_}, services_.buttonAlignment));
    setCentralWidget(central);
    // Tab inside the grid walks its cells (tab key navigation is on); these links decide where
    // Ctrl+Tab goes after the grid.
    setTabOrder(gridExtraPay_, btnOK_);
    setTabOrder(btnOK_, btnCancel_);
}

void TfrmExtraPayments::buildMenusAndToolbar() {
    addFileMenu([this] { btnOKClick(); });
    std::vector<EditItem> items = {
        {"mnuDuplicate", "&Duplicate", "edit-copy", QStyle::SP_ArrowDown,
         [this] { mnuDuplicateClick(); }},
        {"mnuSetRange", "Set &Range...", "view-list-details", QStyle::SP_FileDialogListView,
         [this] { mnuSetRangeClick(); }},
    };
    // The defaults items (set, load, clear) follow Duplicate and Set Range in the Edit menu.
    for (EditItem& item :
         defaultsItems([this] { mnuSetDefaultsClick(); }, [this] { mnuLoadDefaultsClick(); },
                       [this] { mnuClearAllClick(); }))
        items.push_back(std::move(item));
    addEditMenu(items);
    addToolsAndHelpMenus();
}

// ---- Showing and closing

void TfrmExtraPayments::FormShow() {
    if (services_.applyGridFont)
        services_.applyGridFont(*gridExtraPay_);
    gridExtraPay_->fitRowsToFont();
    ExtraPaymentAmounts amounts{};
    for (int m = 0; m < plan::kScheduleMonths; ++m)
        amounts[static_cast<std::size_t>(m)] = state_.ActivePlan.VariableExtra[m];
    showAmounts(amounts);
    // Column 0 is the amount column here because the grid has no name column.
    gridExtraPay_->setCurrentIndex(gridExtraPay_->cells().index(0, 0));
    gridExtraPay_->setFocus();
    // Setting the current cell above emits cellLeft and starts the timer; stopping it keeps the
    // freshly formatted cells from an extra tidy.
    tmrFixFields_->stop();
}

void TfrmExtraPayments::FormClose() {
    tmrFixFields_->stop();
}

std::string TfrmExtraPayments::helpTopic() const {
    return kHelpTopic;
}

// Each amount is written as text with 2 decimals, with the currency symbol when the screen grids
// carry it.
void TfrmExtraPayments::showAmounts(const ExtraPaymentAmounts& amounts) {
    for (int m = 0; m < plan::kScheduleMonths; ++m)
        gridExtraPay_->showAmount(m, amounts[static_cast<std::size_t>(m)]);
}

void TfrmExtraPayments::FixFields() {
    // Stopped here too, so a direct call leaves no tidy pending.
    tmrFixFields_->stop();
    gridExtraPay_->tidy();
}

// ---- Storing

bool TfrmExtraPayments::SetValues(bool intoPlan) {
    // Stopped first, so no tidy rewrites the cells while the message box is up or after the values
    // have been read.
    tmrFixFields_->stop();
    // Only the first bad row is reported: with months 3 and 7 both unreadable the message appears
    // once and the cursor lands on row 2, month 3.
    if (const std::optional<int> bad = gridExtraPay_->firstInvalidRow()) {
        platform::showOk(*services_.boxes, "Error", kInvalidExtraPayment,
                         platform::MsgIcon::Warning, this);
        gridExtraPay_->focusAmount(*bad);
        return false;
    }
    // Every cell passed the check above, so each value is read from the cell's text, with empty
    // cells counting as 0.
    const std::vector<double> values = gridExtraPay_->payments();
    if (intoPlan) {
        for (int m = 0; m < plan::kScheduleMonths; ++m)
            state_.ActivePlan.VariableExtra[m] = values[static_cast<std::size_t>(m)];
        return true;
    }
    // The plan is not touched on this path; the amounts go only to saveDefaults.
    ExtraPaymentAmounts amounts{};
    std::copy(values.begin(), values.end(), amounts.begin());
    // False when no saveDefaults hook is set or it reports failure, which makes
    // mnuSetDefaultsClick skip its notice.
    return services_.saveDefaults && services_.saveDefaults(amounts);
}

void TfrmExtraPayments::btnOKClick() {
    if (!SetValues(true))
        return;
    // runExtraPayments reads this flag after exec returns.
    accepted_ = true;
    close();
}

void TfrmExtraPayments::btnCancelClick() {
    close();
}

// ---- Duplicate and Set Range

void TfrmExtraPayments::mnuDuplicateClick() {
    const int row = gridExtraPay_->currentIndex().row();
    // Row is -1 with no current cell; the last month has no next month to copy into, so both cases
    // do nothing. Row 358 copies into row 359.
    if (row < 0 || row + 1 >= plan::kScheduleMonths)
        return;
    AmountGridModel& cells = gridExtraPay_->cells();
    // The text is copied as it stands, unparsed; a bad text is copied too and is caught by the
    // check on OK.
    cells.setAmountText(row + 1, cells.amountText(row));
    gridExtraPay_->setCurrentIndex(cells.index(row + 1, cells.amountColumn()));
    gridExtraPay_->setFocus();
}

void TfrmExtraPayments::mnuSetRangeClick() {
    // With no current cell the range dialog opens at month 1; otherwise row 11 opens it at month
    // 12, since the dialog counts months from 1.
    const int row = std::max(gridExtraPay_->currentIndex().row(), 0);
    // A cell that does not read as an amount opens the dialog with 0.
    const double payment =
        app::readNonNegativeAmount(gridExtraPay_->cells().amountText(row).toStdString(),
                                   services_.locale)
            .value_or(0.0);
    TfrmExtraPayRange range(row + 1, payment, services_, this);
    range.exec();
    // fill() stays empty when the dialog was cancelled or OK found an entry wrong, so nothing is
    // written.
    if (!range.fill())
        return;
    const RangeFill& fill = *range.fill();
    // Written without the currency symbol; the timer started below reformats these cells to the
    // grid's own format.
    const QString text =
        QString::fromStdString(calc::FormatAmount(fill.payment, 2, false, services_.locale));
    // RangeMonths yields months counted from 1, so month - 1 is the grid row.
    for (int month : RangeMonths(fill))
        gridExtraPay_->cells().setAmountText(month - 1, text);
    gridExtraPay_->setFocus();
    tmrFixFields_->start();
}

// ---- Defaults and clearing

void TfrmExtraPayments::mnuSetDefaultsClick() {
    if (!askYesNo(services_.displayName + ": save Extra Payments as defaults",
                  "Are you sure you want to save the current Extra Payments as the default Extra "
                  "Payments?"))
        return;
    // Runs the same validity check as OK, but leaves the plan untouched.
    if (!SetValues(false))
        return;
    platform::showOk(*services_.boxes, "Notice",
                     "Current Extra Payments have been saved as defaults.",
                     platform::MsgIcon::Information, this);
}

void TfrmExtraPayments::mnuLoadDefaultsClick() {
    if (!askYesNo(services_.displayName + ": load default Extra Payments",
                  "Are you sure you want to load the default Extra Payments?"))
        return;
    // Without a loadDefaults hook nothing changes; the loaded amounts reach only the grid, and the
    // plan changes only on OK.
    if (services_.loadDefaults)
        showAmounts(services_.loadDefaults());
}

void TfrmExtraPayments::mnuClearAllClick() {
    if (!askYesNo(services_.displayName + ": Clear Extra Payments",
                  "Are you sure you want to clear all Extra Payments?"))
        return;
    // A value-initialised array shows 0 with 2 decimals in every row.
    showAmounts(ExtraPaymentAmounts{});
}

}  // namespace ui
