// The main window as a screen reader and a keyboard user meet it: every control is named,
// the owner-drawn debt list reads each row as shown, and Tab reaches every control.

#include <QComboBox>
#include <QListWidget>

#include "accessibility_walk.h"
#include "main_win_fixture.h"

namespace {

using testing_support::accessibleRowNames;
using testing_support::controlsOutsideTheTabChain;
using testing_support::unnamedControls;
using ui_testing::MainWinTest;
using ui_testing::planWith;

// Every panel and every variant of it: the three reduction plans, the extra payment
// sources and the consolidation methods.
TEST_F(MainWinTest, EveryControlIsNamedAndReachedByTab) {
    start();
    show(planWith({{"Visa"}, {"Car"}}));
    auto* plan = find<QComboBox>("cmbxReductionPlan");
    auto* source = find<QComboBox>("cmbxExtraPmtSrc");
    auto* method = find<QComboBox>("cmbxConMethod");
    const struct {
        int plan, source, method;
    } screens[] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 2}, {2, 0, 0}};
    for (const auto& s : screens) {
        plan->setCurrentIndex(s.plan);
        source->setCurrentIndex(s.source);
        method->setCurrentIndex(s.method);
        QApplication::processEvents();
        SCOPED_TRACE(testing::Message()
                     << "plan " << s.plan << " source " << s.source << " method " << s.method);
        EXPECT_EQ(unnamedControls(window.get()).join(u", ").toStdString(), "");
        EXPECT_EQ(controlsOutsideTheTabChain(window.get()).join(u", ").toStdString(), "");
    }
}

TEST_F(MainWinTest, DebtListReadsEachRowAsShown) {
    start();
    show(planWith({{"Visa", 1234.5, 25, false, 50, 18, 1, 2, 15},
                   {"Store", 300, 2, true, 20, 1.5, 3, 1, 28}}));
    auto* list = find<QListWidget>("lstbxDebt");
    EXPECT_EQ(list->accessibleName(), QStringLiteral("Debts"));
    const QStringList reduction = accessibleRowNames(list);
    ASSERT_EQ(reduction.size(), 2);
    EXPECT_EQ(reduction[0].toStdString(),
              "Visa, Balance $1,234.50, Minimum Payment $25.00, Current Payment $50.00, "
              "Interest Rate 18.0000 APR, Priority 2, Pay Date 15");
    EXPECT_EQ(reduction[1].toStdString(),
              "Store, Balance $300.00, Minimum Payment 2.00%, Current Payment $20.00, "
              "Interest Rate 1.5000 Mon, Priority 1, Pay Date 28");

    // A consolidation shows no minimum, priority or pay date, so none is read.
    find<QComboBox>("cmbxReductionPlan")->setCurrentIndex(1);
    EXPECT_EQ(accessibleRowNames(list).value(0).toStdString(),
              "Visa, Balance $1,234.50, Current Payment $50.00, Interest Rate 18.0000 APR");
}

}  // namespace
