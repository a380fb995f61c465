// The main window with the real debt entry form and help window connected, as the
// program runs it.

#include "app/connect_main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cstring>
#include <filesystem>

#include "../ui/main_win_fixture.h"
#include "../ui/main_win_profile.h"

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

// "&Calc" opens "Debt Manipulation" on the selected debt; closing it leaves the plan as it
// was.
TEST_F(ConnectMainWindowTest, CalcOpensTheWhatIfCalculatorForTheSelectedDebt) {
    app::HelpViewer help(boxes, DEBT_HELP_FOLDER, state.DisplayName);
    app::MainWindowConnections connections(startSession(), help);
    ui::TMainWin window(connections.services());
    window.show();
    QApplication::processEvents();
    const plan::TClientRec plan =
        ui_testing::planWith({{.name = "Visa"}, {.name = "Car", .balance = 1000, .current = 100}});
    window.planState().ActivePlan = plan;
    window.planState().SavedPlan = plan;
    window.planState().NumDebts = 2;
    window.PutClientToScreen();
    window.findChild<QListWidget*>(QStringLiteral("lstbxDebt"))->setCurrentRow(1);

    QString caption;
    QString name;
    QString months;
    std::function<void()> closeForm = [&] {
        if (QWidget* form = shownWindow("frmWhatIf")) {
            caption = form->windowTitle();
            name = form->findChild<QLabel*>(QStringLiteral("lblDebtName"))->text();
            months = form->findChild<QLabel*>(QStringLiteral("lblDebtMonthsInLoan"))->text();
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnCancel")),
                              Qt::LeftButton);
            return;
        }
        QTimer::singleShot(20, closeForm);
    };
    QTimer::singleShot(0, closeForm);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnCalc")), Qt::LeftButton);
    EXPECT_EQ(caption, QStringLiteral("Debt Manipulation"));
    EXPECT_EQ(name, QStringLiteral("Car"));
    EXPECT_EQ(months, QStringLiteral("11"));
    EXPECT_EQ(std::memcmp(&window.planState().ActivePlan, &plan, plan::kClientRecSize), 0);
    EXPECT_TRUE(boxes.shown().empty());
    window.close();
}

}  // namespace
