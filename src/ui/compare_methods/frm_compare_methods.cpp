/*
 * Shows the priority-method comparison as a sortable table and as a bar chart of total interest.
 * The user can set the active plan's priority method from the selected row. runCompareMethods
 * computes the comparison first and opens the dialog only when that succeeds. The dialog reads
 * rows through the model and maps view selections back through the sort proxy. It writes the
 * chosen method into state_.ActivePlan and recomputes the priorities; afterwards the caller gets
 * the dialog's methodUsed().
 */
#include "ui/compare_methods/frm_compare_methods.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <cassert>

#include "app/widgets/qt_button_row.h"
#include "app/widgets/qt_screen_fonts.h"
#include "calc/priorities.h"
#include "ui/compare_methods/compare_methods_model.h"
#include "ui/compare_methods/interest_chart.h"

namespace ui {

namespace {

constexpr int kDesignedWidth = 840;
constexpr int kDesignedHeight = 760;
const QString kHelpTopic = QStringLiteral("Compare_Methods.htm");

}  // namespace

TfrmCompareMethods::TfrmCompareMethods(plan::PlanState& state,
                                       const calc::MethodComparison& comparison,
                                       const CompareMethodsServices& services, QWidget* parent)
    : QDialog(parent), state_(state), services_(services) {
    // Message boxes are required; every other service is checked before use.
    assert(services_.boxes != nullptr);
    setObjectName(QStringLiteral("frmCompareMethods"));
    setWindowTitle(QStringLiteral("Compare Priority Methods"));

    lblPlanMethod_ = new QLabel(this);
    lblPlanMethod_->setObjectName(QStringLiteral("lblPlanMethod"));

    model_ = new CompareMethodsModel(comparison, services_.locale, services_.currencyStyle, this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    // Sorting uses the numeric keys from SortValue instead of the displayed strings.
    sorted_->setSortRole(CompareMethodsModel::SortRole);
    gridMethods_ = new QTableView(this);
    gridMethods_->setObjectName(QStringLiteral("gridMethods"));
    gridMethods_->setAccessibleName(QStringLiteral("Priority methods compared"));
    gridMethods_->setModel(sorted_);
    gridMethods_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridMethods_->setSelectionMode(QAbstractItemView::SingleSelection);
    gridMethods_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridMethods_->setSortingEnabled(true);
    // The table opens sorted by the method column in ascending order.
    gridMethods_->sortByColumn(kColMethod, Qt::AscendingOrder);
    gridMethods_->setWordWrap(false);
    gridMethods_->verticalHeader()->hide();
    gridMethods_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gridMethods_->horizontalHeader()->setStretchLastSection(true);
    auto* lblMethods = new QLabel(QStringLiteral("&Methods:"), this);
    lblMethods->setObjectName(QStringLiteral("lblMethods"));
    lblMethods->setBuddy(gridMethods_);

    chartInterest_ = new InterestChart(this);
    chartInterest_->setObjectName(QStringLiteral("chartInterest"));
    chartInterest_->setAccessibleName(QStringLiteral("Total interest by method"));
    std::vector<InterestChart::Bar> bars;
    // Only rows with figures get a bar; the current-plan row is drawn in its own colour and every
    // other row in the proposed colour.
    for (int r = 0; r < calc::kComparisonRows; ++r) {
        const calc::MethodOutcome& row = model_->outcome(r);
        if (!row.result.ok()) {
            continue;
        }
        const std::int32_t colour =
            r == calc::kCurrentPlanRow ? services_.currentPlanColor : services_.proposedPlanColor;
        bars.push_back({QString::fromStdString(std::string(calc::ComparisonRowName(r))),
                        row.totalInterest,
                        model_->data(model_->index(r, kColTotalInterest)).toString(),
                        app::colorFromStored(colour)});
    }
    chartInterest_->setBars(std::move(bars));
    // The chart's minimum height is fixed to its size hint, so the stretching grid cannot squeeze
    // the bars.
    chartInterest_->setMinimumHeight(chartInterest_->sizeHint().height());
    auto* lblChart = new QLabel(QStringLiteral("Total interest:"), this);
    lblChart->setObjectName(QStringLiteral("lblChart"));

    btnUseMethod_ = new QPushButton(QStringLiteral("&Use This Method"), this);
    btnUseMethod_->setObjectName(QStringLiteral("btnUseMethod"));
    btnUseMethod_->setAccessibleName(QStringLiteral("Use the selected priority method"));
    btnHelp_ = new QPushButton(QStringLiteral("&Help"), this);
    btnHelp_->setObjectName(QStringLiteral("btnHelp"));
    // With auto-default off, Enter does not fall to Help; Close is the default button, so Enter
    // closes the dialog.
    btnHelp_->setAutoDefault(false);
    btnClose_ = new QPushButton(QStringLiteral("Close"), this);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    btnClose_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPlanMethod_);
    layout->addWidget(lblMethods);
    layout->addWidget(gridMethods_, 1);
    layout->addWidget(lblChart);
    layout->addWidget(chartInterest_);
    layout->addLayout(
        app::makeButtonRow({btnUseMethod_, btnHelp_, btnClose_}, services_.buttonAlignment));
    resize(kDesignedWidth, kDesignedHeight);

    // This connection must follow setModel, because the view's selection model is created there.
    connect(gridMethods_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { SelectionChanged(); });
    connect(btnUseMethod_, &QPushButton::clicked, this, [this] { btnUseMethodClick(); });
    connect(btnHelp_, &QPushButton::clicked, this, [this] {
        if (services_.showHelp)
            services_.showHelp(kHelpTopic);
    });
    connect(btnClose_, &QPushButton::clicked, this, &QDialog::accept);

    ShowPlanMethod();
    // No row is selected yet, so this first call disables Use This Method.
    SelectionChanged();
}

void TfrmCompareMethods::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showEvent runs on every show; the fonts and the initial focus are applied only the first
    // time.
    if (shown_)
        return;
    shown_ = true;
    if (services_.applyScreenFonts)
        services_.applyScreenFonts(*this);
    gridMethods_->setFocus();
}

void TfrmCompareMethods::ShowPlanMethod() {
    const int method = state_.ActivePlan.PriorityMethod;
    lblPlanMethod_->setText(QStringLiteral("The plan's priority method: ") +
                            QString::fromStdString(std::string(calc::ComparisonRowName(method))));
}

int TfrmCompareMethods::SelectedRow() const {
    const QModelIndexList rows = gridMethods_->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return -1;
    // The selection holds proxy rows; mapToSource turns one into the comparison row that outcome
    // and CanUseMethod expect.
    return sorted_->mapToSource(rows.first()).row();
}

void TfrmCompareMethods::SelectionChanged() {
    const int row = SelectedRow();
    btnUseMethod_->setEnabled(row >= 0 &&
                              CanUseMethod(model_->outcome(row), state_.ActivePlan.PriorityMethod));
}

void TfrmCompareMethods::btnUseMethodClick() {
    const int row = SelectedRow();
    // The conditions are checked again rather than trusting the button's enabled state.
    if (row < 0 || !CanUseMethod(model_->outcome(row), state_.ActivePlan.PriorityMethod))
        return;
    // This relies on the source row number being the method number.
    state_.ActivePlan.PriorityMethod = static_cast<std::uint16_t>(row);
    // The priorities are recomputed for the new method before the label and button refresh; the
    // refresh then disables the button, since the row now holds the plan's method.
    calc::SetPriorities(state_.ActivePlan, state_.NumDebts);
    methodUsed_ = row;
    ShowPlanMethod();
    SelectionChanged();
}

void TfrmCompareMethods::keyPressEvent(QKeyEvent* event) {
    // F1 is handled here and not passed on; every other key, such as Escape, gets QDialog's usual
    // handling.
    if (event->key() == Qt::Key_F1) {
        if (services_.showHelp)
            services_.showHelp(kHelpTopic);
        return;
    }
    QDialog::keyPressEvent(event);
}

int runCompareMethods(QWidget* owner, plan::PlanState& state,
                      const CompareMethodsServices& services) {
    const calc::MethodComparison comparison = calc::CompareMethods(state.ActivePlan, state.NumDebts);
    // On failure a warning is shown and 0 is returned without opening the dialog.
    if (!comparison.result.ok()) {
        platform::showOk(*services.boxes, "Error", comparison.result.message,
                         platform::MsgIcon::Warning, owner);
        return 0;
    }
    TfrmCompareMethods dialog(state, comparison, services, owner);
    dialog.exec();
    // The method in use is returned whether the dialog was left with Close or with Escape.
    return dialog.methodUsed();
}

}  // namespace ui
