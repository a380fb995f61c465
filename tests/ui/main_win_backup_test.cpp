// Backups, restore and the conversion of an older data file, as a user meets them: the
// program's own data file hooks on a fresh profile, the main window's File menu, and the
// backing-up window.

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTest>

#include "../plan/old_data_fixtures.h"
#include "accessibility_walk.h"
#include "app/common/startup_steps.h"
#include "main_win_fixture.h"
#include "plan/backup_files.h"
#include "plan/plan_file_io.h"
#include "platform/safe_file_write.h"
#include "ui/backup/frm_backing_up.h"

// Expected boxes name only the members that matter; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ui_testing {
namespace {

using platform::MsgAnswer;
using platform::MsgIcon;
using testing_support::readFile;
using testing_support::writeFile;

// Fixture for backup and restore tests: helpers seed the data file, the stored "Last Index" and a
// restore chooser before start(), and name the files that the backup rotation writes beside the
// data file.
class MainWinBackupTest : public MainWinTest {
  protected:
    // Writes the value that the window reads at start to pick which record to show: 1 shows the
    // second record, and -1 shows none. It must run before start() to take effect.
    void setLastIndex(int index) {
        platform::RegistryKey k(registry, platform::RegRoot::CurrentUser);
        // A failed ASSERT in this helper returns only from the helper, so the calling test goes on
        // and reports its own failures.
        ASSERT_TRUE(k.openKey("Software\\Quorvale\\Zelvane\\MainForm", true));
        k.writeInteger("Last Index", index);
        k.closeKey();
    }
    // Record bytes are concatenated with no header, the same layout as the data file (two records
    // make 2 * kClientRecSize bytes). Each record holds one debt "Visa", so equal name lists give
    // byte-equal files that tests can compare with ==.
    static std::string plansNamed(std::initializer_list<const char*> names) {
        std::string bytes;
        for (const char* name : names) {
            plan::TClientRec p = planWith({{"Visa"}});
            p.PlanName.setText(name);
            bytes += plan::recordBytes(p);
        }
        return bytes;
    }
    void writeDataFile(const std::string& bytes) {
        // The folder is created first because a fresh profile has no data folder yet.
        fs::create_directories(fs::path(dataFile()).parent_path());
        writeFile(dataFile(), bytes);
    }
    fs::path dataFolder() const { return fs::path(dataFile()).parent_path(); }
    // Path of rotation slot n. The ### in the pattern becomes the zero-padded slot, so n = 0 gives
    // "Debts4_bak000.~dat" and n = 1 gives "Debts4_bak001.~dat".
    fs::path backup(int n) const {
        return dataFolder() / plan::BackupFileName("Debts4.dat", n, "_bak###.~dat");
    }

    // Starts a run whose restore chooses `chosen` (empty: the user cancels).
    void startChoosing(const std::function<std::string()>& chosen) {
        // The tweak replaces the session's restore chooser, so no file dialog opens.
        start({}, [chosen](app::SessionServices& s) {
            // `chosen` is called only when Restore runs, so a test can change what it returns
            // between clicks.
            s.restoreChooser = [chosen](QWidget*, const plan::RestoreDialogSetup& setup) {
                // The title is checked on every restore that gets as far as the chooser.
                EXPECT_EQ(setup.title, "Restore a Zelvane Macro File");
                return QString::fromStdString(chosen());
            };
        });
    }
};

// Start and close add a backup only when the data file differs from backup 0, while the File
// menu's Back Up always adds one.
TEST_F(MainWinBackupTest, StartCloseAndTheFileMenuLeaveTheDesignedBackups) {
    const std::string plans = plansNamed({"First", "Second"});
    writeDataFile(plans);
    // The backup on start copies the data file into slot 0 and records today as the last backup
    // day.
    start();
    // "Backup On Start" is on by default.
    EXPECT_TRUE(readFile(backup(0)) == plans);
    EXPECT_EQ(config().LastBackup, app::TodayAsDayCount());
    window->close();
    // Nothing changed: the backup at close finds backup 0 equal to the data file.
    EXPECT_FALSE(fs::exists(backup(1)));

    // A second start writes no slot 1 either.
    start();
    EXPECT_FALSE(fs::exists(backup(1)));
    // Triggering the action runs the same path as the menu click and fills slot 1 even though its
    // content equals slot 0.
    window->findChild<QAction*>(QStringLiteral("mnuBackup"))->trigger();
    EXPECT_TRUE(readFile(backup(0)) == plans);
    EXPECT_TRUE(readFile(backup(1)) == plans);
    window->close();
    // The listing proves that no temporary file is left behind. It is sorted because
    // directory_iterator gives no fixed order.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dataFolder()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Debts4.dat", "Debts4_bak000.~dat", "Debts4_bak001.~dat"}));
    // Nothing in this whole sequence asks the user anything.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MainWinBackupTest, RestoreReplacesTheDataFileAndLoadsThePlanOfLastIndex) {
    const std::string current = plansNamed({"First", "Second"});
    const std::string saved = plansNamed({"Old one", "Old two", "Old three"});
    writeDataFile(current);
    writeFile(dataFolder() / "Saved copy.~dat", saved);
    // With index 1, the title shows the second record's name after the two spaces.
    setLastIndex(1);
    startChoosing([&] { return (dataFolder() / "Saved copy.~dat").string(); });
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvane  (Second)"));
    // This unsaved screen edit is dropped by the restore without a save question, which the empty
    // field and ChangedData() below confirm.
    find<QLineEdit>("edtProvidedFor")->setText(QStringLiteral("unsaved change"));

    // The expected box is queued before the click, and its Yes answer is what lets the replacement
    // go ahead. The chosen path appears between CRLF pairs in the text.
    boxes.expect("Zelvane Warning",
                 "This will replace your existing debt plan with the backup copy \r\n  " +
                     (dataFolder() / "Saved copy.~dat").string() +
                     "\r\n\r\nDo you want to continue?",
                 MsgIcon::Question, MsgAnswer::Yes);
    window->mnuRestoreClick();
    // The data file now holds the backup byte for byte.
    EXPECT_TRUE(readFile(dataFile()) == saved);
    // It keeps the backup's time, as a file copy does.
    EXPECT_EQ(fs::last_write_time(dataFile()),
              fs::last_write_time(dataFolder() / "Saved copy.~dat"));
    // The replaced data is kept twice: as Debts4.TMP beside the data file, and as slot 0 of the
    // rotation.
    EXPECT_TRUE(readFile(dataFolder() / "Debts4.TMP") == current);
    EXPECT_TRUE(readFile(backup(0)) == current);  // the replaced plans are in the rotation too
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvane  (Old two)"));
    // Unary plus promotes PlanIndex to int for the comparison and its failure message. The
    // restored file is reread at the stored index 1, so "Old two" is shown.
    EXPECT_EQ(+window->planState().PlanIndex, 1);
    EXPECT_EQ(find<QLineEdit>("edtProvidedFor")->text(), QString());
    EXPECT_FALSE(window->planState().ChangedData());
}

TEST_F(MainWinBackupTest, RestoreRefusesTheDataFileAndWhatIsNoBackup) {
    const std::string current = plansNamed({"First"});
    writeDataFile(current);
    // The lambda captures `chosen` by reference, so each assignment below changes what the next
    // restore picks.
    std::string chosen = dataFile();
    startChoosing([&] { return chosen; });
    // Choosing the data file itself is refused with a warning before any question.
    boxes.expect({.caption = "Zelvane Error",
                  .textContains = "debt data file itself",
                  .icon = MsgIcon::Warning});
    window->mnuRestoreClick();
    // A file whose content is not plan records is refused with its own message.
    writeFile(dataFolder() / "notes.~dat", "not a plan");
    chosen = (dataFolder() / "notes.~dat").string();
    boxes.expect({.caption = "Zelvane Error",
                  .textContains = "not a backup of debt plans",
                  .icon = MsgIcon::Warning});
    window->mnuRestoreClick();
    // No at the warning, or no choice at all, changes nothing either.
    writeFile(dataFolder() / "good.~dat", plansNamed({"Other"}));
    chosen = (dataFolder() / "good.~dat").string();
    // Only the caption and the answer are checked. No declines the replacement.
    boxes.expect({.caption = "Zelvane Warning", .answer = MsgAnswer::No});
    window->mnuRestoreClick();
    // An empty choice counts as a cancel, and no box is queued for it.
    chosen.clear();
    window->mnuRestoreClick();
    EXPECT_TRUE(readFile(dataFile()) == current);
    // No TMP file means none of the four attempts got as far as setting the data file aside.
    EXPECT_FALSE(fs::exists(dataFolder() / "Debts4.TMP"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvane  (First)"));
}

TEST_F(MainWinBackupTest, RestoreWithoutALastPlanShowsANewPlan) {
    writeDataFile(plansNamed({"First"}));
    writeFile(dataFolder() / "Saved copy.~dat", plansNamed({"Other"}));
    // With -1 stored, the restore shows an empty new plan: index -1 and a bare title.
    setLastIndex(-1);
    startChoosing([&] { return (dataFolder() / "Saved copy.~dat").string(); });
    boxes.expect({.caption = "Zelvane Warning", .answer = MsgAnswer::Yes});
    window->mnuRestoreClick();
    EXPECT_TRUE(readFile(dataFile()) == plansNamed({"Other"}));
    EXPECT_EQ(+window->planState().PlanIndex, -1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvane"));
}

TEST_F(MainWinBackupTest, ANewPlanAfterARestoreNeverSavesOverARestoredRecord) {
    // "Last Index" -1 from the start, but a plan of the file has been opened since.
    writeDataFile(plansNamed({"First"}));
    writeFile(dataFolder() / "Saved copy.~dat", plansNamed({"Kept"}));
    setLastIndex(-1);
    startChoosing([&] { return (dataFolder() / "Saved copy.~dat").string(); });
    // The session has moved to record 0 since start. After the restore the index is -1, so the
    // save below cannot target record 0 of the restored file.
    window->planState().PlanIndex = 0;
    boxes.expect({.caption = "Zelvane Warning", .answer = MsgAnswer::Yes});
    window->mnuRestoreClick();
    EXPECT_EQ(+window->planState().PlanIndex, -1);
    // Saving the new plan goes to Save As (none here), never into the restored record.
    window->planState().ActivePlan.PlanName.setText("New");
    // With index -1, DoSave goes to Save As. The fixture's default Save As stores nothing, so the
    // restored "Kept" record is untouched.
    window->DoSave();
    EXPECT_TRUE(readFile(dataFile()) == plansNamed({"Kept"}));
}

TEST_F(MainWinBackupTest, OlderDataFileIsOfferedAtStartBeforeTheSample) {
    // programFolder() ends with a separator, so the file name is appended with plain +. The sample
    // is what a fresh profile would get without the offer.
    writeFile(programFolder() + "Debts4SampleData.dat", plansNamed({"Sample"}));
    fs::create_directories(dataFolder());
    writeFile(dataFolder() / "debts3.dat", old_data_testing::debts3Record("Converted A") +
                                               old_data_testing::debts3Record("Converted B"));
    const std::string offer =
        "A database of debts from a previous version of Zelvane has been found in the file:\r\n  " +
        (dataFolder() / "debts3.dat").string() +
        "\r\n\r\nWould you like to convert and load it into Zelvane?";

    // A conversion that fails leaves no data file and no sample: it is offered again.
    const std::string target = dataFile();
    // The hook fails every write to the data file's path. The hook is global, so it is cleared
    // right after this session.
    platform::setWriteFaultHook([target](const std::string& path) { return path == target; });
    boxes.expect("Convert", offer, MsgIcon::Question, MsgAnswer::Yes);
    // The conversion's error box must name the write error as "No space left on device".
    boxes.expect({.caption = "Zelvane Conversion Error",
                  .textContains = "due to the error: No space left on device"});
    startSession();
    platform::setWriteFaultHook({});
    // No data file remains after the failed conversion, so the sample was not copied either and
    // the next start offers the conversion again.
    EXPECT_FALSE(fs::exists(dataFile()));

    boxes.expect("Convert", offer, MsgIcon::Question, MsgAnswer::Yes);
    // Yes converts both old records and loads the first one.
    start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvane  (Converted A)"));
    // Two converted records of kClientRecSize bytes each.
    EXPECT_TRUE(readFile(dataFile()).size() == 2 * plan::kClientRecSize);
    window->close();

    // With a data file there is no question.
    start();
    // The third start, with a data file present, queues no box, and allAnswered() confirms that no
    // expectation was left unused.
    EXPECT_TRUE(boxes.allAnswered());
}

TEST_F(MainWinBackupTest, NoToTheOfferCopiesTheSample) {
    writeFile(programFolder() + "Debts4SampleData.dat", plansNamed({"Sample"}));
    fs::create_directories(dataFolder());
    // DEBTS.DAT is also offered for conversion, since the Convert box is expected.
    writeFile(dataFolder() / "DEBTS.DAT", old_data_testing::oldestRecord("Oldest", {"Car"}));
    boxes.expect({.caption = "Convert", .answer = MsgAnswer::No});
    start();
    // Declining the conversion copies the sample into place as the data file.
    EXPECT_TRUE(readFile(dataFile()) == plansNamed({"Sample"}));
}

// Tests the backing-up window on its own: open(n) sets the bar's maximum to n, each step() shows a
// file name and advances the bar by one, and a click on the path label marks the run as abandoned.
TEST(TfrmBackingUp, ShowsTheProgressAndAClickAbandons) {
    ui::BackingUpLook look;
    look.displayName = "Zelvane";
    // The color keeps red in the low byte: 0x00BCA99A becomes the window color (0x9A, 0xA9, 0xBC).
    look.color = 0x00BCA99A;
    look.alpha = 210;
    ui::TfrmBackingUp window(look);
    window.open(11);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Backing Up"));
    EXPECT_EQ(window.size(), QSize(321, 86));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblBackingUp"))->text(),
              QStringLiteral("Backing Up Zelvane Files"));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x9A, 0xA9, 0xBC));
    // Lists any child control without an object name. The names are printed only when the check
    // fails.
    EXPECT_TRUE(testing_support::unnamedControls(&window).isEmpty())
        << testing_support::unnamedControls(&window).join(QStringLiteral(", ")).toStdString();

    window.step("Debts4_bak000.~dat");
    window.step("Debts4_bak001.~dat");
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblBackupFilepath"))->text(),
              QStringLiteral("Debts4_bak001.~dat"));
    auto* bar = window.findChild<QProgressBar*>(QStringLiteral("prgBackup"));
    EXPECT_EQ(bar->maximum(), 11);
    // Two steps give value 2 of 11.
    EXPECT_EQ(bar->value(), 2);
    EXPECT_FALSE(window.abandoned());

    // A click on the path label is enough to abandon the run; abandoned() reports it and the
    // window stays open until close().
    QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("lblBackupFilepath")),
                      Qt::LeftButton);
    EXPECT_TRUE(window.abandoned());
    window.close();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace ui_testing
