// The main window's title bar as the window system receives it, with the application set
// up as the program sets it up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "../ui/main_win_profile.h"
#include "app/application_identity.h"
#include "plan/new_plan.h"
#include "plan/plan_file_io.h"
#include "temp_home.h"

namespace {

using WindowTitleTest = ui_testing::MainWinProfile;

TEST_F(WindowTitleTest, TitleBarShowsExactlyTheDesignedCaption) {
    const QString nameBefore = QGuiApplication::applicationName();
    app::SetApplicationIdentity(*qApp, state, QStringLiteral("4.0.0"));
    // Without a display name of its own the application's name stands in for it; a set
    // display name would be appended to every title bar.
    QGuiApplication::setApplicationName(QStringLiteral("Probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Probe"));
    QGuiApplication::setApplicationName(nameBefore);

    testing_support::writeFile(programFolder() + "PrefLocation.ini",
                               "[Preferences]\nLocation=2\n");
    plan::TClientRec sample = plan::newPlan(plan::NewPlanDefaults{}, {2027, 1, 1}, "");
    sample.PlanName.setText("Sample: Garcia Family (Debt Reduction)");
    testing_support::writeFile(programFolder() + "Debts4SampleData.dat",
                               std::string(plan::recordBytes(sample)));

    ui::TMainWin window(services());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->title(),
              QStringLiteral("Zelvane  (Sample: Garcia Family (Debt Reduction))"));
    window.close();
}

}  // namespace
