/*
 * Runs a parsed `debtplan` command line through one of the command functions and returns its exit
 * status. runDebtplan parses the arguments, dispatches on the command kind, and turns any
 * std::exception into a failure line. The plan commands share one path. checkRecord confirms that
 * the data file opens and holds the requested record, and then loadPlan or the plan store reads
 * it. The schedule, compare, report and what-if commands pass the loaded record and
 * plan::loadedDebtCount to their own runners. Most failures go through failWith, which adds the
 * "debtplan: " prefix, folds "\r\n" into "\n" and returns 1.
 */
#include "debtplan_run.h"

#include <exception>
#include <string>
#include <utility>

#include "app/common/customization_writer.h"
#include "compare_command.h"
#include "debtplan_args.h"
#include "plan/old_data_files.h"
#include "plan/plan_file_io.h"
#include "plan/plan_file_store.h"
#include "plan/plan_transfer.h"
#include "plan/record_repair.h"
#include "report_command.h"
#include "schedule_command.h"
#include "whatif_command.h"

namespace debtplan {
namespace {

// A text of the program's boxes with its line breaks as the terminal writes them.
std::string terminalText(std::string text) {
    // The search resumes at `at`, where the single "\n" now stands, so consecutive breaks are each
    // found: "a\r\n\r\nb" becomes "a\n\nb".
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.replace(at, 2, "\n");
    return text;
}

// A warning of the Open dialog and its one-line reason on one line, the reason after ": ";
// a warning that lists several lines keeps them as lines.
std::string warningLine(std::string text) {
    const std::size_t at = text.find("\r\n");
    // Only a text with exactly one "\r\n" is joined. "Cannot open\r\nin use" becomes "Cannot open:
    // in use", while a text with two breaks has both turned into "\n".
    if (at == std::string::npos || text.find("\r\n", at + 2) != std::string::npos)
        return terminalText(std::move(text));
    return text.replace(at, 2, ": ");
}

int failWith(std::ostream& err, const std::string& message) {
    // The result is kExitFailed, so callers can write `return failWith(...)`.
    err << "debtplan: " << terminalText(message) << '\n';
    return kExitFailed;
}

// The text of a message the program would show in a box.
std::string messageText(const platform::BoxMessage& message) {
    return terminalText(message.text);
}

// A plan name on one line: control characters (a tab or line break would split the
// line) are shown as "?".
std::string oneLine(std::string text) {
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes of 0x80 and above are left alone, so multibyte UTF-8 names pass unchanged. A tab
        // in a name would otherwise break the tab-separated columns of the list.
        if (u < 0x20 || u == 0x7f)
            c = '?';
    }
    return text;
}

// Opens the data file and checks that record `k` exists; the reason when not.
std::string checkRecord(const std::string& path, const plan::FileHandle& file, int k) {
    if (!file.isOpen())
        return "cannot open " + path + ": " + file.errorText();
    const int count = plan::recordCountOf(file);
    // A file that opens but holds no whole record fails here for every `k`, including 0.
    if (count == 0)
        return path + " holds no complete plan record";
    if (k >= count) {
        // With count 3 and k 5, the reason reads "plan 5 is out of range: <path> holds 3 plans (0
        // to 2)".
        const std::string holds =
            count == 1 ? "1 plan (number 0)"
                       : std::to_string(count) + " plans (0 to " + std::to_string(count - 1) + ")";
        return "plan " + std::to_string(k) + " is out of range: " + path + " holds " + holds;
    }
    return {};
}

int listPlans(const Command& c, std::ostream& out, std::ostream& err) {
    {
        // The block ends the handle's lifetime before the store reads the file itself. Checking
        // record 0 makes an empty file a failure rather than an empty list.
        const plan::FileHandle file = plan::openForReading(c.dataFile);
        const std::string problem = checkRecord(c.dataFile, file, 0);
        if (!problem.empty())
            return failWith(err, problem);
    }
    const auto plans = plan::PlanFileStore(c.dataFile).LoadInClients();
    // Entries loaded before a failure are still printed, each as the record number, a tab and the
    // name. The failure then gives exit status 1.
    for (const auto& entry : plans.value) {
        out << entry.recordNumber << '\t' << oneLine(entry.planName) << '\n';
    }
    return plans.ok() ? 0 : failWith(err, messageText(*plans.failure));
}

int exportPlan(const Command& c, std::ostream& err) {
    plan::TClientRec rec;
    if (!c.plan)
        return failWith(err, plan::readPlanForExport(c.dataFile, -1, rec));
    {
        const plan::FileHandle file = plan::openForReading(c.dataFile);
        if (!file.isOpen())
            return failWith(err, plan::readPlanForExport(c.dataFile, *c.plan, rec));
        const std::string problem = checkRecord(c.dataFile, file, *c.plan);
        if (!problem.empty())
            return failWith(err, problem);
    }
    std::string warning = plan::readPlanForExport(c.dataFile, *c.plan, rec);
    if (warning.empty())
        warning = plan::writeExportFile(c.transferFile, rec);
    return warning.empty() ? 0 : failWith(err, warningLine(warning));
}

int importPlan(const Command& c, std::ostream& out, std::ostream& err) {
    plan::TClientRec rec;
    std::string warning = plan::readImportFile(c.transferFile, rec);
    // The number stays -1 unless appendImportedPlan sets it.
    int number = -1;
    std::string keptIn;
    if (warning.empty())
        warning = plan::appendImportedPlan(c.dataFile, rec, number, &keptIn);
    if (!warning.empty())
        return failWith(err, warningLine(warning));
    if (!keptIn.empty()) {
        // Trailing bytes that were set aside only produce a note; the import still succeeds with
        // status 0.
        err << "debtplan: " << c.dataFile
            << " ended in bytes that make no whole plan; they were kept in " << keptIn << '\n';
    }
    out << number << '\t' << oneLine(rec.PlanName.text()) << '\n';
    return 0;
}

// Reads plan `k` as the program loads a plan: an old record is repaired, and NumDebts
// is taken from DebtCount. The reason when it cannot be read.
std::string loadPlan(const Command& c, int k, plan::TClientRec& rec) {
    const plan::FileHandle file = plan::openForReading(c.dataFile);
    const std::string problem = checkRecord(c.dataFile, file, k);
    if (!problem.empty())
        return problem;
    if (!plan::readRecord(file, k, rec))
        return "cannot read plan " + std::to_string(k) + " of " + c.dataFile;
    // Only records that needsOldRecordRepair flags are repaired; others are used as read.
    if (plan::needsOldRecordRepair(rec))
        plan::repairOldRecord(rec);
    return {};
}

int schedule(const Command& c, std::ostream& out, std::ostream& err) {
    plan::TClientRec rec;
    // Without a plan number, plan 0 is used; the same holds for compare, report and what-if.
    const std::string problem = loadPlan(c, c.plan.value_or(0), rec);
    if (!problem.empty())
        return failWith(err, problem);
    return runScheduleCommand(rec, plan::loadedDebtCount(rec), c.format, out, err);
}

int compare(const Command& c, std::ostream& out, std::ostream& err) {
    plan::TClientRec rec;
    const std::string problem = loadPlan(c, c.plan.value_or(0), rec);
    if (!problem.empty())
        return failWith(err, problem);
    return runCompareCommand(rec, plan::loadedDebtCount(rec), c.format, out, err);
}

int report(const Command& c, std::ostream& out, std::ostream& err) {
    plan::TClientRec rec;
    const std::string problem = loadPlan(c, c.plan.value_or(0), rec);
    if (!problem.empty())
        return failWith(err, problem);
    ReportRequest request;
    request.pdfFile = c.pdfFile;
    request.sections = c.sections;
    return runReportCommand(rec, plan::loadedDebtCount(rec), request, out, err);
}

int whatIf(const Command& c, std::ostream& out, std::ostream& err) {
    plan::TClientRec rec;
    const std::string problem = loadPlan(c, c.plan.value_or(0), rec);
    if (!problem.empty())
        return failWith(err, problem);
    WhatIfRequest request;
    // Without a debt number, debt 1 (1-based) is used.
    request.debt = c.debt.value_or(1);
    request.payment = c.payment;
    request.months = c.months;
    return runWhatIfCommand(rec, plan::loadedDebtCount(rec), request, out, err);
}

// Converts the data file of an earlier release (the format follows its name) and lists
// the plans of the new file.
int convertOld(const Command& c, std::ostream& out, std::ostream& err) {
    const std::optional<plan::OldFormat> format = plan::oldFormatOfName(c.dataFile);
    if (!format)
        return failWith(err, "cannot tell the format of " + c.dataFile +
                                 ": an old data file is named DEBTS.DAT or DEBTS3.DAT");
    const plan::ConversionResult result = plan::convertOldFile(*format, c.dataFile, c.transferFile);
    if (!result.ok)
        return failWith(err, "cannot convert " + c.dataFile + ": " + result.error);
    // A conversion that succeeds but yields no record still fails, so a listing of an empty file
    // is never attempted.
    if (result.records == 0)
        return failWith(err, c.dataFile + " holds no complete plan record; nothing was written");
    // The listing runs on a copy of the command whose data file is the newly written transfer
    // file.
    Command list = c;
    list.dataFile = c.transferFile;
    return listPlans(list, out, err);
}

// Writes a distributor's customization into the machine hive file.
int customize(const Command& c, std::ostream& err) {
    if (const std::string wrong = app::CheckCustomization(c.assignments); !wrong.empty()) {
        err << "debtplan: " << wrong << '\n';
        // An invalid assignment is a command-line problem, so it returns the usage status 2 rather
        // than 1.
        return kExitUsage;
    }
    // The registry works on the file named as the data file.
    platform::Registry registry(std::string(), c.dataFile);
    const std::string problem = app::WriteCustomization(registry, c.assignments);
    return problem.empty() ? 0 : failWith(err, problem);
}

}  // namespace

int runDebtplan(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParsedArgs parsed = parseArgs(args);
    if (!parsed.command) {
        err << "debtplan: " << parsed.error << '\n';
        return kExitUsage;
    }
    const Command& c = *parsed.command;
    try {
        switch (c.kind) {
            case CommandKind::Help:
                out << usageText();
                return 0;
            case CommandKind::Version:
                out << versionText();
                return 0;
            case CommandKind::List:
                return listPlans(c, out, err);
            case CommandKind::Export:
                return exportPlan(c, err);
            case CommandKind::Import:
                return importPlan(c, out, err);
            case CommandKind::Schedule:
                return schedule(c, out, err);
            case CommandKind::Compare:
                return compare(c, out, err);
            case CommandKind::Report:
                return report(c, out, err);
            case CommandKind::WhatIf:
                return whatIf(c, out, err);
            case CommandKind::Convert:
                return convertOld(c, out, err);
            case CommandKind::Customize:
                return customize(c, err);
        }
    } catch (const std::exception& e) {
        // Any std::exception thrown by a command becomes one failure line with status 1.
        return failWith(err, e.what());
    }
    // Reached only for a kind value outside the listed cases.
    return kExitFailed;
}

}  // namespace debtplan
