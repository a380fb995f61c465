/*
 * Tests debtplan::runDebtplan by passing it an argument vector and capturing its standard output,
 * standard error and exit status for each run. The fixture clears the global fake schedule and
 * compare hooks in debtplan_testing, and rewrites each argument that starts with "@" into a path
 * inside a temporary directory. Each test writes data files built from fixture records and runs
 * one command: list, schedule, report, compare, whatif, export, import, customize or convert. It
 * then checks the exact output, the single error line, the status, and what the fake calculation
 * commands recorded. The bad-input and warning tests keep their cases in tables and check them in
 * a loop.
 */
#include "debtplan_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../../plan/old_data_fixtures.h"
#include "app/common/customization_reader.h"
#include "../../plan/plan_test_helpers.h"
#include "fake_schedule_command.h"
#include "temp_home.h"

namespace {

namespace fs = std::filesystem;
using debtplan::ScheduleFormat;
using plan::TClientRec;
using plan_testing::bytesOf;
using plan_testing::dataFileOf;
using plan_testing::namedPlan;
using plan_testing::recordAt;
using testing_support::readFile;
using testing_support::writeFile;

// Size of one complete plan record. The tests use it to build a file one byte too short to hold a
// record, and to check file sizes after an import.
constexpr std::size_t kRec = plan::kClientRecSize;

// Result of one run: the exit status and both captured streams, so each test can check them
// separately.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class DebtplanTest : public ::testing::Test {
  protected:
    // The fake hooks are globals that live across tests, so they are reset here. Without this, a
    // call left over from an earlier test would show through, and the checks that no schedule or
    // compare call happened would fail. lastReportCall is not reset here; the report test clears
    // it itself.
    DebtplanTest() {
        debtplan_testing::lastScheduleCall.reset();
        debtplan_testing::scheduleStatus = 0;
        debtplan_testing::lastCompareCall.reset();
        debtplan_testing::compareStatus = 0;
    }

    // Rewrites only arguments that begin with "@", since rfind with position 0 is a prefix test.
    // For example, "@d.dat" becomes dir/d.dat, and a bare "@" becomes the directory itself, which
    // the "Is a directory" case uses. Arguments such as "out.pdf" or "--plan" pass through
    // unchanged.
    Outcome run(std::vector<std::string> args) {
        for (auto& a : args) {
            if (a.rfind("@", 0) == 0)
                a = (dir / a.substr(1)).string();
        }
        std::ostringstream out, err;
        const int status = debtplan::runDebtplan(args, out, err);
        return {status, out.str(), err.str()};
    }
    // Joins names the same way run does, so the expected messages name exactly the paths the
    // program saw. path("") names the directory, just as "@" does.
    std::string path(const std::string& name) const { return (dir / name).string(); }

    testing_support::TempDir dir;
};

// dataFileOf(2) supplies records that list as "Plan 0" and "Plan 1". A non-ASCII name is printed
// unchanged. A tab inside a name comes out as '?', so each line keeps exactly one tab separator.
// The trailing "x" is not a whole record, so it is not listed and nothing appears on standard
// error.
TEST_F(DebtplanTest, ListPrintsRecordNumberTabAndNamePerRecord) {
    TClientRec odd = namedPlan("Tab\there");
    writeFile(path("d.dat"), dataFileOf(2) + bytesOf(namedPlan("Größe")) + bytesOf(odd) + "x");
    const Outcome r = run({"list", "@d.dat"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "0\tPlan 0\n1\tPlan 1\n2\tGröße\n3\tTab?here\n");
    EXPECT_EQ(r.err, "");
}

// Every bad command line or file ends with one line on standard error, no output and a
// non-zero status.
TEST_F(DebtplanTest, BadInputGivesOneLineOnStandardError) {
    // two.dat holds two whole records, and short.dat is one byte short of a single record.
    writeFile(path("two.dat"), dataFileOf(2));
    writeFile(path("short.dat"), std::string(kRec - 1, 'x'));
    // Each case gives the arguments, the expected status and the message without the "debtplan: "
    // prefix and newline. Usage mistakes give 2, and problems with files, plans or debts give 1.
    // The twenty-digit plan number is reported as 2147483647, the largest int, before the range
    // check. A hive path under two.dat fails because a regular file cannot hold a directory.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{}, 2, "no command given (try debtplan --help)"},
        {{"lst", "@two.dat"}, 2, "unknown command 'lst'"},
        {{"list"}, 2, "missing data file for list"},
        {{"list", "@two.dat", "extra"}, 2, "unexpected argument 'extra'"},
        {{"list", "--plan", "1", "@two.dat"}, 2, "unknown option '--plan' for list"},
        {{"schedule", "@two.dat", "--verbose"}, 2, "unknown option '--verbose' for schedule"},
        {{"schedule", "@two.dat", "--plan"}, 2, "option --plan needs a value"},
        {{"schedule", "@two.dat", "--plan", "-1"}, 2, "invalid plan number '-1'"},
        {{"schedule", "@two.dat", "--plan=1x"}, 2, "invalid plan number '1x'"},
        {{"schedule", "@two.dat", "--plan=0", "--plan=1"}, 2, "option --plan given twice"},
        {{"schedule", "@two.dat", "--format", "xml"}, 2, "unknown format 'xml' (use json or csv)"},
        {{"export", "@two.dat", "--plan", "0"}, 2, "missing OUT.dbt for export"},
        {{"import"}, 2, "missing data file and IN.dbt for import"},
        {{"list", "@missing.dat"},
         1,
         "cannot open " + path("missing.dat") + ": No such file or directory"},
        {{"list", "@short.dat"}, 1, path("short.dat") + " holds no complete plan record"},
        {{"schedule", "@short.dat"}, 1, path("short.dat") + " holds no complete plan record"},
        {{"schedule", "@two.dat", "--plan", "2"},
         1,
         "plan 2 is out of range: " + path("two.dat") + " holds 2 plans (0 to 1)"},
        {{"schedule", "@two.dat", "--plan", "99999999999999999999"},
         1,
         "plan 2147483647 is out of range: " + path("two.dat") + " holds 2 plans (0 to 1)"},
        {{"export", "@two.dat", "--plan", "5", "@o.dbt"},
         1,
         "plan 5 is out of range: " + path("two.dat") + " holds 2 plans (0 to 1)"},
        {{"list", "@"}, 1, "cannot open " + path("") + ": Is a directory"},
        {{"report", "@two.dat", "--pdf", "@o.pdf"}, 2, "report needs --plan N"},
        {{"report", "@two.dat", "--plan", "0"}, 2, "report needs --pdf OUT.pdf"},
        {{"report", "@two.dat", "--plan", "0", "--pdf="}, 2, "option --pdf needs a file name"},
        {{"report", "@two.dat", "--plan", "0", "--pdf", "a", "--pdf", "b"},
         2,
         "option --pdf given twice"},
        {{"report", "@two.dat", "--plan", "0", "--pdf", "a", "--format", "csv"},
         2,
         "unknown option '--format' for report"},
        {{"schedule", "@two.dat", "--pdf", "a"}, 2, "unknown option '--pdf' for schedule"},
        {{"compare", "@two.dat"}, 2, "compare needs --plan N"},
        {{"compare", "@two.dat", "--plan", "0", "--format", "pdf"},
         2,
         "unknown format 'pdf' (use json or csv)"},
        {{"compare", "@two.dat", "--plan", "4"},
         1,
         "plan 4 is out of range: " + path("two.dat") + " holds 2 plans (0 to 1)"},
        {{"report", "@two.dat", "--plan", "7", "--pdf", "@o.pdf"},
         1,
         "plan 7 is out of range: " + path("two.dat") + " holds 2 plans (0 to 1)"},
        {{"whatif", "@two.dat", "--debt", "1"}, 2, "whatif needs --plan N"},
        {{"whatif", "@two.dat", "--plan", "0"}, 2, "whatif needs --debt D"},
        {{"whatif", "@two.dat", "--plan", "0", "--debt", "0"},
         2,
         "invalid debt number '0' (1 to 50)"},
        {{"whatif", "@two.dat", "--plan", "0", "--debt", "51"},
         2,
         "invalid debt number '51' (1 to 50)"},
        {{"whatif", "@two.dat", "--plan", "0", "--debt=x"}, 2, "invalid debt number 'x' (1 to 50)"},
        {{"whatif", "@two.dat", "--plan", "0", "--debt", "1", "--debt", "1"},
         2,
         "option --debt given twice"},
        {{"whatif", "@two.dat", "--plan", "0", "--debt", "1", "--payment", "abc"},
         2,
         "invalid payment 'abc'"},
        {{"whatif", "@two.dat", "--plan", "0", "--debt", "1", "--payment", "1e3"},
         2,
         "invalid payment '1e3'"},
        {{"whatif", "@two.dat", "--plan", "0", "--debt", "1", "--payment=inf"},
         2,
         "invalid payment 'inf'"},
        {{"whatif", "@two.dat", "--plan", "0", "--debt", "1", "--payment="},
         2,
         "invalid payment ''"},
        {{"whatif", "@two.dat", "--plan", "0", "--debt", "1", "--months", "1", "--months=2"},
         2,
         "option --months given twice"},
        {{"whatif", "@two.dat", "--plan", "0", "--debt", "1", "--format", "csv"},
         2,
         "unknown option '--format' for whatif"},
        {{"schedule", "@two.dat", "--debt", "1"}, 2, "unknown option '--debt' for schedule"},
        {{"whatif", "@two.dat", "--plan", "5", "--debt", "1"},
         1,
         "plan 5 is out of range: " + path("two.dat") + " holds 2 plans (0 to 1)"},
        {{"whatif", "@two.dat", "--plan", "1", "--debt", "1"},
         1,
         "debt 1 is out of range: the plan holds no debts"},
        {{"customize"}, 2, "missing HIVE for customize"},
        {{"customize", "@m.reg"}, 2, "customize needs --set NAME=VALUE"},
        {{"customize", "@m.reg", "--set"}, 2, "option --set needs a value"},
        {{"customize", "@m.reg", "--plan", "1"}, 2, "unknown option '--plan' for customize"},
        {{"list", "@two.dat", "--set", "CN=1"}, 2, "unknown option '--set' for list"},
        {{"customize", "@m.reg", "--set", "CN=1", "--set", "XX=1"},
         2,
         "unknown customization value 'XX'"},
        {{"customize", "@m.reg", "--set", "SIP=left"}, 2, "invalid number 'left' for SIP"},
        {{"customize", "@two.dat/machine.reg", "--set", "CN=1"},
         1,
         "cannot write " + path("two.dat/machine.reg") + ": Not a directory"},
    };
    // The joined arguments become the trace label, so a failure names its own case.
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, "debtplan: " + c.err + "\n");
        EXPECT_EQ(r.out, "");
    }
    // Every case stops before any work is done: no fake calculation was called, the export whose
    // plan is out of range wrote no o.dbt, and no failed customize left m.reg behind.
    EXPECT_FALSE(debtplan_testing::lastScheduleCall);
    EXPECT_FALSE(debtplan_testing::lastCompareCall);
    EXPECT_FALSE(fs::exists(path("o.dbt")));
    EXPECT_FALSE(fs::exists(path("m.reg")));
}

// CN, PN and HBR are set in three spellings of --set, including the NAME=VALUE form after "=" with
// a space in the value.
TEST_F(DebtplanTest, CustomizeWritesAMachineHiveTheProgramReads) {
    const Outcome r = run(
        {"customize", "@etc/machine.reg", "--set", "CN=1", "--set=PN=Acme Debt", "--set", "HBR=1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    // The hive is read back through the program's own reader. user.reg is never written, so the
    // values can come only from the machine hive.
    platform::Registry registry(path("user.reg"), path("etc/machine.reg"));
    const app::Customization c = app::ReadCustomization(registry, path(""));
    EXPECT_TRUE(c.customised);
    EXPECT_EQ(c.PN, "Acme Debt");
    EXPECT_TRUE(c.HBR);
    EXPECT_EQ(readFile(path("etc/machine.reg")).find("Acme"), std::string::npos);  // enciphered

    // The help text must advertise the customize form.
    EXPECT_NE(run({"--help"}).out.find("debtplan customize HIVE --set NAME=VALUE"),
              std::string::npos);
}

// The options may come before the file. Export writes exactly the bytes of record 1, with nothing
// added.
TEST_F(DebtplanTest, ExportThenImportAddsAnEqualRecord) {
    writeFile(path("d.dat"), dataFileOf(3));
    Outcome r = run({"export", "--plan=1", "@d.dat", "@Plan.DBT"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(readFile(path("Plan.DBT")), recordAt(dataFileOf(3), 1));

    // Import appends the plan as a new last record and prints its index and name. The data file
    // grows from three to four records, and the new record is byte-equal to record 1.
    r = run({"import", "@d.dat", "@Plan.DBT"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "3\tPlan 1\n");
    const std::string file = readFile(path("d.dat"));
    ASSERT_EQ(file.size(), 4 * kRec);
    EXPECT_EQ(recordAt(file, 3), recordAt(file, 1));
}

// Each case expects one of the program's own user-facing warnings, word for word, and status 1.
TEST_F(DebtplanTest, ExportAndImportPrintTheDesignedWarnings) {
    writeFile(path("d.dat"), dataFileOf(1));
    writeFile(path("tiny.dbt"), std::string(100, 'q'));
    writeFile(path("plan.dbt"), bytesOf(namedPlan("In")));
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"export", "@d.dat", "@o.dbt"}, "No plan selected. Please select a plan first."},
        {{"export", "@none.dat", "--plan", "0", "@o.dbt"},
         "Unable to retreive selected plan. Export aborted."},
        {{"export", "@d.dat", "--plan", "0", "@o.dat"}, "Invalid file type selected."},
        {{"export", "@d.dat", "--plan", "0", "@no/o.dbt"},
         "Unable to create file.: No such file or directory"},
        {{"import", "@d.dat", "@plan.dat"}, "Invalid file type selected."},
        {{"import", "@d.dat", "@absent.dbt"}, "Unable to open file."},
        {{"import", "@d.dat", "@tiny.dbt"}, "Invalid or corrupt file. Import aborted."},
        {{"import", "@none.dat", "@plan.dbt"}, "Unable to add imported file. Import aborted."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "debtplan: " + c.err + "\n");
        EXPECT_EQ(r.out, "");
    }
    // None of the failures changed d.dat. The export to a non-.dbt name created nothing, and the
    // import into a missing data file did not create it either.
    EXPECT_EQ(readFile(path("d.dat")), dataFileOf(1));
    EXPECT_FALSE(fs::exists(path("o.dat")));
    EXPECT_FALSE(fs::exists(path("none.dat")));
}

// An export target that is there and is no regular file stays what it was.
TEST_F(DebtplanTest, ExportRefusesTargetsThatAreNotFiles) {
    // The two links point at each other, so resolving either one fails with too many levels of
    // symbolic links.
    writeFile(path("d.dat"), dataFileOf(1));
    ASSERT_EQ(::mkfifo(path("pipe.dbt").c_str(), 0600), 0);
    fs::create_symlink("loop2.dbt", path("loop.dbt"));
    fs::create_symlink("loop.dbt", path("loop2.dbt"));
    const struct {
        std::string target;
        std::string reason;
    } cases[] = {
        {"@pipe.dbt", "Not a regular file"},
        {"@loop.dbt", "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        const Outcome r = run({"export", "@d.dat", "--plan", "0", c.target});
        EXPECT_EQ(r.status, 1) << c.target;
        EXPECT_EQ(r.err, "debtplan: Unable to create file.: " + c.reason + "\n");
    }
    // After the refused exports, the pipe is still a pipe and the link is still a link; neither
    // was replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(path("pipe.dbt")));
    EXPECT_TRUE(fs::is_symlink(path("loop.dbt")));

    // Read as a data file, the pipe is refused at once instead of waited on.
    const Outcome listed = run({"list", "@pipe.dbt"});
    // Opening a FIFO for reading would block until a writer appears, so the data-file check has to
    // refuse it before waiting on it.
    EXPECT_EQ(listed.status, 1);
    EXPECT_EQ(listed.err, "debtplan: cannot open " + path("pipe.dbt") + ": Not a regular file\n");
}

// The nine trailing bytes are not a whole record. Import moves them into a side file and still
// succeeds, so the new plan lands at index 2.
TEST_F(DebtplanTest, ImportKeepsAPartialPlanAtTheEndBesideTheDataFile) {
    writeFile(path("d.dat"), dataFileOf(2) + "odd bytes");
    writeFile(path("in.dbt"), bytesOf(namedPlan("In")));
    const Outcome r = run({"import", "@d.dat", "@in.dbt"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2\tIn\n");
    // The side file's name starts with d.dat.partial-, and only that prefix is checked because the
    // rest varies.
    EXPECT_EQ(r.err.rfind("debtplan: " + path("d.dat") +
                              " ended in bytes that make no whole plan; they were kept in " +
                              path("d.dat.partial-"),
                          0),
              0u)
        << r.err;
    // Takes the last word of the error line without its trailing newline, hence the minus 2 (one
    // for the space, one for '\n'). This works only while the kept path contains no space.
    const std::string kept = r.err.substr(r.err.rfind(' ') + 1, r.err.size() - r.err.rfind(' ') - 2);
    EXPECT_EQ(readFile(kept), "odd bytes");
    // The data file now holds exactly the two old records plus the imported one; the odd bytes are
    // gone from it.
    EXPECT_EQ(fs::file_size(path("d.dat")), 3 * kRec);
}

// Record 1 carries the old-version markers (version 3.1, a password and a sort order of 5). Record
// 2 claims 300 debts.
TEST_F(DebtplanTest, ScheduleLoadsThePlanAsTheProgramDoes) {
    TClientRec old = namedPlan("Old", 3);
    old.Version.setBytes("3.1");
    old.Password.setText("pw");
    old.DebtSortOrder = 5;
    TClientRec damaged = namedPlan("Damaged", 2);
    damaged.DebtCount = 300;
    writeFile(path("d.dat"), bytesOf(namedPlan("First", 1)) + bytesOf(old) + bytesOf(damaged));

    // With no options, plan 0 and JSON are the defaults. The "schedule" output line comes from the
    // fake.
    Outcome r = run({"schedule", "@d.dat"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "schedule\n");
    ASSERT_TRUE(debtplan_testing::lastScheduleCall);
    EXPECT_EQ(debtplan_testing::lastScheduleCall->plan.PlanName.text(), "First");
    EXPECT_EQ(debtplan_testing::lastScheduleCall->numDebts, 1);
    EXPECT_EQ(debtplan_testing::lastScheduleCall->format, ScheduleFormat::Json);

    r = run({"schedule", "@d.dat", "--plan", "1", "--format=csv"});
    EXPECT_EQ(r.status, 0);
    // call refers into the global optional, and the next run replaces that value. The last check
    // therefore reads the global again instead of going through call.
    const auto& call = *debtplan_testing::lastScheduleCall;
    EXPECT_EQ(call.plan.PlanName.text(), "Old");
    EXPECT_EQ(call.numDebts, 3);
    EXPECT_EQ(call.format, ScheduleFormat::Csv);
    // Loading an old record clears its password and resets its sort order to 0.
    EXPECT_EQ(call.plan.Password.bytes(), "") << "an old record is repaired";
    EXPECT_EQ(+call.plan.DebtSortOrder, 0);

    // The options and the file may come in any order. The 300 claimed debts come through as 50,
    // the most a plan holds, matching the 1-to-50 debt range used by whatif.
    run({"schedule", "--format", "json", "--plan", "2", "@d.dat"});
    EXPECT_EQ(debtplan_testing::lastScheduleCall->numDebts, 50);
}

TEST_F(DebtplanTest, ReportLoadsThePlanAndPassesFileAndSections) {
    TClientRec damaged = namedPlan("Damaged", 2);
    damaged.DebtCount = 300;
    writeFile(path("d.dat"), bytesOf(namedPlan("First", 1)) + bytesOf(damaged));
    // Cleared here because the fixture does not reset the report hook.
    debtplan_testing::lastReportCall.reset();
    Outcome r = run({"report", "@d.dat", "--plan", "1", "--pdf", "out.pdf"});
    EXPECT_EQ(r.status, 0);
    ASSERT_TRUE(debtplan_testing::lastReportCall);
    EXPECT_EQ(debtplan_testing::lastReportCall->plan.PlanName.text(), "Damaged");
    EXPECT_EQ(debtplan_testing::lastReportCall->numDebts, 50);
    // The PDF name is passed on exactly as given; "out.pdf" has no "@", so it stays relative.
    EXPECT_EQ(debtplan_testing::lastReportCall->request.pdfFile, "out.pdf");
    // Without --sections, the request carries no sections at all rather than an empty list.
    EXPECT_FALSE(debtplan_testing::lastReportCall->request.sections);

    // The sections string reaches the report unsplit, in any argument order.
    r = run({"report", "--sections=calendar,monthpaybal", "@d.dat", "--pdf=x.pdf", "--plan=0"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(debtplan_testing::lastReportCall->plan.PlanName.text(), "First");
    EXPECT_EQ(debtplan_testing::lastReportCall->request.sections.value_or(""),
              "calendar,monthpaybal");
}

TEST_F(DebtplanTest, CompareLoadsThePlanAndPassesItsStatusOn) {
    TClientRec damaged = namedPlan("Damaged", 2);
    damaged.DebtCount = 300;
    writeFile(path("d.dat"), bytesOf(namedPlan("First", 1)) + bytesOf(damaged));
    // compare uses its own hook and never the schedule hook. The damaged record's debt count is
    // again clamped to 50.
    Outcome r = run({"compare", "@d.dat", "--plan", "1", "--format=csv"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "compare\n");
    ASSERT_TRUE(debtplan_testing::lastCompareCall);
    EXPECT_EQ(debtplan_testing::lastCompareCall->plan.PlanName.text(), "Damaged");
    EXPECT_EQ(debtplan_testing::lastCompareCall->numDebts, 50);
    EXPECT_EQ(debtplan_testing::lastCompareCall->format, ScheduleFormat::Csv);
    EXPECT_FALSE(debtplan_testing::lastScheduleCall);

    // Whatever status the comparison returns becomes the program's exit status, and JSON is the
    // default format.
    debtplan_testing::compareStatus = 3;
    r = run({"compare", "--plan=0", "@d.dat"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(debtplan_testing::lastCompareCall->plan.PlanName.text(), "First");
    EXPECT_EQ(debtplan_testing::lastCompareCall->format, ScheduleFormat::Json);
}

TEST_F(DebtplanTest, ScheduleReturnsTheStatusOfTheCalculation) {
    writeFile(path("d.dat"), dataFileOf(1));
    // The status set on the fake is returned unchanged as the exit status.
    debtplan_testing::scheduleStatus = 3;
    EXPECT_EQ(run({"schedule", "@d.dat"}).status, 3);
}

// The calculator's figures of one debt: by default its current payment and months, then
// the entered values; a refusal prints its messages, nulls and status 3.
TEST_F(DebtplanTest, WhatIfPrintsTheCalculatorFigures) {
    TClientRec rec = namedPlan("Household", 2);  // 1,000.00 and 2,000.00 at 12 % APR, 60.00
    writeFile(path("h.dat"), bytesOf(namedPlan("Other")) + bytesOf(rec));

    // With no --payment or --months, the alternatives take the debt's current payment, so
    // alter_payment repeats the current figures. Totals are printed at full double precision.
    Outcome r = run({"whatif", "@h.dat", "--plan", "1", "--debt", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(
        r.out,
        "{\n"
        "  \"debt\": 1,\n"
        "  \"name\": \"Debt 1\",\n"
        "  \"current\": {\"payment\": 60, \"months\": 19, \"total\": 1099.4800000000002},\n"
        "  \"alter_payment\": {\"payment\": 60, \"months\": 19, \"total\": 1099.4800000000002},\n"
        "  \"alter_duration\": {\"months\": 19, \"payment\": 58.06, \"total\": "
        "1102.9499999999996},\n"
        "  \"messages\": []\n"
        "}\n");

    // At 12 % APR, 2,000.00 accrues 2,000.00 × 0.12 / 12 = 20.00 of interest a month. A payment of
    // 20 therefore never lowers the balance, and the calculator refuses. The refusal goes to
    // standard output as a message, not to standard error.
    r = run({"whatif", "@h.dat", "--plan=1", "--debt=2", "--payment", "20", "--months", "12"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out,
              "{\n"
              "  \"debt\": 2,\n"
              "  \"name\": \"Debt 2\",\n"
              "  \"current\": {\"payment\": 60, \"months\": 41, \"total\": 2445.02},\n"
              "  \"alter_payment\": {\"payment\": 20, \"months\": null, \"total\": null},\n"
              "  \"alter_duration\": {\"months\": 12, \"payment\": null, \"total\": null},\n"
              "  \"messages\": [\n"
              "    {\"caption\": \"Error\", \"text\": \"The current payment as specified can "
              "never repay the loan.\"}\n"
              "  ]\n"
              "}\n");
    EXPECT_EQ(r.err, "");

    // Unlike --payment, a bad --months value is not rejected while parsing (that would give status
    // 2). It reaches the calculator, which answers with status 3 and its own message.
    r = run({"whatif", "@h.dat", "--plan", "1", "--debt", "1", "--months", "abc"});
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(
        r.out.find("\"alter_duration\": {\"months\": null, \"payment\": null, \"total\": null}"),
        std::string::npos);
    EXPECT_NE(r.out.find("Invalid months specified.  Please correct."), std::string::npos);

    // Debt numbers count from 1. A number past the plan's debts is a range error with status 1 and
    // no output.
    r = run({"whatif", "@h.dat", "--plan", "1", "--debt", "3"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "debtplan: debt 3 is out of range: the plan holds 2 debts (1 to 2)\n");
    EXPECT_EQ(r.out, "");
}

TEST_F(DebtplanTest, HelpPrintsTheUsage) {
    // Help goes to standard output with status 0.
    const Outcome r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("debtplan schedule FILE [--plan N] [--format json|csv]"),
              std::string::npos);
    EXPECT_NE(r.out.find("debtplan compare FILE --plan N [--format json|csv]"),
              std::string::npos);
}

TEST_F(DebtplanTest, DoubleDashEndsTheOptions) {
    writeFile(path("--odd.dat"), dataFileOf(1));
    // After "--", an argument beginning with dashes is taken as the data file. The path is passed
    // already absolute, so no "@" rewrite is needed.
    const Outcome r = run({"list", "--", path("--odd.dat")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0\tPlan 0\n");
}

// Two records in the oldest layout become records 0 and 1 of a new file, in the same order.
TEST_F(DebtplanTest, ConvertWritesTheOldPlansInTheirOrderAndNeverReplacesAFile) {
    writeFile(path("debts.dat"), old_data_testing::oldestRecord("Oldest one", {"Car"}) +
                                     old_data_testing::oldestRecord("Oldest two", {"Boat"}));
    Outcome r = run({"convert", "@debts.dat", "@new.dat"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0\tOldest one\n1\tOldest two\n");
    // Listing the converted file prints the same lines that convert printed.
    EXPECT_EQ(run({"list", "@new.dat"}).out, r.out);

    writeFile(path("DEBTS3.DAT"), old_data_testing::debts3Record("Three"));
    const std::string before = readFile(path("new.dat"));
    // Converting into a file that already exists fails with status 1 and leaves the file's bytes
    // exactly as they were.
    r = run({"convert", "@DEBTS3.DAT", "@new.dat"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("debtplan: cannot convert ", 0), 0u) << r.err;
    EXPECT_EQ(readFile(path("new.dat")), before);

    writeFile(path("plans.bin"), old_data_testing::debts3Record("Three"));
    // This failed conversion creates no output file at all. Leaving out the output name is a usage
    // error with status 2.
    r = run({"convert", "@plans.bin", "@other.dat"});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(fs::exists(path("other.dat")));
    EXPECT_EQ(run({"convert", "@DEBTS3.DAT"}).status, 2);
}

}  // namespace
