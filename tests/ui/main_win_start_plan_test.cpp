// The plan of the last run comes up when the window is first shown, and a picture of the
// window with the sample plans has something on it.

#include <QImage>
#include <QPixmap>
#include <limits>
#include <set>

#include "main_win_fixture.h"

// Expected boxes name only the members that matter; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include "plan/plan_file_io.h"

#include <sys/stat.h>

#include <functional>

namespace ui_testing {
namespace {

// Adds to MainWinTest the means to lay down a data file of plans and the registry index that picks
// the plan to load. Each test sets both up before start(), because the plan is read when the
// window first shows.
class MainWinStartPlanTest : public MainWinTest {
  protected:
    // Opens the current-user MainForm key with creation allowed and writes the index the next
    // start reads. A failed ASSERT here returns only from this helper, so the test would go on
    // without the index.
    void setLastIndex(int index) {
        platform::RegistryKey k(registry, platform::RegRoot::CurrentUser);
        ASSERT_TRUE(k.openKey("Software\\Quorvale\\Zelvane\\MainForm", true));
        k.writeInteger("Last Index", index);
        k.closeKey();
    }
    // Records are joined in vector order, so a plan's position in the vector is its record index
    // in the file. The parent folder is made first because the profile creates only the program
    // folder.
    void writePlans(const std::vector<plan::TClientRec>& plans) {
        std::string bytes;
        for (const plan::TClientRec& p : plans)
            bytes += plan::recordBytes(p);
        fs::create_directories(fs::path(dataFile()).parent_path());
        testing_support::writeFile(dataFile(), bytes);
    }
    // Takes the plan by value and returns the renamed copy, so a planWith result can be named
    // inside a braced list.
    static plan::TClientRec named(plan::TClientRec p, const char* name) {
        p.PlanName.setText(name);
        return p;
    }
};

// Two plans and a last index of 1. The second plan, with balances 8000 + 2000, must come up with a
// total of $10,000.00. Its reduction combo sits at index 1, which shows the Loan Consolidation
// panel and hides the schedule panel.
TEST_F(MainWinStartPlanTest, LoadsThePlanOfLastIndexAndShowsIt) {
    writePlans({named(planWith({{"Visa"}}), "First"),
                named(planWith({{"Car", 8000}, {"Loan", 2000}}, 2), "Second")});
    setLastIndex(1);
    start();
    const plan::PlanState& s = window->planState();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvane  (Second)"));
    EXPECT_EQ(+s.PlanIndex, 1);
    EXPECT_EQ(+s.NumDebts, 2);
    EXPECT_EQ(text("lblDebtCount"), "(2 Debts)");
    EXPECT_EQ(text("lblTotalBalance"), "$10,000.00");
    EXPECT_EQ(+config().LastReductionPlan, 1);
    EXPECT_EQ(find<QComboBox>("cmbxReductionPlan")->currentIndex(), 1);
    EXPECT_FALSE(find<QFrame>("pnlLoanConsolidation")->isHidden());
    EXPECT_TRUE(find<QFrame>("pnlDebtReductionSchedule")->isHidden());
    // A freshly loaded plan counts as unchanged, which is why the close below asks no question.
    EXPECT_FALSE(s.ChangedData());

    // Closing without a change asks nothing and keeps the index for the next run.
    window->close();
    EXPECT_TRUE(boxes.shown().empty());
    // The second start reads back the index that the first run wrote at close.
    start();
    EXPECT_EQ(+window->planState().PlanIndex, 1);
}

// Yes at the close question must overwrite record 1 in its own slot. The file still holds two
// records, record 1 gets the new ProvidedFor and keeps its name, and record 0 keeps an empty
// ProvidedFor.
TEST_F(MainWinStartPlanTest, YesAtTheCloseQuestionSavesTheStoredPlanInPlace) {
    writePlans({named(planWith({{"Visa"}}), "First"), named(planWith({{"Car"}}), "Second")});
    setLastIndex(1);
    start();
    find<QLineEdit>("edtProvidedFor")->setText(QStringLiteral("Pat Doe"));
    boxes.expect({.text = "Debt information has changed.  Save information first?",
                  .answer = platform::MsgAnswer::Yes});
    window->close();
    EXPECT_FALSE(window->isVisible());
    const plan::FileHandle file = plan::openForReading(dataFile());
    ASSERT_EQ(plan::recordCountOf(file), 2);
    plan::TClientRec stored = plan::zeroClientRec();
    ASSERT_TRUE(plan::readRecord(file, 1, stored));
    EXPECT_EQ(stored.ProvidedFor.text(), "Pat Doe");
    EXPECT_EQ(stored.PlanName.text(), "Second");
    ASSERT_TRUE(plan::readRecord(file, 0, stored));
    EXPECT_EQ(stored.ProvidedFor.text(), "");
}

// Record 1 is given NaN and out-of-range fields. The load must repair them on screen and list each
// one in a single warning. The file bytes must stay as they are until the user answers Yes at
// close.
TEST_F(MainWinStartPlanTest, ADamagedPlanIsShownRepairedAndReachesTheFileOnlyWhenSaved) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    plan::TClientRec damaged = named(planWith({{"Visa", 1500}, {"Car", 8000}}, 3), "Damaged");
    damaged.Debts[0].Balance = nan;
    damaged.TimedMonths = nan;  // was shown as "Months To Pay: -92"
    // 12 and 13 are one past the ranges 1 to 11 and 1 to 12 that the warning quotes. 255 is a
    // title length the warning reports as too long.
    damaged.PriorityMethod = 12;
    damaged.StartMonth = 13;
    damaged.ReportTitle.length = 255;
    writePlans({named(planWith({{"Visa"}}), "First"), damaged});
    setLastIndex(1);
    // Taken before start, so later reads can prove that neither loading nor answering No writes
    // the file.
    const std::string stored = testing_support::readFile(dataFile());

    boxes.expect({.caption = "Zelvane Error",
                  .textContains = "The plan \"Damaged\" holds values that cannot be used.",
                  .icon = platform::MsgIcon::Warning});
    start();
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string message = boxes.shown()[0].text;
    // Each repaired field is reported on a line of its own, so most entries are matched with CR LF
    // on both sides. The report title line and the closing note are matched by their text alone.
    for (const char* line :
         {"\r\nStart Month: 13 (1 to 12)\r\n", "\r\nReport Title: its length 255 is more",
          "\r\nPriority Method: 12 (1 to 11)\r\n", "\r\nDebt 1 Balance: not a number\r\n",
          "\r\nMonths To Pay: not a number\r\n", "counts as changed"})
        EXPECT_NE(message.find(line), std::string::npos) << line << " in " << message;

    // The repaired values are shown, never the damaged ones.
    const plan::PlanState& s = window->planState();
    // The NaN balance of Debt 1 no longer adds to the total. Only Car's 8000 makes up $8,000.00,
    // so the repaired balance counts as 0.
    EXPECT_EQ(text("lblTotalBalance"), "$8,000.00");
    // The repaired months to pay and start month match what a new plan shows: 24 months, and March
    // at combo index 2.
    EXPECT_EQ(find<QLineEdit>("edtTimedMonths")->text(), QStringLiteral("24"));
    EXPECT_EQ(find<QComboBox>("cmbxStartMonth")->currentIndex(), 2) << "the new plan's March";
    // Whatever method the repair picks must lie in 1 to 11, and the combo must show it at the
    // value minus one.
    EXPECT_EQ(find<QComboBox>("cmbxPriorityMethod")->currentIndex(),
              s.ActivePlan.PriorityMethod - 1);
    EXPECT_GE(+s.ActivePlan.PriorityMethod, 1);
    EXPECT_LE(+s.ActivePlan.PriorityMethod, 11);
    // The 255-byte title is replaced by an empty one rather than shown.
    EXPECT_EQ(find<QLineEdit>("edtReportTitle")->text(), QString());
    EXPECT_EQ(testing_support::readFile(dataFile()), stored) << "loading writes nothing";
    // The repair itself counts as a change, so the close below asks whether to save.
    EXPECT_TRUE(s.ChangedData());

    // No at the close question leaves the file as it was; the next run repairs again.
    boxes.expect({.text = "Debt information has changed.  Save information first?",
                  .answer = platform::MsgAnswer::No});
    // No closes without writing, so the file still equals the bytes taken before the first start.
    // The next start then finds the same damage and warns again.
    window->close();
    EXPECT_EQ(testing_support::readFile(dataFile()), stored);
    boxes.expect({.textContains = "Debt 1 Balance: not a number"});
    start();

    // Yes stores the repaired plan; the run after it loads a sound plan without a word.
    boxes.expect({.text = "Debt information has changed.  Save information first?",
                  .answer = platform::MsgAnswer::Yes});
    // Yes stores the repaired plan in record 1. The following start loads it with no warning and
    // no change, and its close asks nothing.
    window->close();
    const std::size_t boxesBefore = boxes.shown().size();
    start();
    EXPECT_EQ(boxes.shown().size(), boxesBefore);
    EXPECT_FALSE(window->planState().ChangedData());
    EXPECT_EQ(text("lblTotalBalance"), "$8,000.00");
    window->close();
    EXPECT_EQ(boxes.shown().size(), boxesBefore) << "closing an unedited plan asks nothing";
}

// With no data file the plan has never been stored, so Yes at the close question goes to the
// save-as hook. A hook that returns false, as a cancelled dialog does, stops the close and leaves
// the window shown.
TEST_F(MainWinStartPlanTest, YesForAPlanNeverStoredGoesToSaveAs) {
    int saveAsCalls = 0;
    start([&](ui::MainWinServices& s) {
        s.saveAs = [&](QWidget*, plan::PlanState&) {
            ++saveAsCalls;
            return false;  // the dialog was cancelled
        };
    });
    find<QLineEdit>("edtProvidedBy")->setText(QStringLiteral("Me"));
    boxes.expect({.text = "Debt information has changed.  Save information first?",
                  .answer = platform::MsgAnswer::Yes});
    window->close();
    EXPECT_EQ(saveAsCalls, 1);
    EXPECT_TRUE(window->isVisible());  // nothing saved: the close stops
}

// The stored index 4 is past the single record. The warning names both the record and the count,
// and index 0 is loaded instead.
TEST_F(MainWinStartPlanTest, AnIndexPastTheEndLoadsTheFirstPlan) {
    writePlans({named(planWith({{"Visa"}}), "Only")});
    setLastIndex(4);
    boxes.expect("Zelvane Error",
                 "Unable to load debt information due to the following error:\r\n"
                 "The plan of the last run (record 4) is not in the file, which holds 1 plan. "
                 "The first plan is shown instead.\r\n" + dataFile(),
                 platform::MsgIcon::Warning);
    start();
    EXPECT_EQ(+window->planState().PlanIndex, 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvane  (Only)"));
}

// A data file that cannot give a plan is named with its reason; the window goes on with a
// new plan and the file stays exactly as it was.
TEST_F(MainWinStartPlanTest, AnUnusableDataFileIsNamedAndLeftAsItIs) {
    // what labels a failing case, make builds the bad entry at the data file path, and reason is
    // the text the warning must carry between its fixed first line and the path.
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "Is a directory"},
        {"a named pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); },
         "Not a regular file"},
        {"a loop of links",
         [](const fs::path& p) {
             // Relative targets resolve in the data folder. Debts4.dat points to Debts4.loop,
             // which points back, so opening the file gives too many levels of links.
             fs::create_symlink("Debts4.loop", p);
             fs::create_symlink("Debts4.dat", p.parent_path() / "Debts4.loop");
         },
         "Too many levels of symbolic links"},
        {"a link to nothing",
         [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone.dat", p); },
         "No such file or directory (a symbolic link to a file that is not there)"},
        {"an empty file", [](const fs::path& p) { testing_support::writeFile(p, ""); },
         "The file is empty."},
        {"one byte short of a plan",
         [](const fs::path& p) { testing_support::writeFile(p, std::string(13043, 'x')); },
         "The file holds no whole plan (13043 bytes)."},
    };
    for (const Case& c : cases) {
        const fs::path file = dataFile();
        fs::create_directories(file.parent_path());
        c.make(file);
        // symlink_status does not follow links, so a link is recorded as a link. Comparing the
        // type after close shows the entry was not replaced by a plain file.
        const auto type = fs::symlink_status(file).type();
        const std::string bytes = testing_support::readFile(file);
        boxes.expect("Zelvane Error",
                     "Unable to load debt information due to the following error:\r\n" +
                         std::string(c.reason) + "\r\n" + dataFile(),
                     platform::MsgIcon::Warning);
        start();
        EXPECT_TRUE(boxes.allAnswered()) << c.what;
        // The window falls back to a new plan with the bare title and no debts.
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvane")) << c.what;
        EXPECT_EQ(+window->planState().NumDebts, 0) << c.what;
        // Closing the unchanged new plan asks nothing, so the checks below see only what start and
        // close did to the file.
        window->close();
        EXPECT_EQ(fs::symlink_status(file).type(), type) << c.what;
        EXPECT_EQ(testing_support::readFile(file), bytes) << c.what;
        // Cleanup takes an error_code so that entries already gone do not throw. remove_all also
        // clears the folder case, and the loop's second link is removed by its own name.
        std::error_code ec;
        fs::remove_all(file, ec);
        fs::remove(file.parent_path() / "Debts4.loop", ec);
        // Destroys this case's window before the next case builds its file and starts.
        window.reset();
    }
}

// Four bytes follow two whole records. The warning gives the stray count and record 1 still loads.
// The file keeps its size of two records plus 4 bytes, so nothing is trimmed.
TEST_F(MainWinStartPlanTest, APartialPlanAtTheEndIsNamedAndTheLastPlanStillLoads) {
    writePlans({named(planWith({{"Visa"}}), "First"), named(planWith({{"Car"}}), "Second")});
    testing_support::writeFile(dataFile(), testing_support::readFile(dataFile()) + "tail");
    setLastIndex(1);
    boxes.expect({.caption = "Zelvane Error",
                  .textContains = "The file ends in 4 bytes that make no whole plan."});
    start();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvane  (Second)"));
    EXPECT_EQ(fs::file_size(dataFile()), 2 * plan::kClientRecSize + 4);
}

// Only record 1 has a password set here. With index -1 no plan is loaded, yet PlanPassword still
// takes record 1's password.
TEST_F(MainWinStartPlanTest, NegativeIndexLoadsNothingButTakesTheFirstPassword) {
    plan::TClientRec locked = named(planWith({{"Visa"}}), "Locked");
    locked.Password.setBytes("secret");
    writePlans({named(planWith({}), "Open"), locked});
    setLastIndex(-1);
    start();
    const plan::PlanState& s = window->planState();
    EXPECT_EQ(+s.PlanIndex, -1);
    EXPECT_EQ(+s.NumDebts, 0);
    EXPECT_EQ(s.PlanPassword, "secret");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvane"));
}

// With no data file and no sample, a new plan is shown. It has start month 3, shown as March, 24
// months to pay, and a new rate written with four decimals.
TEST_F(MainWinStartPlanTest, WithoutADataFileANewPlanIsShown) {
    start();
    const plan::PlanState& s = window->planState();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zelvane"));
    EXPECT_EQ(+s.NumDebts, 0);
    EXPECT_EQ(+s.ActivePlan.StartMonth, 3);
    EXPECT_EQ(+s.ActivePlan.StartYear, 2027);
    EXPECT_EQ(find<QComboBox>("cmbxStartMonth")->currentText(), QStringLiteral("March"));
    EXPECT_EQ(find<QLineEdit>("edtStartYear")->text(), QStringLiteral("2027"));
    EXPECT_EQ(find<QLineEdit>("edtTimedMonths")->text(), QStringLiteral("24"));
    EXPECT_EQ(find<QLineEdit>("edtConNewRate")->text(), QStringLiteral("8.0000"));
    EXPECT_EQ(text("lblDebtCount"), "(0 Debts)");
}

// The sample copied into the program folder becomes the data file at start, so the list has debts
// to draw.
TEST_F(MainWinStartPlanTest, TheSamplePlanIsDrawn) {
    testing_support::writeFile(programFolder() + "Debts4SampleData.dat",
                               testing_support::readFile(DEBT_SAMPLE_DATA_FILE));
    start();
    ASSERT_GT(window->planState().NumDebts, 0);
    auto* list = find<QListWidget>("lstbxDebt");
    // Rows are as high as the "Debt Info Font" plus 4 pixels.
    EXPECT_EQ(list->visualItemRect(list->item(0)).height(),
              QFontMetrics(list->font()).height() + 4);
    const QImage image = list->grab().toImage();
    ASSERT_FALSE(image.isNull());
    std::set<QRgb> colours;
    int grey = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            colours.insert(c);
            // Pure mid-grey pixels are counted as grid lines.
            if (qRed(c) == 128 && qGreen(c) == 128 && qBlue(c) == 128)
                ++grey;
        }
    }
    EXPECT_GT(colours.size(), 4u);                      // text, lines, selection, background
    // The bound grows with the number of debts, so grid lines must appear beyond the first few
    // rows.
    EXPECT_GT(grey, 6 * window->planState().NumDebts);  // the grid lines of every row
    EXPECT_FALSE(window->grab().toImage().isNull());
}

// Every sample plan comes up as stored: its fields pass the checks and reading the screen
// back changes nothing, so closing asks no question.
TEST_F(MainWinStartPlanTest, EverySamplePlanRoundTripsThroughTheScreen) {
    // Integer division drops any partial tail, so count covers whole records only.
    const std::string samples = testing_support::readFile(DEBT_SAMPLE_DATA_FILE);
    const int count = static_cast<int>(samples.size() / plan::kClientRecSize);
    ASSERT_GT(count, 0);
    fs::create_directories(fs::path(dataFile()).parent_path());
    testing_support::writeFile(dataFile(), samples);
    for (int k = 0; k < count; ++k) {
        setLastIndex(k);
        start();
        EXPECT_EQ(+window->planState().PlanIndex, k);
        // Moving the screen back into the plan must pass every check and leave the plan unchanged,
        // so the close asks nothing.
        EXPECT_TRUE(window->PutScreenToClient()) << "plan " << k;
        EXPECT_FALSE(window->planState().ChangedData()) << "plan " << k;
        window->close();
        EXPECT_FALSE(window->isVisible());
    }
    // Across all sample plans not one box was shown: no repair warning at start and no question at
    // close.
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
}  // namespace ui_testing
