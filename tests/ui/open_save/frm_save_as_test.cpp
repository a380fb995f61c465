// The Save As dialog: a new record under the given name, only on a successful OK.

#include "ui/open_save/frm_save_as.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <memory>

#include "accessibility_walk.h"
#include "open_save_fixture.h"
#include "plan_test_helpers.h"

namespace {

using plan_testing::dataFileOf;
using plan_testing::nameAt;
using plan_testing::namedPlan;
using plan_testing::recordAt;
using platform::MsgIcon;
using testing_support::ExpectedBox;
using testing_support::readFile;
using testing_support::writeFile;
using ui::TfrmSaveAs;
using ui_testing::click;

// Tests the Save As dialog against a real data file. openLoadedPlan() writes a two-record file and
// loads record 1 with one debt beyond what was stored. open() builds the dialog over that state,
// and each test types a name and presses OK or Cancel, hits Escape or uses the close button. A
// successful OK appends a new record, points PlanIndex at it and clears the changed flag. Every
// refusal or failure shown leaves the file, PlanIndex and the active name alone.
constexpr std::size_t kRec = plan::kClientRecSize;

// The constructor wires the scripted boxes and a help recorder into the services, so every dialog
// built later gets them.
class SaveAsDialog : public ui_testing::DataFileFixture {
  protected:
    SaveAsDialog() {
        services.boxes = &boxes;
        services.showHelp = [this](const QString& topic) { helpTopics.push_back(topic); };
    }
    // Record 1 of a two-plan file is open, with one debt more than stored.
    void openLoadedPlan() {
        writeFile(dataPath(), dataFileOf(2));
        state.PlanIndex = 1;
        // A failing ASSERT returns from this helper only, so the test goes on with whatever state
        // it has.
        ASSERT_EQ(plan::LoadResult::Loaded,
                  store.GetTheClient(1, state, plan_testing::freshPlan()));
        // Replacing the active plan after the load makes it differ from the stored copy, so
        // ChangedData reports true until a save.
        state.ActivePlan = namedPlan("Plan 1", 1);
        state.NumDebts = 1;
    }
    void open() {
        dialog = std::make_unique<TfrmSaveAs>(state, store, services);
        dialog->show();
    }
    QLineEdit* nameEdit() { return dialog->findChild<QLineEdit*>(QStringLiteral("SaveAsName")); }

    ui::SaveAsServices services;
    std::vector<QString> helpTopics;
    std::unique_ptr<TfrmSaveAs> dialog;
};

TEST_F(SaveAsDialog, ShowsTheNameAndAppendsANewRecordLeavingTheOldOne) {
    openLoadedPlan();
    open();
    EXPECT_EQ(QStringLiteral("Save Debt Information"), dialog->windowTitle());
    EXPECT_EQ(QStringLiteral("Plan 1"), nameEdit()->text());
    // The name field holds at most 60 characters.
    EXPECT_EQ(60, nameEdit()->maxLength());

    // The spaces around the name are trimmed before it is stored.
    nameEdit()->setText(QStringLiteral("  Plan 1 with a car loan  "));
    click(*dialog, "btnOK");
    EXPECT_TRUE(dialog->stored());
    EXPECT_EQ(QDialog::Accepted, dialog->result());

    const std::string file = readFile(dataPath());
    ASSERT_EQ(3 * kRec, file.size());
    // The original record 1 keeps its old bytes, and the new plan is appended as record 2.
    EXPECT_EQ(recordAt(dataFileOf(2), 1), recordAt(file, 1));
    EXPECT_EQ("Plan 1 with a car loan", nameAt(file, 2));
    EXPECT_EQ(2, state.PlanIndex);
    EXPECT_EQ("Plan 1 with a car loan", state.ActivePlan.PlanName.text());
    EXPECT_FALSE(state.ChangedData());
    // The stored copy now holds the one debt that was only in memory before.
    const int storedDebts = state.SavedPlan.DebtCount;
    EXPECT_EQ(1, storedDebts);
}

TEST_F(SaveAsDialog, ANewPlanWithoutADataFileBecomesRecordZero) {
    // With no data file and an empty name, the field starts empty, and the first save creates the
    // file with one record.
    state.ActivePlan = namedPlan("");
    open();
    EXPECT_EQ(QString(), nameEdit()->text());
    nameEdit()->setText(QStringLiteral("Plan 1"));  // names need not be unique
    click(*dialog, "btnOK");
    EXPECT_EQ(kRec, readFile(dataPath()).size());
    EXPECT_EQ(0, state.PlanIndex);
}

TEST_F(SaveAsDialog, ABlankNameIsRefusedAndNothingIsStored) {
    openLoadedPlan();
    open();
    nameEdit()->setText(QStringLiteral("   "));
    // A name made of spaces trims to empty and is refused; the dialog stays open.
    boxes.expect("Error", "No name specified.  Please specify a name.", MsgIcon::Warning);
    click(*dialog, "btnOK");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->stored());
    EXPECT_EQ(dataFileOf(2), readFile(dataPath()));
    EXPECT_EQ(1, state.PlanIndex);
    EXPECT_EQ("Plan 1", state.ActivePlan.PlanName.text());
}

TEST_F(SaveAsDialog, AFailedWriteIsReportedAndDoesNotCountAsStored) {
    // A store whose folder does not exist makes the write fail.
    plan::PlanFileStore unwritable{pathOf("missing folder/Debts4.dat")};
    state.ActivePlan = namedPlan("Old name");
    // The display name is put in front of the error box's caption.
    services.displayName = "Zelvane";
    dialog = std::make_unique<TfrmSaveAs>(state, unwritable, services);
    dialog->show();
    nameEdit()->setText(QStringLiteral("New name"));
    ExpectedBox box;
    box.caption = "Zelvane Error";
    box.textContains = "Unable to save debt information due to the following error:\r\n";
    box.icon = MsgIcon::Warning;
    boxes.expect(box);
    click(*dialog, "btnOK");
    EXPECT_FALSE(dialog->stored());
    EXPECT_TRUE(dialog->isVisible());
    // A failed write keeps PlanIndex at -1 and leaves the name unchanged, and the only box shown
    // is owned by the dialog.
    EXPECT_EQ(-1, state.PlanIndex);
    EXPECT_EQ("Old name", state.ActivePlan.PlanName.text());
    ASSERT_EQ(1u, boxes.shown().size());
    EXPECT_EQ(static_cast<platform::WindowHandle>(dialog.get()), boxes.shown()[0].owner);
}

TEST_F(SaveAsDialog, CancelTheCloseButtonAndEscapeAllCountAsNotStored) {
    openLoadedPlan();
    const std::string before = readFile(dataPath());
    // Each runSaveAs call shows a fresh modal dialog, and each queued action closes it in a
    // different way.
    testing_support::whenModalShows<TfrmSaveAs>([](TfrmSaveAs& d) { click(d, "btnCancel"); });
    EXPECT_FALSE(ui::runSaveAs(nullptr, state, store, services));

    // The title bar's close button closes the window without touching a button.
    testing_support::whenModalShows<TfrmSaveAs>([](TfrmSaveAs& d) {
        // The close button does not set the cancelled flag.
        EXPECT_FALSE(d.cancelled());
        d.close();
    });
    EXPECT_FALSE(ui::runSaveAs(nullptr, state, store, services));

    testing_support::whenModalShows<TfrmSaveAs>(
        [](TfrmSaveAs& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_FALSE(ui::runSaveAs(nullptr, state, store, services));

    EXPECT_EQ(before, readFile(dataPath()));
    EXPECT_EQ(1, state.PlanIndex);
    // None of the three ways stored anything, so the plan is still marked as changed.
    EXPECT_TRUE(state.ChangedData());
}

TEST_F(SaveAsDialog, RunSaveAsIsTrueOnlyAfterOkStoredThePlan) {
    openLoadedPlan();
    testing_support::whenModalShows<TfrmSaveAs>([](TfrmSaveAs& d) {
        d.findChild<QLineEdit*>(QStringLiteral("SaveAsName"))->setText(QStringLiteral("Copy"));
        QTest::keyClick(&d, Qt::Key_Return);  // OK is the default button
    });
    EXPECT_TRUE(ui::runSaveAs(nullptr, state, store, services));
    // The copy is appended at record 2 and becomes the open record.
    EXPECT_EQ(2, state.PlanIndex);
    EXPECT_EQ("Copy", nameAt(readFile(dataPath()), 2));
}

TEST_F(SaveAsDialog, CancelButtonSetsTheCancelledFlagAndHelpKeyOpensTheTopic) {
    open();
    EXPECT_FALSE(dialog->cancelled());
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    EXPECT_EQ(std::vector<QString>{QStringLiteral("File_Menu.htm")}, helpTopics);
    click(*dialog, "btnCancel");
    // Only the Cancel button sets the cancelled flag.
    EXPECT_TRUE(dialog->cancelled());
    EXPECT_FALSE(dialog->stored());
}

TEST_F(SaveAsDialog, EveryControlIsNamedAndReachedByTab) {
    openLoadedPlan();
    open();
    EXPECT_EQ(testing_support::unnamedControls(dialog.get()).join(u", ").toStdString(), "");
    EXPECT_EQ(testing_support::controlsOutsideTheTabChain(dialog.get()).join(u", ").toStdString(),
              "");
}

}  // namespace
