// Runs the built `debtplan` program as a user would.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../../plan/plan_test_helpers.h"
#include "pdf_tools.h"
#include "plan/plan_file_io.h"
#include "temp_home.h"

namespace {

using testing_support::readFile;
using testing_support::writeFile;

// Declared ahead of the tests because SchedulesEverySamplePlan calls it and its definition comes
// later in the same unnamed namespace.
std::vector<std::string> csvFields(const std::string& line);

// -1 remains only if run never fills the Result in.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

class DebtplanProgram : public ::testing::Test {
  protected:
    // Forks, and in the child redirects standard output and error to files in the temporary folder
    // before executing the program. The parent waits without a time limit and reads both files
    // back. The files are truncated on every run, so a Result holds only that run's output.
    Result run(const std::vector<std::string>& args) {
        const std::string outPath = (dir / "stdout").string();
        const std::string errPath = (dir / "stderr").string();
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, 1);
            ::dup2(err, 2);
            // execv needs non-const char pointers, so the arguments are copied into strings that
            // live until execv replaces the process.
            std::vector<char*> argv;
            std::string program = DEBTPLAN_EXE;
            argv.push_back(program.data());
            std::vector<std::string> copy = args;
            for (auto& a : copy)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        // waitpid blocks until the child ends. A program that hangs therefore hangs the test.
        int status = 0;
        ::waitpid(pid, &status, 0);
        Result r;
        // A process that exits gives its exit code. A signal gives 128 plus its number, for
        // example 137 for SIGKILL (9). A failed execv shows as 127 from the child's _exit.
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = readFile(outPath);
        r.err = readFile(errPath);
        return r;
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    // The number of plans in the sample data file, as `debtplan list` shows them; 0 when
    // the listing fails.
    int samplePlanCount() {
        // `debtplan list` prints one line per plan, so counting line ends counts plans.
        const Result list = run({"list", DEBT_SAMPLE_DATA_FILE});
        EXPECT_EQ(list.status, 0) << list.err;
        // Returning 0 on failure makes loops over the plans do nothing, after the failed
        // expectation above.
        return list.status != 0
                   ? 0
                   : static_cast<int>(std::count(list.out.begin(), list.out.end(), '\n'));
    }

    // Each sample plan's record number with its `debtplan schedule` JSON.
    struct SamplePlan {
        std::string number;
        QJsonObject schedule;
    };
    // Runs `debtplan schedule` in JSON for each plan number from 0. A failed run is reported, and
    // its unparsable output becomes an empty object, so later field lookups give defaults.
    std::vector<SamplePlan> sampleSchedules() {
        std::vector<SamplePlan> plans;
        for (int k = 0; k < samplePlanCount(); ++k) {
            const std::string number = std::to_string(k);
            const Result json =
                run({"schedule", DEBT_SAMPLE_DATA_FILE, "--plan", number, "--format", "json"});
            EXPECT_EQ(json.status, 0) << "plan " << k << ": " << json.err;
            plans.push_back(
                {number, QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object()});
        }
        return plans;
    }

    testing_support::TempDir dir;
};

TEST_F(DebtplanProgram, ListsExportsAndImports) {
    // The data file holds two plans named "Household 0" and "Household 1". list prints each as its
    // record number, a tab and its name.
    writeFile(path("Debts4.dat"), plan_testing::dataFileOf(2, "Household "));
    Result r = run({"list", path("Debts4.dat")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "0\tHousehold 0\n1\tHousehold 1\n");

    // The first plan is exported to its own file and imported back. import prints the new record
    // number, 2, and the plan appears again at the end of the list.
    r = run({"export", path("Debts4.dat"), "--plan", "0", path("h.dbt")});
    EXPECT_EQ(r.status, 0) << r.err;
    r = run({"import", path("Debts4.dat"), path("h.dbt")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2\tHousehold 0\n");
    r = run({"list", path("Debts4.dat")});
    EXPECT_EQ(r.out, "0\tHousehold 0\n1\tHousehold 1\n2\tHousehold 0\n");
}

// Every sample plan yields a schedule; the consolidation plan reports its new loan.
TEST_F(DebtplanProgram, SchedulesEverySamplePlan) {
    const Result list = run({"list", DEBT_SAMPLE_DATA_FILE});
    ASSERT_EQ(list.status, 0) << list.err;
    const auto plans = static_cast<int>(std::count(list.out.begin(), list.out.end(), '\n'));
    // At least three plans are required, so the loop cannot pass on an empty or near-empty sample
    // file.
    ASSERT_GE(plans, 3);
    bool sawConsolidation = false;
    for (int k = 0; k < plans; ++k) {
        SCOPED_TRACE("plan " + std::to_string(k));
        // Without --format, the output is checked for JSON keys. A consolidation plan reports its
        // new loan in place of schedule_months.
        const Result json = run({"schedule", DEBT_SAMPLE_DATA_FILE, "--plan", std::to_string(k)});
        ASSERT_EQ(json.status, 0) << json.out << json.err;
        EXPECT_EQ(json.out.find("\"error\""), std::string::npos) << json.out;
        if (json.out.find("\"consolidation\"") != std::string::npos) {
            sawConsolidation = true;
            EXPECT_NE(json.out.find("\"new_loan_payment\""), std::string::npos);
        } else {
            EXPECT_NE(json.out.find("\"schedule_months\""), std::string::npos);
        }
        const Result csv = run(
            {"schedule", DEBT_SAMPLE_DATA_FILE, "--plan", std::to_string(k), "--format", "csv"});
        EXPECT_EQ(csv.status, 0) << csv.err;
        // rfind with position 0 only matches at the start, so this is a starts-with test on the
        // header line.
        EXPECT_EQ(csv.out.rfind("month,", 0), 0u) << csv.out.substr(0, 80);
        // Below the titles: the month number, then amounts with exactly two decimals.
        const std::regex amount("-?[0-9]+\\.[0-9]{2}");
        std::istringstream lines(csv.out);
        std::string line;
        // The first getline skips the header, so the month counter starts with the first data row.
        std::getline(lines, line);
        int month = 0;
        while (std::getline(lines, line)) {
            const auto cells = csvFields(line);
            ASSERT_GE(cells.size(), 2u) << line;
            // Months must run 1, 2, 3 with no gaps. The remaining cells must all match the
            // two-decimal pattern, negative amounts included.
            EXPECT_EQ(cells[0], std::to_string(++month));
            for (std::size_t i = 1; i < cells.size(); ++i)
                EXPECT_TRUE(std::regex_match(cells[i], amount)) << cells[i] << " in " << line;
        }
        EXPECT_GT(month, 0);
    }
    EXPECT_TRUE(sawConsolidation);
}

// The third case shows that --help wins over a file that does not exist and over the schedule
// command.
TEST_F(DebtplanProgram, VersionAndHelpGoToStandardOutput) {
    const struct {
        std::vector<std::string> args;
        std::string firstLine;
    } cases[] = {
        {{"--version"}, "debt " DEBT_VERSION},
        {{"--help"}, "usage: debtplan list FILE"},
        {{"schedule", path("absent.dat"), "--help"}, "usage: debtplan list FILE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 0);
        // Only the first line is compared, and standard error must stay empty even when the file
        // is missing.
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.firstLine);
        EXPECT_EQ(r.err, "");
    }
}

// Every case must fail with status 1 or 2, print nothing on standard output, and write one line
// starting "debtplan: ".
TEST_F(DebtplanProgram, BadInputEndsWithOneLineAndAFailureStatus) {
    writeFile(path("empty.dat"), "");
    const std::vector<std::vector<std::string>> cases = {
        {"list", path("absent.dat")},
        {"list", path("empty.dat")},
        {"schedule", path("empty.dat"), "--plan", "3"},
        {"import", path("empty.dat"), path("absent.dbt")},
        {"frobnicate"},
        {"schedule", path("empty.dat"), "--colour"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + (args.size() > 1 ? args[1] : ""));
        const Result r = run(args);
        EXPECT_TRUE(r.status == 1 || r.status == 2) << r.status;
        EXPECT_EQ(r.out, "");
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.rfind("debtplan: ", 0), 0u) << r.err;
        // The only line end is the last character, so the message is exactly one line, and that
        // line is terminated.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

// The exit statuses: 2 only for a wrong command line, 1 for a file that cannot be used
// (an import of a damaged plan included), 3 for a plan that cannot be calculated or
// reported, with the reason on standard error.
TEST_F(DebtplanProgram, ExitStatusesTellTheCommandLineFromTheFileAndThePlan) {
    using plan_testing::bytesOf;
    using plan_testing::namedPlan;
    // Six records are built from one plan with two debts paying 100 each. In d.dat they become
    // plans 0 to 5 in this order: sound, NaN extra payment, tiny timed months, minus-infinite
    // consolidation rate, no report section, infinite first balance.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    plan::TClientRec sound = namedPlan("Sound", 2);
    sound.Debts[0].CurrentPayment = 100;
    sound.Debts[1].CurrentPayment = 100;
    plan::TClientRec nanExtra = sound;
    nanExtra.ExtraPayment = nan;
    plan::TClientRec timedTiny = sound;
    timedTiny.ReductionPlan = 3;
    // 5e-324 is the smallest positive double. It is not a whole number of months, which gives the
    // plan-2 refusal below.
    timedTiny.TimedMonths = 5e-324;
    plan::TClientRec rateMinusInf = sound;
    rateMinusInf.ReductionPlan = 2;
    rateMinusInf.ConMethod = 1;
    rateMinusInf.ConNewRate = -std::numeric_limits<double>::infinity();
    plan::TClientRec infiniteBalance = sound;
    infiniteBalance.Debts[0].Balance = std::numeric_limits<double>::infinity();
    plan::TClientRec noSection = sound;
    noSection.RptOverview = noSection.RptSummary = noSection.RptMonthPayOnly = 0;
    noSection.RptMonthPayBal = noSection.RptMoneySave = noSection.RptTimeSave = 0;
    noSection.RptPrincInt = 0;
    writeFile(path("d.dat"), bytesOf(sound) + bytesOf(nanExtra) + bytesOf(timedTiny) +
                                 bytesOf(rateMinusInf) + bytesOf(noSection) +
                                 bytesOf(infiniteBalance));
    writeFile(path("nan.dbt"), bytesOf(nanExtra));
    // One record's worth of bytes that change from position to position, used as a damaged plan
    // file.
    std::string noise(plan::kClientRecSize, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 2654435761u) >> 13);
    writeFile(path("noise.dbt"), noise);
    const std::string d = path("d.dat");

    const struct {
        std::vector<std::string> args;
        int status;
        const char* err;  // on standard error
    } cases[] = {
        {{"frobnicate"}, 2, "debtplan: unknown command"},
        {{"schedule", d, "--colour"}, 2, "debtplan: "},
        {{"report", d, "--plan", "0", "--pdf", path("x.pdf"), "--sections", "bogus"},
         2,
         "debtplan: "},
        {{"list", path("absent.dat")}, 1, "debtplan: cannot open"},
        {{"schedule", d, "--plan", "9"}, 1, "debtplan: plan 9 is out of range"},
        {{"import", d, path("nan.dbt")},
         1,
         "debtplan: Unable to add imported file. Import aborted.\nThe plan in the file holds "
         "values that cannot be used:\nExtra Payment: not a number\n"},
        {{"import", d, path("noise.dbt")}, 1, "debtplan: Unable to add imported file."},
        {{"schedule", d, "--plan", "1"},
         3,
         "debtplan: The plan cannot be calculated: the Extra Payment is not a number."},
        {{"schedule", d, "--plan", "1", "--format", "csv"},
         3,
         "debtplan: The plan cannot be calculated: the Extra Payment is not a number."},
        {{"schedule", d, "--plan", "2"},
         3,
         "debtplan: The plan cannot be calculated: \"Months To Pay\" is not a whole number"},
        {{"schedule", d, "--plan", "3"},
         3,
         "debtplan: The plan cannot be calculated: the consolidated loan's New Rate is "
         "infinite."},
        {{"compare", d, "--plan", "1"}, 3, "debtplan: "},
        {{"whatif", d, "--plan", "5", "--debt", "1"},
         3,
         "debtplan: The plan cannot be calculated: Debt 1 Balance is infinite."},
        {{"report", d, "--plan", "1", "--pdf", path("nan.pdf")},
         3,
         "debtplan: no report: The plan cannot be calculated"},
        {{"report", d, "--plan", "4", "--pdf", path("none.pdf")},
         3,
         "debtplan: the plan chooses no report section"},
        {{"schedule", d, "--plan", "0"}, 0, ""},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        const Result r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        // Qt may put a line of its own before the report's.
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // Standard error must be empty exactly when the status is 0.
        EXPECT_EQ(c.status == 0, r.err.empty()) << r.err;
        // A refused schedule still prints a JSON error object on standard output, beginning with
        // "invalid-plan-data".
        if (c.status == 3 && c.args[0] == "schedule")
            EXPECT_EQ(r.out.rfind(R"({"error": "invalid-plan-data", )", 0), 0u) << r.out;
    }
    // d.dat still holds exactly six records, so neither refused import appended anything.
    EXPECT_EQ(readFile(d).size(), 6 * plan::kClientRecSize) << "no import was added";
    EXPECT_FALSE(std::filesystem::exists(path("nan.pdf")));

    const Result help = run({"--help"});
    // The help text must explain the statuses and the JSON error name.
    EXPECT_NE(help.out.find("2 a wrong command line"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("invalid-plan-data"), std::string::npos) << help.out;
}

// Splits a CSV line (the schedule output has no quoted commas in these sample plans).
std::vector<std::string> csvFields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos)
            return fields;
        start = comma + 1;
    }
}

// An amount as the reports print it with cents, "Currency String Grids" on, US English.
std::string money(double value) {
    // The absolute value is rounded to whole cents first. For example, -1234.5 gives 123450 cents,
    // whole "1234", grouped to "1,234", and fraction "50", printed as "($1,234.50)".
    const long long cents = std::llround(std::fabs(value) * 100);
    std::string whole = std::to_string(cents / 100);
    // Commas go in every three digits from the right: "1234567" becomes "1234,567", then
    // "1,234,567".
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<std::size_t>(at), ",");
    // Adding 100 and dropping the first digit keeps a leading zero: 5 cents becomes "105" and then
    // "05".
    const std::string frac = std::to_string(100 + cents % 100).substr(1);
    return (value < 0 ? "($" : "$") + whole + "." + frac + (value < 0 ? ")" : "");
}

// Splits at blanks only, skips runs of blanks, and never yields an empty word. Tabs and form feeds
// stay inside words.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ')
            ++j;
        if (j > i)
            out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

struct CsvSchedule {
    std::vector<std::string> names;             // per position
    std::vector<std::vector<double>> payments;  // per position, per month
};

// The header line gives the position names. Each data row gives one month, appending one payment
// per position. A trailing line end adds no row, because the loop stops once start reaches the
// end.
CsvSchedule parseScheduleCsv(const std::string& csv) {
    CsvSchedule s;
    std::size_t start = 0;
    bool header = true;
    while (start < csv.size()) {
        const std::size_t end = csv.find('\n', start);
        const std::string line = csv.substr(start, end - start);
        start = end == std::string::npos ? csv.size() : end + 1;
        const auto fields = csvFields(line);
        if (header) {
            // Names sit at odd header columns 1, 3, 5 and so on, each followed by one more column.
            // The name is cut at " (debt " so it matches the text the reports print.
            for (std::size_t i = 1; i + 1 < fields.size(); i += 2)
                s.names.push_back(fields[i].substr(0, fields[i].find(" (debt ")));
            s.payments.resize(s.names.size());
            header = false;
            continue;
        }
        for (std::size_t p = 0; p < s.names.size(); ++p)
            s.payments[p].push_back(std::stod(fields[1 + 2 * p]));
    }
    return s;
}

// The monthly payment-only schedule of every sample plan shows exactly the figures of
// `debtplan schedule`: per debt, its six payments of each block, "***" for none.
TEST_F(DebtplanProgram, ReportPdfShowsTheScheduleFigures) {
    const int plans = samplePlanCount();
    ASSERT_GT(plans, 0);
    int checked = 0;
    for (int k = 0; k < plans; ++k) {
        SCOPED_TRACE("plan " + std::to_string(k));
        const std::string number = std::to_string(k);
        const Result csv =
            run({"schedule", DEBT_SAMPLE_DATA_FILE, "--plan", number, "--format", "csv"});
        // A consolidation plan's CSV starts with these columns and has no per-debt pairs, so it is
        // left to its own test.
        if (csv.out.rfind("month,payment,", 0) == 0)
            continue;  // the consolidation plan: its own report below
        const CsvSchedule schedule = parseScheduleCsv(csv.out);
        ASSERT_FALSE(schedule.names.empty());
        const std::string pdf = path("plan" + number + ".pdf");
        const Result r = run({"report", DEBT_SAMPLE_DATA_FILE, "--plan", number, "--pdf", pdf,
                              "--sections", "monthpayonly"});
        ASSERT_EQ(r.status, 0) << r.err;
        const int pages = testing_support::pdfPageCount(QString::fromStdString(pdf));
        // report prints the PDF path, a tab and the page count, which must equal the count read
        // from the file.
        EXPECT_EQ(r.out, pdf + "\t" + std::to_string(pages) + " pages\n");
        const std::string text =
            testing_support::pdfText(QString::fromStdString(pdf)).toStdString();
        ASSERT_FALSE(text.empty());
        // The month count is taken from the first position, and every position's expected row is
        // built over that many months.
        const std::size_t months = schedule.payments[0].size();
        for (std::size_t p = 0; p < schedule.names.size(); ++p) {
            SCOPED_TRACE(schedule.names[p]);
            std::vector<std::string> expected;
            // Months are rounded up to whole blocks of six. For 14 months, 18 cells are expected,
            // and the last four are "***".
            for (std::size_t m = 0; m < (months + 5) / 6 * 6; ++m) {
                const double pay = m < months ? schedule.payments[p][m] : 0.0;
                // Zero payments inside the schedule also print as "***", not "$0.00".
                expected.push_back(pay == 0 ? "***" : money(pay));
            }
            std::vector<std::string> shown;
            std::size_t start = 0;
            while (start < text.size()) {
                const std::size_t end = text.find('\n', start);
                std::string line = text.substr(start, end - start);
                start = end == std::string::npos ? text.size() : end + 1;
                const std::size_t at = line.find_first_not_of(' ');
                // Only lines whose first word is exactly the position's name, followed by a blank,
                // are that position's rows. A longer name that only starts the same way does not
                // match.
                if (at == std::string::npos ||
                    line.compare(at, schedule.names[p].size() + 1, schedule.names[p] + " ") != 0)
                    continue;
                const auto cells = words(line.substr(at + schedule.names[p].size()));
                // Each row must hold seven words after the name. The first is dropped, so only the
                // six months are collected in page order.
                ASSERT_EQ(cells.size(), 7u) << line;  // the loan amount and six months
                shown.insert(shown.end(), cells.begin() + 1, cells.end());
            }
            EXPECT_EQ(shown, expected);
        }
        ++checked;
    }
    EXPECT_GE(checked, 3);
}

// One calendar page per month that holds a payment: the schedule's months, and the month
// before when "Days Before" moves the first payments back.
TEST_F(DebtplanProgram, ReportCalendarHasOnePagePerMonth) {
    const Result csv = run({"schedule", DEBT_SAMPLE_DATA_FILE, "--plan", "0", "--format", "csv"});
    // One line per month plus the header line.
    const std::size_t months =
        static_cast<std::size_t>(std::count(csv.out.begin(), csv.out.end(), '\n')) - 1;
    const std::string pdf = path("calendar.pdf");
    const Result r = run(
        {"report", DEBT_SAMPLE_DATA_FILE, "--plan", "0", "--pdf", pdf, "--sections", "calendar"});
    ASSERT_EQ(r.status, 0) << r.err;
    const int pages = testing_support::pdfPageCount(QString::fromStdString(pdf));
    // The page count equals the number of months, or one more when payments move into the month
    // before.
    EXPECT_TRUE(pages == static_cast<int>(months) || pages == static_cast<int>(months) + 1)
        << pages << " pages for " << months << " months";
    const std::string first =
        testing_support::pdfText(QString::fromStdString(pdf), 1, 1).toStdString();
    EXPECT_NE(first.find("Payment dates shown are"), std::string::npos);
    EXPECT_NE(first.find("Sunday"), std::string::npos);
}

QJsonValue field(const QJsonObject& object, const char* key) {
    return object.value(QLatin1String(key));
}

// Rounds to the cent, half away from zero, as the reports do.
double cents(double value) {
    return std::round(value * 100) / 100;
}

// The lines of a text that begin (after blanks) with `name` followed by a blank, as words.
std::vector<std::vector<std::string>> linesStartingWith(const std::string& text,
                                                        const std::string& name) {
    // Works like the line search in ReportPdfShowsTheScheduleFigures, but returns the words that
    // follow the name on each matching line.
    std::vector<std::vector<std::string>> found;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        const std::size_t at = line.find_first_not_of(' ');
        if (at != std::string::npos && line.compare(at, name.size() + 1, name + " ") == 0)
            found.push_back(words(line.substr(at + name.size())));
    }
    return found;
}

// The words of the text with its blanks and line breaks collapsed, joined by one blank.
std::string collapsed(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\f') {
            blank = true;
            continue;
        }
        if (blank && !out.empty())
            out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// The summary and the graphs of every debt reduction and timed sample plan show the
// figures that follow from `debtplan schedule`: per debt the proposed months and interest
// against the current plan, and the totals.
TEST_F(DebtplanProgram, ReportSummaryAndGraphsShowTheComparisonOfTheSchedule) {
    int checked = 0;
    for (const auto& [number, doc] : sampleSchedules()) {
        SCOPED_TRACE("plan " + number);
        // Consolidation plans, reduction_plan 2, have their own report and test.
        if (field(doc, "reduction_plan").toInt() == 2)
            continue;
        const std::string pdf = path("compare" + number + ".pdf");
        const Result r = run({"report", DEBT_SAMPLE_DATA_FILE, "--plan", number, "--pdf", pdf,
                              "--sections", "summary,overview,moneysave,timesave,princint"});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string text =
            testing_support::pdfText(QString::fromStdString(pdf)).toStdString();
        const std::string flat = collapsed(text);

        const QJsonArray positions = field(doc, "positions").toArray();
        const QJsonArray current = field(doc, "current_plan").toArray();
        ASSERT_EQ(positions.size(), current.size());
        double saved = 0, c = 0, p = 0, principal = 0;
        int mc = 0, mp = 0;
        for (qsizetype i = 0; i < positions.size(); ++i) {
            const QJsonObject pos = positions[i].toObject();
            const QJsonObject cur = current[i].toObject();
            // The report rows are matched on the first 17 characters of each name.
            const std::string name = field(pos, "name").toString().toStdString().substr(0, 17);
            SCOPED_TRACE(name);
            const double balance = field(pos, "start_balance").toDouble();
            int months = 0;
            double paid = 0;
            // Months are counted up to the first payment that is not positive. A NaN also stops
            // the count, because !(x > 0) holds for it.
            for (const QJsonValue pay : field(pos, "pay").toArray()) {
                if (!(pay.toDouble() > 0))
                    break;
                ++months;
                paid += pay.toDouble();
            }
            // Interest is everything paid beyond the starting balance.
            const double interest = paid - balance;
            const double curInterest = field(cur, "interest").toDouble();
            const int curMonths = field(cur, "months").toInt();
            // Each debt's saving and interest are rounded to cents before they are added, so the
            // totals match sums of the rounded figures the report prints.
            const double posSaved = cents(curInterest - interest);
            saved += posSaved;
            c += cents(curInterest);
            p += cents(interest);
            principal += balance;
            mc = std::max(mc, curMonths);
            mp = std::max(mp, months);
            // The proposed row ends with the months, months saved, interest and saving.
            const std::vector<std::string> tail = {std::to_string(months),
                                                   std::to_string(curMonths - months),
                                                   money(interest), money(posSaved)};
            bool proposedRow = false;
            bool currentRow = false;
            for (const auto& line : linesStartingWith(text, name)) {
                // The proposed row is recognised by its last four words: months, months saved,
                // interest and saving.
                if (line.size() >= 4 && std::equal(tail.begin(), tail.end(), line.end() - 4))
                    proposedRow = true;
                // The current row is recognised by its last word, the current interest, together
                // with the current months anywhere in the row.
                if (!line.empty() && line.back() == money(curInterest) &&
                    std::find(line.begin(), line.end(), std::to_string(curMonths)) != line.end())
                    currentRow = true;
            }
            EXPECT_TRUE(proposedRow) << "proposed row ending " << tail[0] << " " << tail[1] << " "
                                     << tail[2] << " " << tail[3];
            EXPECT_TRUE(currentRow)
                << "current row with " << curMonths << " and " << money(curInterest);
        }
        const double total = field(doc, "current_total_interest").toDouble();
        EXPECT_NE(flat.find("Current Debt Analysis: Interest Paid: " + money(total)),
                  std::string::npos);
        // The proposed interest is the JSON's current total less the summed per-debt savings, not
        // a total the JSON gives.
        EXPECT_NE(flat.find("Proposed Debt Payoff Plan: Interest Paid: " + money(total - saved) +
                            " Interest Saved: " + money(saved)),
                  std::string::npos)
            << money(total - saved) << " / " << money(saved);
        // The graph lines use the sums of the rounded current and proposed interest, and the
        // longest month count on each side.
        EXPECT_NE(flat.find("Interest Paid with Current Plan: " + money(c)), std::string::npos);
        EXPECT_NE(flat.find("Interest Paid with Proposed Plan: " + money(p)), std::string::npos);
        EXPECT_NE(flat.find("*** Interest Savings: " + money(c - p) + " ***"), std::string::npos);
        EXPECT_NE(flat.find("Total Principal Paid: " + money(principal)), std::string::npos);
        EXPECT_NE(flat.find("Months To Pay with Current Plan: " + std::to_string(mc)),
                  std::string::npos);
        EXPECT_NE(flat.find("Months To Pay with Proposed Plan: " + std::to_string(mp)),
                  std::string::npos);
        EXPECT_NE(flat.find("Report: Debt & Budget Overview"), std::string::npos);
        EXPECT_NE(flat.find("Monthly Income: "), std::string::npos);
        ++checked;
    }
    EXPECT_GE(checked, 3);
}

// "2 YEARS and 3 MONTHS", as the consolidation pages write a number of months.
std::string yearsAndMonths(int months) {
    const int y = months / 12;
    const int m = months % 12;
    std::string text;
    if (y > 0)
        text = std::to_string(y) + (y == 1 ? " YEAR" : " YEARS");
    if (y > 0 && m > 0)
        text += " and ";
    if (m > 0)
        text += std::to_string(m) + (m == 1 ? " MONTH" : " MONTHS");
    return text;
}

// The consolidation sample's report shows every month of the new loan with the figures of
// `debtplan schedule`, the summary's rows and totals, and the graph's totals lines.
TEST_F(DebtplanProgram, ReportOfTheConsolidationPlanShowsItsLoanSummaryAndGraph) {
    int checked = 0;
    for (const auto& [number, doc] : sampleSchedules()) {
        SCOPED_TRACE("plan " + number);
        if (field(doc, "reduction_plan").toInt() != 2)
            continue;
        const QJsonObject con = field(doc, "consolidation").toObject();
        const std::string pdf = path("consolidation" + number + ".pdf");
        const Result r = run({"report", DEBT_SAMPLE_DATA_FILE, "--plan", number, "--pdf", pdf,
                              "--sections", "schedule,summary,graph"});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string text =
            testing_support::pdfText(QString::fromStdString(pdf)).toStdString();
        const std::string flat = collapsed(text);

        // Month rows: the number, the date, then payment, interest, principal and balance,
        // month by month or as running totals (the plan's "Cumulative Values").
        std::map<int, std::vector<std::string>> rows;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            const auto line = words(text.substr(start, end - start));
            start = end == std::string::npos ? text.size() : end + 1;
            const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
            // Only lines of exactly six words whose first word is all digits count as month rows.
            // The month number and the date are dropped, and a later line with the same number
            // replaces an earlier one.
            if (line.size() == 6 && std::all_of(line[0].begin(), line[0].end(), digit))
                rows[std::stoi(line[0])] = std::vector<std::string>(line.begin() + 2, line.end());
        }
        const QJsonArray loan = field(con, "loan").toArray();
        const int months = field(con, "new_loan_months").toInt();
        ASSERT_EQ(loan.size(), months);
        // Exactly one row per month of the loan must be found.
        ASSERT_EQ(static_cast<int>(rows.size()), months);
        // Principal is derived as payment less interest, from either the monthly or the
        // running-total fields, with the balance as given.
        const auto figures = [&](int m, bool cumulative) {
            const QJsonObject month = loan[m - 1].toObject();
            const double pay = field(month, cumulative ? "cum_paid" : "pay").toDouble();
            const double interest =
                field(month, cumulative ? "cum_interest" : "interest").toDouble();
            return std::vector<std::string>{money(pay), money(interest), money(pay - interest),
                                            money(field(month, "bal").toDouble())};
        };
        // The form is detected from month 2. A one-month loan looks the same both ways and is
        // treated as month by month.
        const bool cumulative = months > 1 && rows[2] == figures(2, true);
        for (int m = 1; m <= months; ++m)
            EXPECT_EQ(rows[m], figures(m, cumulative)) << "month " << m;
        // "Year End Total" must appear exactly when the rows are month by month.
        EXPECT_EQ(flat.find("Year End Total") != std::string::npos, !cumulative);

        // Summary: each debt's current figures, the totals and the new loan.
        for (const QJsonValue debt : field(con, "debts").toArray()) {
            const QJsonObject d = debt.toObject();
            // Each debt's current paid, interest and months must appear together in the summary.
            const std::string tail = money(field(d, "cur_paid").toDouble()) + " " +
                                     money(field(d, "cur_interest").toDouble()) + " " +
                                     std::to_string(field(d, "cur_months").toInt());
            EXPECT_NE(flat.find(tail), std::string::npos) << tail;
        }
        const auto amount = [&](const char* key) { return money(field(con, key).toDouble()); };
        const auto count = [&](const char* key) { return std::to_string(field(con, key).toInt()); };
        const std::string totals = "Totals " + amount("total_balance") + " " +
                                   amount("total_cur_pay") + " " + amount("cur_total_paid") + " " +
                                   amount("cur_total_interest") + " " + count("cur_max_months");
        EXPECT_NE(flat.find(totals), std::string::npos) << totals;
        const std::string newLoan = amount("new_total_paid") + " " + amount("new_total_interest") +
                                    " " + count("new_loan_months");
        EXPECT_NE(flat.find("Consolidation " + amount("new_loan_balance") + " " +
                            amount("new_loan_payment")),
                  std::string::npos);
        EXPECT_NE(flat.find(newLoan), std::string::npos) << newLoan;
        // The fee is the new loan balance above the debts' total. With a new balance of 10,500
        // against 10,000 and interest savings of 1,200, the page shows "Total savings of
        // $700.00.".
        const double fee =
            field(con, "new_loan_balance").toDouble() - field(con, "total_balance").toDouble();
        const double savings = field(con, "interest_savings").toDouble();
        EXPECT_NE(flat.find("Total savings of " + money(savings - fee) + "."), std::string::npos);
        const int saved = field(con, "months_saved").toInt();
        // The early-payoff sentence is only checked when months were saved.
        if (saved > 0) {
            EXPECT_NE(flat.find("All debts paid off " + yearsAndMonths(saved) + " early."),
                      std::string::npos);
        }
        // Graph.
        EXPECT_NE(flat.find("Interest savings: " + money(savings)), std::string::npos);
        EXPECT_NE(flat.find("Total savings: " + money(savings - fee)), std::string::npos);
        EXPECT_NE(flat.find("Months to pay off debts with loan consolidation: " +
                            count("new_loan_months")),
                  std::string::npos);
        EXPECT_NE(flat.find("Report: Graph"), std::string::npos);
        ++checked;
    }
    // The sample file must hold exactly one consolidation plan.
    EXPECT_EQ(checked, 1);
}

TEST_F(DebtplanProgram, ReportRefusesUnknownSectionsAndWritesNothing) {
    const std::string pdf = path("no.pdf");
    // "graph" and "schedule" name sections of consolidation plans only.
    for (const char* sections : {"graph", "monthpaybal,schedule", "summary,nosuch", ""}) {
        const Result r = run(
            {"report", DEBT_SAMPLE_DATA_FILE, "--plan", "0", "--pdf", pdf, "--sections", sections});
        // Every refusal is a command-line error, status 2, and no PDF may be left behind.
        EXPECT_EQ(r.status, 2) << sections;
        EXPECT_EQ(r.err.rfind("debtplan: ", 0), 0u) << r.err;
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
    // A plan that chooses no section, and no --sections: nothing to print.
    plan::TClientRec none = plan_testing::namedPlan("Nothing chosen", 2);
    none.RptOverview = none.RptSummary = none.RptMonthPayOnly = none.RptMonthPayBal = 0;
    none.RptMoneySave = none.RptTimeSave = none.RptPrincInt = 0;
    writeFile(path("none.dat"), plan_testing::bytesOf(none));
    const Result r = run({"report", path("none.dat"), "--plan", "0", "--pdf", pdf});
    EXPECT_EQ(r.status, 3) << r.err;  // not a command-line mistake: the plan has nothing to print
    EXPECT_NE(r.err.find("no report section"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace

namespace {

// A figure of the what-if output: `key` of the object `section`; nothing for null.
std::optional<double> figure(const std::string& json, const char* section, const char* key) {
    // A missing section or key reads as undefined. It fails the expectation and is then returned
    // as nullopt, like null.
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    const QJsonValue value =
        root.value(QLatin1String(section)).toObject().value(QLatin1String(key));
    EXPECT_TRUE(value.isDouble() || value.isNull()) << section << "." << key << " in " << json;
    return value.isDouble() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

// The what-if calculator without windows: the figures "Debt Manipulation" shows, its
// messages in order, and status 3 after a refusal.
TEST_F(DebtplanProgram, WhatIfPrintsTheCalculatorsFigures) {
    plan::TClientRec rec = plan_testing::namedPlan("What if", 3);
    const struct {
        const char* name;
        double balance, rate, payment;
    } debts[] = {{"Card", 1000, 12, 100}, {"Family", 1000, 0, 75}, {"Slow", 1000, 2.4, 2.16}};
    for (int k = 0; k < 3; ++k) {
        plan::TDebtRec& d = rec.Debts[k];
        d.Name.setText(debts[k].name);
        d.Balance = debts[k].balance;
        d.Rate = debts[k].rate;
        d.RateKind = 1;
        d.CurrentPayment = debts[k].payment;
    }
    writeFile(path("w.dat"), plan_testing::bytesOf(rec));
    using Column = std::array<std::optional<double>, 3>;  // payment, months, total
    const std::optional<double> none;
    const struct {
        std::vector<std::string> args;
        int status;
        Column current, alterPayment, alterDuration;
        std::string messages;
    } cases[] = {
        {{"--debt", "1", "--months", "12"},
         0,
         {100, 11, 1058.98},
         {100, 11, 1058.98},
         {88.85, 12, 1066.19},
         "[]"},
        {{"--debt", "2", "--months", "7"},
         0,
         {75, 14, 1000},
         {75, 14, 1000},
         {142.86, 7, 1000},
         "[]"},
        {{"--debt", "1", "--payment", "200", "--months", "24"},
         0,
         {100, 11, 1058.98},
         {200, 6, 1031.12},
         {47.08, 24, 1129.76},
         "[]"},
        // The current payment needs 1303 months: the months edit holds a number it refuses.
        {{"--debt", "3"},
         3,
         {2.16, 1303, 2814.24},
         {2.16, none, none},
         {none, none, none},
         "[\n"
         "    {\"caption\": \"Error\", \"text\": \"The payment as specified will not repay the "
         "loan within a 100 year period.\"},\n"
         "    {\"caption\": \"Warning\", \"text\": \"The payment as specified will not repay "
         "the loan within a 30 year period.\"},\n"
         "    {\"caption\": \"Error\", \"text\": \"Invalid months specified.  Please "
         "correct.\"}\n"
         "  ]"},
        {{"--debt", "1", "--payment", "10"},
         3,
         {100, 11, 1058.98},
         {10, none, none},
         {none, 11, none},
         "[\n"
         "    {\"caption\": \"Error\", \"text\": \"The current payment as specified can never "
         "repay the loan.\"}\n"
         "  ]"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"whatif", path("w.dat"), "--plan", "0"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string line;
        for (const auto& a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        const Result r = run(args);
        EXPECT_EQ(r.status, c.status) << r.err;
        // A refusal is reported in messages on standard output, so standard error stays empty even
        // with status 3.
        EXPECT_EQ(r.err, "");
        const struct {
            const char* section;
            const Column& expected;
        } columns[] = {{"current", c.current},
                       {"alter_payment", c.alterPayment},
                       {"alter_duration", c.alterDuration}};
        for (const auto& column : columns) {
            const char* keys[] = {"payment", "months", "total"};
            for (int k = 0; k < 3; ++k) {
                SCOPED_TRACE(std::string(column.section) + "." + keys[k]);
                const std::optional<double> got = figure(r.out, column.section, keys[k]);
                // A null figure must be expected as none, and a number must be expected as a
                // number.
                ASSERT_EQ(got.has_value(), column.expected[k].has_value()) << r.out;
                if (got)
                    EXPECT_NEAR(*got, *column.expected[k], 1e-6);
            }
        }
        // The messages array must be the last member of the object, closing the output.
        EXPECT_NE(r.out.find("\"messages\": " + c.messages + "\n}\n"), std::string::npos) << r.out;
    }
}

// The value after "key": in one line of the comparison's JSON (up to the next comma or
// brace); empty when the key is not there.
std::string jsonField(const std::string& line, const std::string& key) {
    // Looks for the quoted key followed by a colon and a blank. Returns an empty string when the
    // key is absent.
    const std::size_t at = line.find("\"" + key + "\": ");
    if (at == std::string::npos)
        return {};
    // The value starts past the two quotes, the key, the colon and the blank, so 4 characters
    // beyond the key's length.
    const std::size_t start = at + key.size() + 4;
    // The value ends at the next comma or closing brace. A string value keeps its quotes, and a
    // string that holds a comma would be cut there.
    const std::size_t end = line.find_first_of(",}", start);
    return line.substr(start, end - start);
}

// For every sample plan of "Debt Reduction Schedule", the row of the plan's own priority
// method shows what its schedule shows: as many months, the calendar month of the last one,
// and as interest the payments less the balances. Other plans cannot be compared.
TEST_F(DebtplanProgram, CompareAgreesWithTheScheduleOfThePlansOwnMethod) {
    const Result list = run({"list", DEBT_SAMPLE_DATA_FILE});
    const auto plans = static_cast<int>(std::count(list.out.begin(), list.out.end(), '\n'));
    // The records are read directly from the sample file, to get each plan's method, start and
    // balances.
    const plan::FileHandle file = plan::openForReading(DEBT_SAMPLE_DATA_FILE);
    int compared = 0;
    for (int k = 0; k < plans; ++k) {
        SCOPED_TRACE("plan " + std::to_string(k));
        plan::TClientRec rec;
        ASSERT_TRUE(plan::readRecord(file, k, rec));
        const std::string number = std::to_string(k);
        const Result json = run({"compare", DEBT_SAMPLE_DATA_FILE, "--plan", number});
        // Only plans with ReductionPlan 1 can be compared. The others must end with status 3 and
        // an invalid-plan error object.
        if (rec.ReductionPlan != 1) {
            EXPECT_EQ(json.status, 3);
            EXPECT_EQ(json.out.rfind("{\"error\": \"invalid-plan\"", 0), 0u) << json.out;
            continue;
        }
        ASSERT_EQ(json.status, 0) << json.err;
        std::vector<std::string> rows;
        std::size_t start = 0;
        while (start < json.out.size()) {
            const std::size_t end = json.out.find('\n', start);
            const std::string line = json.out.substr(start, end - start);
            start = end == std::string::npos ? json.out.size() : end + 1;
            if (line.find("{\"method\": ") != std::string::npos)
                rows.push_back(line);
        }
        // Each line holding {"method": is one row, and there must be 12. Row 0 is the current
        // plan, so a row's index equals its method number.
        ASSERT_EQ(rows.size(), 12u) << json.out;
        EXPECT_EQ(jsonField(rows[0], "name"), "\"Current Plan\"");
        const std::string& own = rows[rec.PriorityMethod];
        EXPECT_EQ(jsonField(own, "method"), std::to_string(rec.PriorityMethod));
        // The plan's own method must have been calculated without error.
        ASSERT_EQ(jsonField(own, "error"), "") << own;

        const Result csv =
            run({"schedule", DEBT_SAMPLE_DATA_FILE, "--plan", number, "--format", "csv"});
        const CsvSchedule schedule = parseScheduleCsv(csv.out);
        // All positions are assumed to run the same number of months as the first.
        const int months = static_cast<int>(schedule.payments[0].size());
        EXPECT_EQ(jsonField(own, "months"), std::to_string(months));
        // t counts months from January of StartYear to the last payment. StartMonth 11 with 3
        // months gives t = 12, so the debt-free month is January of StartYear + 1.
        const int t = rec.StartMonth - 1 + months - 1;
        char debtFree[32];
        std::snprintf(debtFree, sizeof debtFree, "\"%04d-%02d\"", rec.StartYear + t / 12,
                      t % 12 + 1);
        EXPECT_EQ(jsonField(own, "debt_free"), debtFree);
        double paid = 0;
        for (const auto& payments : schedule.payments) {
            for (const double pay : payments)
                paid += pay;
        }
        double balances = 0;
        for (int d = 0; d < rec.DebtCount; ++d)
            balances += rec.Debts[static_cast<std::size_t>(d)].Balance;
        // Rounded per debt to the cent: within half a cent per debt of the plain sum.
        EXPECT_NEAR(std::stod(jsonField(own, "total_interest")), paid - balances,
                    0.005 * rec.DebtCount + 1e-6);
        const double current = std::stod(jsonField(rows[0], "total_interest"));
        // The saving must equal the current plan's total interest less the own method's, within
        // the same per-debt rounding.
        EXPECT_NEAR(std::stod(jsonField(own, "interest_saved")),
                    current - std::stod(jsonField(own, "total_interest")), 0.005 * rec.DebtCount);
        ++compared;
    }
    // At least two sample plans must have been compared, so the test cannot pass by skipping every
    // plan.
    EXPECT_GE(compared, 2);
}

}  // namespace
