// The Open dialog: the plan list, open, delete, search, export and import.

#include "ui/open_save/frm_open_debt.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <limits>
#include <memory>

#include "accessibility_walk.h"
#include "open_save_fixture.h"
#include "plan_test_helpers.h"

// Expected boxes name only the members that matter; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

namespace fs = std::filesystem;
using plan_testing::bytesOf;
using plan_testing::dataFileOf;
using plan_testing::nameAt;
using plan_testing::namedPlan;
using plan_testing::recordAt;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using testing_support::ExpectedBox;
using testing_support::readFile;
using testing_support::writeFile;
using ui::TfrmOpenDebt;
using ui_testing::click;

// Drives the Open dialog through its widgets and through injected services. Each test writes a
// data file of fixed-size plan records and opens the dialog with open(). It then clicks, types or
// calls DoOpen and DoDelete, and checks the list, the buttons, the data file and the message
// boxes. Answers for the file dialogs and for the expected boxes are queued on the fixture's
// recorders before the action that uses them, and open() must run before any widget helper is
// called. Rows follow the names sorted without case, while each row's record number follows the
// file order.
constexpr std::size_t kRec = plan::kClientRecSize;

// Joins one whole record per name in the given order, so the name at index i becomes record i; an
// empty vector gives an empty string.
std::string dataFileNamed(const std::vector<std::string>& names) {
    std::string bytes;
    for (const std::string& name : names)
        bytes += bytesOf(namedPlan(name));
    return bytes;
}

// Adds dialog wiring to the data-file fixture, whose state, store, boxes, fileDialogs, dir,
// dataPath() and pathOf() are used throughout.
class OpenDebtDialog : public ui_testing::DataFileFixture {
  protected:
    // The services must point at the recorders before construction, because the dialog takes them
    // in its constructor. Assigning a new unique_ptr destroys the previous dialog, which is how a
    // test reopens the dialog after rewriting the file.
    void open() {
        services.boxes = &boxes;
        services.fileDialogs = &fileDialogs;
        services.showHelp = [this](const QString& topic) { helpTopics.push_back(topic); };
        // Records each form passed to applyScreenFonts, so a test can check that the dialog
        // applied fonts to itself once.
        services.applyScreenFonts = [this](QWidget& form) { fontedForms.push_back(&form); };
        dialog = std::make_unique<TfrmOpenDebt>(state, store, services);
        dialog->show();
    }
    // Controls are found by object name, so renaming a control in the dialog breaks these lookups;
    // findChild returns null when nothing matches.
    QListWidget* list() { return dialog->findChild<QListWidget*>(QStringLiteral("Clients")); }
    QPushButton* button(const char* name) {
        return dialog->findChild<QPushButton*>(QString::fromUtf8(name));
    }
    QLineEdit* searchEdit() { return dialog->findChild<QLineEdit*>(QStringLiteral("SearchData")); }
    // Reads the row texts from top to bottom, which gives the displayed order after sorting.
    QStringList names() {
        QStringList out;
        for (int row = 0; row < list()->count(); ++row)
            out.append(list()->item(row)->text());
        return out;
    }
    // Each row carries its record number in Qt::UserRole, which maps a sorted row back to its
    // position in the file.
    int recordAtRow(int row) { return list()->item(row)->data(Qt::UserRole).toInt(); }
    // Selects the first exact, case-sensitive match. A failing ASSERT returns from this helper
    // only, so the calling test goes on with the old selection.
    void selectName(const QString& name) {
        const QList<QListWidgetItem*> found = list()->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        list()->setCurrentItem(found.first());
    }
    void clickOn(const char* name) { click(*dialog, name); }
    // Queues a box that must appear with this caption and text and a warning icon.
    void expectWarning(const std::string& caption, const std::string& text) {
        boxes.expect(caption, text, MsgIcon::Warning);
    }

    ui::OpenDebtServices services;
    std::vector<QString> helpTopics;
    std::vector<QWidget*> fontedForms;
    std::unique_ptr<TfrmOpenDebt> dialog;
};

// Worked sort: alpha matches three records (1, 2 and 5) that keep their file order, then beta at 0
// comes before Beta at 4, then Gamma at 3.
TEST_F(OpenDebtDialog, ListsPlansByNameWithoutCaseKeepingDuplicatesAndRecordNumbers) {
    writeFile(dataPath(), dataFileNamed({"beta", "Alpha", "alpha", "Gamma", "Beta", "Alpha"}));
    open();
    EXPECT_EQ(QStringLiteral("Open Debt Information"), dialog->windowTitle());
    EXPECT_EQ(
        (QStringList{QStringLiteral("Alpha"), QStringLiteral("alpha"), QStringLiteral("Alpha"),
                     QStringLiteral("beta"), QStringLiteral("Beta"), QStringLiteral("Gamma")}),
        names());
    EXPECT_EQ((std::vector<int>{1, 2, 5, 0, 4, 3}),
              (std::vector<int>{recordAtRow(0), recordAtRow(1), recordAtRow(2), recordAtRow(3),
                                recordAtRow(4), recordAtRow(5)}));
    // The first row is selected on opening, which enables OK, Delete, Search and both transfers;
    // Next stays disabled until a search finds a hit.
    EXPECT_EQ(0, list()->currentRow());
    for (const char* name : {"btnOK", "btnDelete", "btnSearch", "btnExport", "btnImport"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    EXPECT_FALSE(button("btnNext")->isEnabled());
    EXPECT_TRUE(button("btnOK")->isDefault());
    // Fonts were applied once, to the dialog itself.
    EXPECT_EQ(std::vector<QWidget*>{dialog.get()}, fontedForms);
}

TEST_F(OpenDebtDialog, NoPlansDisableOpenDeleteAndSearchButNotTransfer) {
    // Runs first with no data file and then with a file shorter than one record; in both cases the
    // list must be empty.
    for (const bool fileExists : {false, true}) {
        SCOPED_TRACE(fileExists ? "empty data file" : "no data file");
        if (fileExists)
            writeFile(dataPath(), std::string(100, 'x'));  // less than one whole record
        // Each pass builds a fresh dialog over the file as it is now.
        open();
        EXPECT_EQ(0, list()->count());
        for (const char* name : {"btnOK", "btnDelete", "btnSearch", "btnNext"})
            EXPECT_FALSE(button(name)->isEnabled()) << name;
        EXPECT_TRUE(button("btnExport")->isEnabled());
        EXPECT_TRUE(button("btnImport")->isEnabled());
        // Enter and double-click reach DoOpen without a selection.
        expectWarning("Error", "No plan selected. Please select a plan first.");
        dialog->DoOpen();
        expectWarning("Error", "No plan selected. Please select a plan first.");
        dialog->DoDelete();
        expectWarning("Error", "No plan selected. Please select a plan first.");
        // Export refuses without a selection before asking for a file name, and the last box shown
        // must be owned by the dialog.
        clickOn("btnExport");
        EXPECT_TRUE(fileDialogs.requests.empty());
        EXPECT_EQ(static_cast<platform::WindowHandle>(dialog.get()), boxes.shown().back().owner);
        // None of these refusals closes the dialog or chooses a record.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->chosenRecord());
    }
}

TEST_F(OpenDebtDialog, OkChoosesTheSelectedRecordAndTheCallerLoadsIt) {
    writeFile(dataPath(), dataFileNamed({"Zulu", "Mike", "Alpha"}));
    open();
    // Mike is record 1, although it shows in the middle row after sorting.
    selectName(QStringLiteral("Mike"));
    clickOn("btnOK");
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    // The dialog only reports the record number; loading the plan is left to loadChosenPlan.
    ASSERT_EQ(std::optional<int>(1), dialog->chosenRecord());

    // Loading record 1 sets PlanIndex and the active plan, and leaves nothing marked as changed.
    EXPECT_EQ(plan::LoadResult::Loaded,
              ui::loadChosenPlan(1, state, store, plan_testing::freshPlan()));
    EXPECT_EQ(1, state.PlanIndex);
    EXPECT_EQ("Mike", state.ActivePlan.PlanName.text());
    EXPECT_FALSE(state.ChangedData());
}

TEST_F(OpenDebtDialog, DoubleClickAndEnterOpenAndCancelChoosesNothing) {
    writeFile(dataPath(), dataFileNamed({"Zulu", "Mike"}));
    open();
    // After sorting, row 0 holds Mike, which is record 1.
    const QPoint mike = list()->visualItemRect(list()->item(0)).center();
    // A double-click arrives after the press of its first click.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, mike);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, mike);
    EXPECT_EQ(std::optional<int>(1), dialog->chosenRecord());

    // Enter in the list presses OK.
    open();
    // Row 1 is Zulu, which is record 0.
    list()->setCurrentRow(1);
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(std::optional<int>(0), dialog->chosenRecord());

    open();
    // Cancel gives Rejected and chooses no record.
    clickOn("btnCancel");
    EXPECT_EQ(QDialog::Rejected, dialog->result());
    EXPECT_FALSE(dialog->chosenRecord());
}

TEST_F(OpenDebtDialog, LoadingARecordThatVanishedKeepsThePlanAttachedToItsOwnRecord) {
    writeFile(dataPath(), dataFileOf(2));
    state.PlanIndex = 1;
    // With the file gone, loading record 0 returns NotOpened and PlanIndex keeps pointing at
    // record 1.
    fs::remove(dataPath());
    EXPECT_EQ(plan::LoadResult::NotOpened,
              ui::loadChosenPlan(0, state, store, plan_testing::freshPlan()));
    EXPECT_EQ(1, state.PlanIndex);
}

TEST_F(OpenDebtDialog, ExportThenImportLeavesTwoEqualRecordsAndSelectsTheNewOne) {
    writeFile(dataPath(), dataFileOf(2));
    const std::string before = readFile(dataPath());
    open();
    selectName(QStringLiteral("Plan 1"));
    // The save answer is queued before the click that asks for it.
    fileDialogs.answer(pathOf("carried.dbt"));
    clickOn("btnExport");
    ASSERT_EQ(1u, fileDialogs.requests.size());
    const ui::FileDialogRequest& exportRequest = fileDialogs.requests[0];
    EXPECT_EQ(ui::FileDialogRequest::Kind::Save, exportRequest.kind);
    EXPECT_EQ(QStringLiteral("Export Zelvane Data"), exportRequest.title);
    EXPECT_EQ(QStringLiteral("Zelvane Data (*.dbt)"), exportRequest.filter);
    EXPECT_EQ(QStringLiteral("dbt"), exportRequest.defaultSuffix);
    // The export file holds exactly the selected record's bytes, and the data file is unchanged.
    EXPECT_EQ(recordAt(before, 1), readFile(pathOf("carried.dbt")));
    EXPECT_EQ(before, readFile(dataPath()));

    // The same file is imported back.
    fileDialogs.answer(pathOf("carried.dbt"));
    clickOn("btnImport");
    ASSERT_EQ(2u, fileDialogs.requests.size());
    const ui::FileDialogRequest& importRequest = fileDialogs.requests[1];
    EXPECT_EQ(ui::FileDialogRequest::Kind::Open, importRequest.kind);
    EXPECT_EQ(QStringLiteral("Import Zelvane Data"), importRequest.title);
    EXPECT_EQ(QStringLiteral("Zelvane Data (*.dbt)"), importRequest.filter);
    EXPECT_EQ(QStringLiteral("dbt"), importRequest.defaultSuffix);

    const std::string after = readFile(dataPath());
    // Import appends the record: the two old records plus the copy make three, and the copy at
    // record 2 equals record 1.
    ASSERT_EQ(3 * kRec, after.size());
    EXPECT_EQ(recordAt(after, 1), recordAt(after, 2));
    EXPECT_EQ(3, list()->count());
    // The new row, record 2, is selected, and it shows the same name as the original.
    EXPECT_EQ(2, list()->currentItem()->data(Qt::UserRole).toInt());
    EXPECT_TRUE(list()->currentItem()->isSelected());
    EXPECT_EQ(QStringLiteral("Plan 1"), list()->currentItem()->text());
}

TEST_F(OpenDebtDialog, ExportAcceptsDbtInAnyCaseAndRefusesOtherNamesWithoutWriting) {
    writeFile(dataPath(), dataFileOf(1));
    open();
    // The .dbt extension is matched without regard to case.
    for (const char* name : {"a.dbt", "b.DBT", "c.DbT"}) {
        fileDialogs.answer(pathOf(name));
        clickOn("btnExport");
        EXPECT_EQ(kRec, readFile(pathOf(name)).size()) << name;
    }
    // Another extension, a trailing extra extension and the bare name dbt are each refused, and no
    // file is written.
    for (const char* name : {"d.dat", "e.dbt.txt", "dbt"}) {
        fileDialogs.answer(pathOf(name));
        expectWarning("Error", "Invalid file type selected.");
        clickOn("btnExport");
        EXPECT_FALSE(fs::exists(pathOf(name))) << name;
    }
    // Import refuses the same names before opening anything.
    writeFile(pathOf("plan.dat"), recordAt(readFile(dataPath()), 0));
    fileDialogs.answer(pathOf("plan.dat"));
    expectWarning("Error", "Invalid file type selected.");
    clickOn("btnImport");
    EXPECT_EQ(kRec, readFile(dataPath()).size());
}

TEST_F(OpenDebtDialog, CancelledFileChoicesWriteNothing) {
    writeFile(dataPath(), dataFileOf(1));
    open();
    fileDialogs.answer(std::nullopt);
    clickOn("btnExport");
    fileDialogs.answer(std::nullopt);
    clickOn("btnImport");
    // After both cancels, the folder holds only the data file.
    EXPECT_EQ(std::vector<fs::path>{fs::path(dataPath())},
              (std::vector<fs::path>(fs::directory_iterator(dir.path()), {})));
    EXPECT_EQ(dataFileOf(1), readFile(dataPath()));
}

TEST_F(OpenDebtDialog, ExportOfAPlanWhoseDataFileVanishedIsAborted) {
    writeFile(dataPath(), dataFileOf(1));
    open();
    // The list was read at open, but export reads the record from the file again, so removing the
    // file makes that read fail before any file dialog opens.
    fs::remove(dataPath());
    expectWarning("Error", "Unable to retreive selected plan. Export aborted.");
    clickOn("btnExport");
    EXPECT_TRUE(fileDialogs.requests.empty());
}

TEST_F(OpenDebtDialog, ExportOfARecordThatCannotBeReadIsAbortedWithoutEndingTheProgram) {
    writeFile(dataPath(), dataFileOf(2));
    open();
    selectName(QStringLiteral("Plan 1"));
    writeFile(dataPath(), dataFileOf(1));  // another program cut the file after listing
    expectWarning("Error", "Unable to retreive selected plan. Export aborted.");
    // Record 1 now lies past the end of the shortened file; the failed read is reported in a box
    // and the test goes on.
    clickOn("btnExport");
    EXPECT_TRUE(fileDialogs.requests.empty());
}

// A named pipe chosen as the export file is refused with the reason and stays a pipe.
TEST_F(OpenDebtDialog, ExportOntoANamedPipeIsRefused) {
    writeFile(dataPath(), dataFileOf(1));
    // Creates the pipe with owner read and write permissions, and stops the test if that fails.
    ASSERT_EQ(::mkfifo(pathOf("pipe.dbt").c_str(), 0600), 0);
    open();
    fileDialogs.answer(pathOf("pipe.dbt"));
    // The text after the line break gives the reason the target was refused.
    expectWarning("Error", "Unable to create file.\r\nNot a regular file");
    clickOn("btnExport");
    // The pipe is left in place, not replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(pathOf("pipe.dbt")));
}

// Bytes after the last whole plan are kept beside the data file before the import
// rewrites it, and the dialog says where.
TEST_F(OpenDebtDialog, ImportKeepsAPartialPlanAtTheEndAndSaysWhere) {
    // Seven trailing bytes, fewer than one record, follow the single plan.
    writeFile(dataPath(), dataFileOf(1) + "partial");
    writeFile(pathOf("in.dbt"), bytesOf(namedPlan("In")));
    open();
    fileDialogs.answer(pathOf("in.dbt"));
    testing_support::ExpectedBox kept;
    kept.caption = "Zelvane Warning";
    // Only the start of the text is checked, because the kept file's name goes on after the dash.
    kept.textContains = "They were kept in this file before the data file was rewritten:\r\n"
                        "    \"" + dataPath() + ".partial-";
    boxes.expect(kept);
    clickOn("btnImport");
    EXPECT_EQ(2, list()->count());
    // The rewritten file holds the old plan and the imported one, without the partial bytes.
    EXPECT_EQ(2 * kRec, readFile(dataPath()).size());
}

TEST_F(OpenDebtDialog, ExportIntoAMissingFolderCannotCreateTheFile) {
    writeFile(dataPath(), dataFileOf(1));
    open();
    fileDialogs.answer(pathOf("no such folder/plan.dbt"));
    // The line after the break carries the system's text for a missing directory.
    expectWarning("Error", "Unable to create file.\r\nNo such file or directory");
    clickOn("btnExport");
}

TEST_F(OpenDebtDialog, ImportFailuresLeaveTheDataFileAndTheListAlone) {
    struct Case {
        const char* what;
        std::optional<std::string> importBytes;  // nothing: the file does not exist
        bool dataFileExists;
        const char* warning;
        bool whole = true;  // the warning's whole text, or only its start
    };
    const std::string oneRecord = bytesOf(namedPlan("Carried"));
    plan::TClientRec nanBalance = namedPlan("NaN", 1);
    // The first debt's balance is set to a quiet NaN, which the import must reject by naming the
    // field.
    nanBalance.Debts[0].Balance = std::numeric_limits<double>::quiet_NaN();
    // Fills a whole record with deterministic, varied bytes. The exact reason in the box can vary,
    // so this case compares only the start of the text.
    std::string noise(plan::kClientRecSize, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 2654435761u) >> 11);
    // A short or empty file is corrupt, a missing file cannot be opened, and a valid record cannot
    // be added when there is no data file to add it to.
    const Case cases[] = {
        {"100-byte file", std::string(100, 'x'), true, "Invalid or corrupt file. Import aborted."},
        {"empty file", std::string(), true, "Invalid or corrupt file. Import aborted."},
        {"missing file", std::nullopt, true, "Unable to open file."},
        {"no data file", oneRecord, false, "Unable to add imported file. Import aborted."},
        {"a NaN balance", bytesOf(nanBalance), true,
         "Unable to add imported file. Import aborted.\r\nThe plan in the file holds values "
         "that cannot be used:\r\nDebt 1 Balance: not a number"},
        {"random bytes", noise, true,
         "Unable to add imported file. Import aborted.\r\nThe plan in the file holds values "
         "that cannot be used:\r\n",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a clean directory, so files left by the previous case cannot leak
        // in.
        fs::remove(dataPath());
        fs::remove(pathOf("in.dbt"));
        if (c.dataFileExists)
            writeFile(dataPath(), dataFileOf(2));
        if (c.importBytes)
            writeFile(pathOf("in.dbt"), *c.importBytes);
        open();
        const QStringList before = names();
        fileDialogs.answer(pathOf("in.dbt"));
        if (c.whole)
            expectWarning("Error", c.warning);
        else
            boxes.expect({.caption = "Error", .textContains = c.warning, .icon = MsgIcon::Warning});
        clickOn("btnImport");
        // A failed import neither creates nor removes the data file.
        EXPECT_EQ(c.dataFileExists, fs::exists(dataPath()));
        if (c.dataFileExists) {
            // The data file's bytes and the listed names are exactly as before.
            EXPECT_EQ(dataFileOf(2), readFile(dataPath()));
        }
        EXPECT_EQ(before, names());
    }
}

TEST_F(OpenDebtDialog, ImportOfATwoRecordFileAddsOnlyTheFirst) {
    writeFile(dataPath(), dataFileOf(1));
    // The import file holds two records, but only the first is appended.
    writeFile(pathOf("two.dbt"), dataFileNamed({"First", "Second"}));
    open();
    fileDialogs.answer(pathOf("two.dbt"));
    clickOn("btnImport");
    const std::string after = readFile(dataPath());
    ASSERT_EQ(2 * kRec, after.size());
    EXPECT_EQ(bytesOf(namedPlan("First")), recordAt(after, 1));
    // First sorts before Plan 0 and is the selected row.
    EXPECT_EQ((QStringList{QStringLiteral("First"), QStringLiteral("Plan 0")}), names());
    EXPECT_EQ(QStringLiteral("First"), list()->currentItem()->text());
}

TEST_F(OpenDebtDialog, DeleteAsksWithTheNameAndNoKeepsEverything) {
    writeFile(dataPath(), dataFileOf(3));
    state.PlanIndex = 1;
    open();
    selectName(QStringLiteral("Plan 1"));
    // Positional members: caption and text, one member left unset, then the question icon, the
    // Yes/No buttons and the scripted answer No.
    boxes.expect(ExpectedBox{"Delete?", "Are you sure you want to delete \"Plan 1\"?", std::nullopt,
                             MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No});
    clickOn("btnDelete");
    EXPECT_EQ(dataFileOf(3), readFile(dataPath()));
    // Answering No leaves the file, the open plan's index and the list as they were.
    EXPECT_EQ(1, state.PlanIndex);
    EXPECT_EQ(3, list()->count());
}

TEST_F(OpenDebtDialog, DeletingTheOpenPlanDetachesIt) {
    writeFile(dataPath(), dataFileOf(3));
    state.PlanIndex = 1;
    open();
    selectName(QStringLiteral("Plan 1"));
    boxes.answerNext(MsgAnswer::Yes);
    clickOn("btnDelete");
    // Deleting the record the open plan came from sets PlanIndex to -1.
    EXPECT_EQ(-1, state.PlanIndex);
    const std::string after = readFile(dataPath());
    ASSERT_EQ(2 * kRec, after.size());
    // Later records move up by one, so Plan 2 is now record 1.
    EXPECT_EQ("Plan 2", nameAt(after, 1));
    EXPECT_EQ((QStringList{QStringLiteral("Plan 0"), QStringLiteral("Plan 2")}), names());
    // The same list position is selected again.
    EXPECT_EQ(1, list()->currentRow());
}

TEST_F(OpenDebtDialog, DeletingAnEarlierRecordKeepsTheOpenPlanOnItsOwnRecord) {
    writeFile(dataPath(), dataFileOf(3));
    // Loading record 2 makes PlanIndex start at 2.
    ASSERT_EQ(plan::LoadResult::Loaded,
              ui::loadChosenPlan(2, state, store, plan_testing::freshPlan()));
    open();
    selectName(QStringLiteral("Plan 0"));
    boxes.answerNext(MsgAnswer::Yes);
    clickOn("btnDelete");
    // Removing record 0 moves the open plan from record 2 to record 1.
    ASSERT_EQ(1, state.PlanIndex);
    EXPECT_EQ("Plan 2", nameAt(readFile(dataPath()), state.PlanIndex));
    // A later record leaves it where it is.
    selectName(QStringLiteral("Plan 1"));
    boxes.answerNext(MsgAnswer::Yes);
    clickOn("btnDelete");
    // Plan 1 is now record 0, which lies before the open plan at record 1, so the index drops to 0
    // and Plan 2 becomes record 0.
    ASSERT_EQ(0, state.PlanIndex);
    EXPECT_EQ("Plan 2", nameAt(readFile(dataPath()), 0));
}

TEST_F(OpenDebtDialog, DeletingTheLastEntrySelectsTheNewLastAndTheOnlyOneEmptiesTheList) {
    writeFile(dataPath(), dataFileOf(3));
    open();
    // Row 2 is the last of three rows.
    list()->setCurrentRow(2);
    boxes.answerNext(MsgAnswer::Yes);
    clickOn("btnDelete");
    EXPECT_EQ(2, list()->count());
    // The selection moves to the new last row, row 1.
    EXPECT_EQ(1, list()->currentRow());
    EXPECT_TRUE(list()->currentItem()->isSelected());

    writeFile(dataPath(), dataFileOf(1));
    open();
    boxes.answerNext(MsgAnswer::Yes);
    clickOn("btnDelete");
    EXPECT_EQ(0, list()->count());
    // Deleting the only record leaves an empty file rather than no file, and disables OK and
    // Delete.
    EXPECT_EQ(0u, readFile(dataPath()).size());
    EXPECT_FALSE(button("btnOK")->isEnabled());
    EXPECT_FALSE(button("btnDelete")->isEnabled());
}

TEST_F(OpenDebtDialog, DeleteWhenTheDataFileCannotBeOpenedSaysDiskError) {
    writeFile(dataPath(), dataFileOf(2));
    state.PlanIndex = 0;
    open();
    // The list was read at open, so removing the file now makes the delete fail after the user
    // answers Yes.
    fs::remove(dataPath());
    boxes.answerNext(MsgAnswer::Yes);
    expectWarning("Disk Error", "Unable to delete Debt Information.");
    clickOn("btnDelete");
    // PlanIndex is kept when the delete fails, and the list is emptied.
    EXPECT_EQ(0, state.PlanIndex);
    EXPECT_EQ(0, list()->count());
}

TEST_F(OpenDebtDialog, SearchAndNextWalkTheMatchingEntries) {
    writeFile(dataPath(),
              dataFileNamed({"Mary Smithers", "Ann Jones", "John Smith", "Caf\u00e9 Bills"}));
    open();
    ASSERT_EQ((QStringList{QStringLiteral("Ann Jones"), QString::fromUtf8("Caf\u00e9 Bills"),
                           QStringLiteral("John Smith"), QStringLiteral("Mary Smithers")}),
              names());
    // The spaces around the text are trimmed, and a substring that differs only in the case of a
    // to z matches.
    searchEdit()->setText(QStringLiteral("  smith "));
    clickOn("btnSearch");
    // The first match in row order is John Smith at row 2, and focus moves to Next.
    EXPECT_EQ(2, list()->currentRow());
    EXPECT_TRUE(button("btnNext")->isEnabled());
    EXPECT_EQ(button("btnNext"), dialog->focusWidget());

    clickOn("btnNext");
    // Next goes on from the current row and finds Mary Smithers at row 3.
    EXPECT_EQ(3, list()->currentRow());
    EXPECT_TRUE(button("btnNext")->isEnabled());

    boxes.expect("Search", "No more entries found matching search criteria.", MsgIcon::Warning);
    // With no further match, the selection stays where it is, Next is disabled and focus returns
    // to the search field.
    clickOn("btnNext");
    EXPECT_EQ(3, list()->currentRow());
    EXPECT_FALSE(button("btnNext")->isEnabled());
    EXPECT_EQ(searchEdit(), dialog->focusWidget());
}

TEST_F(OpenDebtDialog, SearchComplainsAboutEmptyCriteriaAndMisses) {
    writeFile(dataPath(), dataFileNamed({"Caf\u00e9 Bills", "John Smith"}));
    open();
    // Text made only of spaces counts as empty criteria.
    searchEdit()->setText(QStringLiteral("   "));
    boxes.expect("No Search Criteria", "Enter search criteria in appropriate data entry field.",
                 MsgIcon::Warning);
    clickOn("btnSearch");
    EXPECT_EQ(searchEdit(), dialog->focusWidget());

    // Only a to z compare without case: the accented capital does not match.
    searchEdit()->setText(QString::fromUtf8("CAF\u00c9"));
    boxes.expect("Search", "No entry found matching search criteria.", MsgIcon::Warning);
    clickOn("btnSearch");
    EXPECT_FALSE(button("btnNext")->isEnabled());
    EXPECT_EQ(searchEdit(), dialog->focusWidget());

    // The lowercase accented letter matches exactly, which selects Café Bills at row 0.
    searchEdit()->setText(QString::fromUtf8("caf\u00e9 b"));
    clickOn("btnSearch");
    EXPECT_EQ(0, list()->currentRow());
}

TEST_F(OpenDebtDialog, HelpKeyOpensTheFileMenuTopic) {
    open();
    // F1 on the dialog passes its topic to showHelp.
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    EXPECT_EQ(std::vector<QString>{QStringLiteral("File_Menu.htm")}, helpTopics);
}

TEST_F(OpenDebtDialog, RunOpenDebtReturnsTheChosenRecordOrNothing) {
    writeFile(dataPath(), dataFileNamed({"Zulu", "Mike"}));
    services.boxes = &boxes;
    services.fileDialogs = &fileDialogs;
    // The queued action clicks OK once the modal dialog is shown, so runOpenDebt returns record 1,
    // which is Mike.
    testing_support::whenModalShows<TfrmOpenDebt>([](TfrmOpenDebt& d) { click(d, "btnOK"); });
    EXPECT_EQ(std::optional<int>(1), ui::runOpenDebt(nullptr, state, store, services));

    // Closing the window without pressing a button returns no record.
    testing_support::whenModalShows<TfrmOpenDebt>([](TfrmOpenDebt& d) { d.close(); });
    EXPECT_FALSE(ui::runOpenDebt(nullptr, state, store, services));
}

TEST_F(OpenDebtDialog, EveryControlIsNamedAndReachedByTab) {
    writeFile(dataPath(), dataFileNamed({"Alpha", "Beta"}));
    open();
    // Both walks must return empty lists, so the joined text is empty; the list rows must also
    // expose their names for accessibility.
    EXPECT_EQ(testing_support::unnamedControls(dialog.get()).join(u", ").toStdString(), "");
    EXPECT_EQ(testing_support::controlsOutsideTheTabChain(dialog.get()).join(u", ").toStdString(),
              "");
    EXPECT_EQ(testing_support::accessibleRowNames(list()),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
}

}  // namespace
