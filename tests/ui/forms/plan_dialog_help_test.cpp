// F1 on the budget and extra payments forms opens their shipped topics in the program's
// own help window.

#include <gtest/gtest.h>

#include <QTextBrowser>
#include <QtTest/QTest>

#include "app/help/show_help.h"
#include "scripted_message_boxes.h"
#include "ui/budget/frm_budget.h"
#include "ui/extra_payments/frm_extra_payments.h"

namespace {

// Opens a form with a real help viewer on the shipped help folder and presses F1. It then checks
// which file the viewer shows, that the text contains `phrase`, and that no message box appeared.
template <class Form, class Services>
void expectTopic(const char* topic, const char* phrase) {
    testing_support::ScriptedMessageBoxes boxes;
    app::HelpViewer viewer(boxes, DEBT_HELP_FOLDER, "Zelvane");
    Services services;
    services.boxes = &boxes;
    services.showHelp = viewer.function();
    plan::PlanState state;
    Form form(state, services);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_NE(viewer.window(), nullptr) << topic;
    EXPECT_EQ(viewer.window()->currentFileName(), QString::fromUtf8(topic));
    EXPECT_TRUE(viewer.window()->browser()->toPlainText().contains(QString::fromUtf8(phrase)))
        << topic;
    EXPECT_TRUE(boxes.shown().empty());
    // Closes the viewer so that the next topic starts without an open window.
    viewer.closeWindow();
}

// Fits TfrmBudget's three-argument constructor to the (state, services) shape that expectTopic
// builds, always passing true as the third argument.
struct BudgetForm : ui::TfrmBudget {
    BudgetForm(plan::PlanState& s, const ui::BudgetServices& services)
        : ui::TfrmBudget(s, services, true) {}
};

TEST(PlanDialogHelp, F1OpensEachFormsTopic) {
    expectTopic<BudgetForm, ui::BudgetServices>("Set_Budget_Information.htm", "Apply to Debts");
    expectTopic<ui::TfrmExtraPayments, ui::ExtraPaymentsServices>("Variable_Extra_Payments.htm",
                                                                  "Set Range");
}

}  // namespace
