// The main window with the real debt entry form and help window connected, as the
// program runs it.

#include "app/connect_main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>

#include "../ui/main_win_profile.h"
#include "ui/forms/amount_grid.h"

namespace {

using ConnectMainWindowTest = ui_testing::MainWinProfile;

// The top-level window named `name`, once it is shown.
QWidget* shownWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QString::fromLatin1(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

TEST_F(ConnectMainWindowTest, AddOpensTheDebtEntryFormAndHelpFollowsTheWindow) {
    app::HelpViewer help(boxes, DEBT_HELP_FOLDER, state.DisplayName);
    app::MainWindowConnections connections(startSession(), help);
    ui::TMainWin window(connections.services());
    window.show();
    QApplication::processEvents();

    window.WMHelp();
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
    EXPECT_TRUE(
        help.window()->browser()->source().toString().endsWith(QStringLiteral("Main_Window.htm")));

    bool formSeen = false;
    std::function<void()> cancelForm = [&] {
        if (QWidget* form = shownWindow("frmDebtEntry")) {
            formSeen = true;
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnCancel")),
                              Qt::LeftButton);
            return;
        }
        QTimer::singleShot(20, cancelForm);
    };
    QTimer::singleShot(0, cancelForm);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnAdd")), Qt::LeftButton);
    EXPECT_TRUE(formSeen);
    EXPECT_EQ(window.planState().NumDebts, 0);

    window.close();
    EXPECT_EQ(help.window(), nullptr);
}

// Acts on the top-level window named `name` once it is shown (a modal form runs its own loop).
void whenShown(const char* name, std::function<void(QWidget&)> act, bool* seen) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [name, act, seen, poll] {
        if (QWidget* form = shownWindow(name)) {
            *seen = true;
            act(*form);
            return;
        }
        QTimer::singleShot(20, *poll);
    };
    QTimer::singleShot(0, *poll);
}

TEST_F(ConnectMainWindowTest, BudgetAndVariablePaymentOpenTheirFormsOnThePlan) {
    app::HelpViewer help(boxes, DEBT_HELP_FOLDER, state.DisplayName);
    app::MainWindowConnections connections(startSession(), help);
    ui::TMainWin window(connections.services());
    window.show();
    QApplication::processEvents();
    auto* source = window.findChild<QComboBox*>(QStringLiteral("cmbxExtraPmtSrc"));

    source->setCurrentIndex(1);  // "Budget"
    bool budgetSeen = false;
    whenShown(
        "frmBudget",
        [](QWidget& form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Set Budget Information"));
            form.findChild<QLineEdit*>(QStringLiteral("cxedtMonthlyIncome"))
                ->setText(QStringLiteral("1,250.00"));
            QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnOK")),
                              Qt::LeftButton);
        },
        &budgetSeen);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnBudget")), Qt::LeftButton);
    EXPECT_TRUE(budgetSeen);
    EXPECT_EQ(+window.planState().ActivePlan.MonthlyIncome, 1250.0);
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("cxedtExtraPayment"))->text(),
              QStringLiteral("1,250.00"));

    source->setCurrentIndex(2);  // "Variable"
    bool extraSeen = false;
    whenShown(
        "frmExtraPayments",
        [](QWidget& form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Extra Payments"));
            form.findChild<ui::AmountGrid*>(QStringLiteral("gridExtraPay"))
                ->cells()
                .setAmountText(0, QStringLiteral("25"));
            QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnOK")),
                              Qt::LeftButton);
        },
        &extraSeen);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnVariablePayment")),
                      Qt::LeftButton);
    EXPECT_TRUE(extraSeen);
    EXPECT_EQ(+window.planState().ActivePlan.VariableExtra[0], 25.0);
    EXPECT_TRUE(window.varExtraInUse());
    boxes.answerNext(platform::MsgAnswer::No);  // the unsaved changes stay unsaved
    window.close();
}

}  // namespace
