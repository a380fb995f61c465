// The "Compare Priority Methods" window, driven through its named controls.

#include "ui/compare_methods/frm_compare_methods.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

#include "modal_dialogs.h"
#include "scripted_message_boxes.h"
#include "calc/priorities.h"
#include "test_plans.h"
#include "ui/compare_methods/compare_methods_rules.h"
#include "ui/compare_methods/interest_chart.h"

namespace {

using calc_test::AddDebt;
using testing_support::ScriptedMessageBoxes;
using ui::TfrmCompareMethods;

// Three debts and 200.00 extra: "Highest Rate First" pays 20.52 of interest, "Smallest
// Debt First" 24.73, the current plan 90.26 (worked out in the calculation tests).
void ThreeDebts(plan::PlanState& state) {
    // Card, Loan and Store get priorities 1, 2 and 3, the order of their rates (24, 6, 0). This
    // matches Highest Rate First, the method the window reports for the plan and the one whose Use
    // button stays disabled.
    auto rec = calc_test::MakePlan(1, 1);
    rec->StartMonth = 1;
    rec->StartYear = 2027;
    rec->ExtraPayment = 200;
    AddDebt(*rec, {.name = "Card", .balance = 400, .rate = 24, .currentPayment = 30,
                   .minPayment = 30, .priority = 1});
    AddDebt(*rec, {.name = "Store", .balance = 150, .rate = 0, .currentPayment = 25,
                   .minPayment = 25, .priority = 3});
    AddDebt(*rec, {.name = "Loan", .balance = 600, .rate = 6, .currentPayment = 50,
                   .minPayment = 50, .priority = 2});
    // Both copies hold the same record, so the state starts unchanged;
    // UseThisMethodSetsThePlansMethodAsAnEdit asserts ChangedData() is false before its click and
    // true after it.
    state.ActivePlan = *rec;
    state.SavedPlan = *rec;
    // NumDebts has to agree with the three AddDebt calls because open() and runCompareMethods read
    // it; the last test sets it to 0 to reach the no-debts error.
    state.NumDebts = 3;
}

// Each test gets fresh services, scripted message boxes and the three-debt plan. The dialog is
// only built by open(), or by runCompareMethods in the modal test, so a test can change state
// first.
class CompareMethodsWindow : public ::testing::Test {
  protected:
    CompareMethodsWindow() {
        services.boxes = &boxes;
        services.locale = platform::LocaleInfo::englishUS();
        // F1 is observed through this callback, which appends every requested topic to helpTopics
        // instead of opening help.
        services.showHelp = [this](const QString& topic) { helpTopics.push_back(topic); };
        // The chart test expects these as QColor(255, 0, 0) and QColor(0, 255, 0), so the lowest
        // byte of the value is the red part.
        services.currentPlanColor = 0x0000FF;   // red
        services.proposedPlanColor = 0x00FF00;  // green
        ThreeDebts(state);
    }
    void open() {
        // The comparison is worked out from the active plan as it stands when open() runs. It is
        // handed to the dialog together with the state the dialog may edit.
        comparison = calc::CompareMethods(state.ActivePlan, state.NumDebts);
        dialog = std::make_unique<TfrmCompareMethods>(state, comparison, services);
        dialog->show();
        grid = dialog->findChild<QTableView*>(QStringLiteral("gridMethods"));
        ASSERT_NE(grid, nullptr);
    }
    // Reads display text through the view's model, so after a header sort row 0 is the first row
    // as the grid now shows it.
    QString cell(int row, int column) const {
        return grid->model()->index(row, column).data().toString();
    }
    // Selects the row whose method column reads `name`, as a click would.
    void select(const QString& name) {
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            if (cell(r, ui::kColMethod) == name) {
                grid->selectRow(r);
                return;
            }
        }
        FAIL() << name.toStdString();
    }
    QPushButton* button(const char* name) const {
        return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    ScriptedMessageBoxes boxes;
    ui::CompareMethodsServices services;
    std::vector<QString> helpTopics;
    plan::PlanState state;
    calc::MethodComparison comparison;
    std::unique_ptr<TfrmCompareMethods> dialog;
    QTableView* grid = nullptr;
};

// Row 0 is the current plan and the method rows follow, twelve rows in all. Dates count from the
// start month: month 16 from January 2027 is April 2028, and month 4 is April 2027. Interest saved
// is the current plan's interest minus the row's, 90.26 − 20.52 = 69.74. Row 2 is also marked
// Soonest, but only row 1 adds least interest and is drawn bold.
TEST_F(CompareMethodsWindow, ShowsEveryMethodBesideTheCurrentPlanAndMarksTheBest) {
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Compare Priority Methods"));
    ASSERT_EQ(grid->model()->rowCount(), 12);
    EXPECT_EQ(grid->model()->headerData(ui::kColTotalInterest, Qt::Horizontal).toString(),
              QStringLiteral("Total Interest"));
    EXPECT_EQ(cell(0, ui::kColMethod), QStringLiteral("Current Plan"));
    EXPECT_EQ(cell(0, ui::kColDebtFree), QStringLiteral("Apr 2028"));
    EXPECT_EQ(cell(0, ui::kColMonths), QStringLiteral("16"));
    EXPECT_EQ(cell(0, ui::kColTotalInterest), QStringLiteral("90.26"));
    EXPECT_EQ(cell(1, ui::kColMethod), QStringLiteral("Highest Rate First"));
    EXPECT_EQ(cell(1, ui::kColDebtFree), QStringLiteral("Apr 2027"));
    EXPECT_EQ(cell(1, ui::kColTotalInterest), QStringLiteral("20.52"));
    EXPECT_EQ(cell(1, ui::kColInterestSaved), QStringLiteral("69.74"));
    EXPECT_EQ(cell(1, ui::kColBest), QStringLiteral("Least interest, soonest"));
    EXPECT_TRUE(grid->model()->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(cell(2, ui::kColTotalInterest), QStringLiteral("24.73"));
    EXPECT_EQ(cell(2, ui::kColBest), QStringLiteral("Soonest"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblPlanMethod"))->text(),
              QStringLiteral("The plan's priority method: Highest Rate First"));

    EXPECT_FALSE(grid->accessibleName().isEmpty());
    EXPECT_FALSE(button("btnUseMethod")->accessibleName().isEmpty());

    // F1 sent to the dialog must reach services.showHelp exactly once, with the window's topic.
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    ASSERT_EQ(helpTopics.size(), 1u);
    EXPECT_EQ(helpTopics[0], QStringLiteral("Compare_Methods.htm"));
}

// A click 5 pixels inside the left edge of the Total Interest header section sorts by that column.
// The first click puts the lowest interest (20.52) on top and the current plan's 90.26 at the
// bottom; a second click reverses the order.
TEST_F(CompareMethodsWindow, SortsByEachColumnFromItsHeader) {
    open();
    const int interestX = grid->horizontalHeader()->sectionViewportPosition(ui::kColTotalInterest) + 5;
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(interestX, 5));
    EXPECT_EQ(cell(0, ui::kColMethod), QStringLiteral("Highest Rate First"));
    EXPECT_EQ(cell(11, ui::kColMethod), QStringLiteral("Current Plan"));
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(interestX, 5));
    EXPECT_EQ(cell(0, ui::kColMethod), QStringLiteral("Current Plan"));

    // Sorting in code goes through the same model. The current plan's 16 months is the longest
    // term, so it lands last. The loop checks that each row is at least the one above it, starting
    // from -1 so that row 0 always passes.
    grid->sortByColumn(ui::kColMonths, Qt::AscendingOrder);
    EXPECT_EQ(cell(11, ui::kColMonths), QStringLiteral("16"));
    double previous = -1;
    for (int r = 0; r < 12; ++r) {
        const double months = cell(r, ui::kColMonths).toDouble();
        EXPECT_LE(previous, months) << r;
        previous = months;
    }
}

// The chart lists bars in the grid's unsorted order: bar 0 is the current plan in
// currentPlanColor, and bar 2, a method, is in proposedPlanColor. The accessible description
// repeats each bar as "name: label; " in the same order, which the prefix check reads.
TEST_F(CompareMethodsWindow, ChartHasABarPerRowInTheGraphColours) {
    open();
    auto* chart = dialog->findChild<ui::InterestChart*>(QStringLiteral("chartInterest"));
    ASSERT_NE(chart, nullptr);
    EXPECT_FALSE(chart->accessibleName().isEmpty());
    const auto& bars = chart->bars();
    ASSERT_EQ(bars.size(), 12u);
    EXPECT_EQ(bars[0].name, QStringLiteral("Current Plan"));
    EXPECT_NEAR(bars[0].value, 90.26, 1e-9);
    EXPECT_EQ(bars[0].label, QStringLiteral("90.26"));
    EXPECT_EQ(bars[0].color, QColor(255, 0, 0));
    EXPECT_EQ(bars[2].name, QStringLiteral("Smallest Debt First"));
    EXPECT_NEAR(bars[2].value, 24.73, 1e-9);
    EXPECT_EQ(bars[2].color, QColor(0, 255, 0));
    EXPECT_TRUE(chart->accessibleDescription().startsWith(
        QStringLiteral("Current Plan: 90.26; Highest Rate First: 20.52; ")))
        << chart->accessibleDescription().toStdString();
}

// The Use button stays disabled on the Current Plan row and on the plan's own method; only another
// method enables it. Clicking applies that method to ActivePlan and ranks the debts again by
// balance. The button then disables, because the selected row is now the plan's method.
TEST_F(CompareMethodsWindow, UseThisMethodSetsThePlansMethodAsAnEdit) {
    open();
    QPushButton* use = button("btnUseMethod");
    ASSERT_NE(use, nullptr);
    select(QStringLiteral("Current Plan"));
    EXPECT_FALSE(use->isEnabled());
    select(QStringLiteral("Highest Rate First"));
    EXPECT_FALSE(use->isEnabled()) << "the plan uses it already";
    select(QStringLiteral("Smallest Debt First"));
    ASSERT_TRUE(use->isEnabled());
    ASSERT_FALSE(state.ChangedData());

    QTest::mouseClick(use, Qt::LeftButton);
    EXPECT_EQ(dialog->methodUsed(), calc::kSmallestDebtFirst);
    // Unary plus turns the field into a plain prvalue, so EXPECT_EQ, which takes its arguments by
    // reference, compares a copy rather than binding to the field itself.
    EXPECT_EQ(+state.ActivePlan.PriorityMethod, calc::kSmallestDebtFirst);
    // Store (150) first, then Card (400), then Loan (600).
    EXPECT_EQ(+state.ActivePlan.Debts[1].Priority, 1);
    EXPECT_EQ(+state.ActivePlan.Debts[0].Priority, 2);
    EXPECT_EQ(+state.ActivePlan.Debts[2].Priority, 3);
    EXPECT_TRUE(state.ChangedData());
    EXPECT_FALSE(use->isEnabled());
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblPlanMethod"))->text(),
              QStringLiteral("The plan's priority method: Smallest Debt First"));
}

// The callback runs once the modal dialog is shown. It picks the unsorted last row, uses that
// method and closes, so runCompareMethods returns the method and leaves it set on the plan.
TEST_F(CompareMethodsWindow, EntryReturnsTheMethodUsedAndRefusesPlansItCannotCompare) {
    testing_support::whenModalShows<TfrmCompareMethods>([this](TfrmCompareMethods& d) {
        auto* view = d.findChild<QTableView*>(QStringLiteral("gridMethods"));
        view->selectRow(11);  // "Disperse Extra Funds Equally"
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnUseMethod")),
                          Qt::LeftButton);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    });
    EXPECT_EQ(ui::runCompareMethods(nullptr, state, services), calc::kDisperseEqually);
    EXPECT_EQ(+state.ActivePlan.PriorityMethod, calc::kDisperseEqually);

    // With no debts there is nothing to compare: the scripted warning must appear, and 0 comes
    // back in place of a method.
    state.NumDebts = 0;
    boxes.expect("Error", "No debts have been entered yet.", platform::MsgIcon::Warning);
    EXPECT_EQ(ui::runCompareMethods(nullptr, state, services), 0);

    state.NumDebts = 3;
    // A ReductionPlan of 3 is refused with a warning that quotes the reduction schedule's name;
    // only that fragment of the text is checked.
    state.ActivePlan.ReductionPlan = 3;
    testing_support::ExpectedBox onlyReductionPlans;
    onlyReductionPlans.caption = "Error";
    onlyReductionPlans.textContains = "\"Debt Reduction Schedule\"";
    onlyReductionPlans.icon = platform::MsgIcon::Warning;
    boxes.expect(onlyReductionPlans);
    EXPECT_EQ(ui::runCompareMethods(nullptr, state, services), 0);
}

}  // namespace
