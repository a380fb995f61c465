/*
 * Turns the `debtplan` arguments into a Command, or into a one-line error with no command. A
 * request for help or the version is checked first. A table keyed by command name then gives each
 * command's shape: how many file arguments it takes and which options it accepts or requires. One
 * pass sorts the remaining arguments into options and file arguments and parses each option value
 * as it is met. Checks on counts and required options follow that pass, so they see the whole
 * line, in any order.
 */
#include "debtplan_args.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <map>

#ifndef DEBT_VERSION
// Used when the build defines no version, so `versionText()` always has something to print.
#define DEBT_VERSION "0.0.0"
#endif

namespace debtplan {
namespace {

// Filled by positional aggregate initialisation in `shapes()`, so the order of these fields is the
// order of the values there. The flags default to false and can be left off the end.
struct CommandShape {
    CommandKind kind;
    std::size_t files;  // positional arguments after the command
    bool takesPlan;
    bool takesFormat;
    // The flags only decide which options the command accepts. The required ones are enforced
    // after the argument loop.
    bool isReport = false;     // takes --pdf (required) and --sections
    bool isWhatIf = false;     // takes --debt (required), --payment and --months
    // In the table, only compare, report and whatif set this. schedule and export accept --plan
    // but still pass without it here.
    bool needsPlan = false;    // --plan is required
    bool isCustomize = false;  // takes --set NAME=VALUE, once or more (required)
};

const std::map<std::string, CommandShape>& shapes() {
    // Built once, on the first call, and shared by every later parse. A name missing from this map
    // is an unknown command.
    static const std::map<std::string, CommandShape> m = {
        {"list", {CommandKind::List, 1, false, false}},
        {"export", {CommandKind::Export, 2, true, false}},
        {"import", {CommandKind::Import, 2, false, false}},
        {"schedule", {CommandKind::Schedule, 1, true, true}},
        {"compare", {CommandKind::Compare, 1, true, true, false, false, true}},
        {"report", {CommandKind::Report, 1, true, false, true, false, true}},
        {"whatif", {CommandKind::WhatIf, 1, true, false, false, true, true}},
        {"convert", {CommandKind::Convert, 2, false, false}},
        {"customize", {CommandKind::Customize, 1, false, false, false, false, false, true}},
    };
    return m;
}

// The error path: `command` stays empty, so callers test it rather than the message.
ParsedArgs fail(std::string message) {
    return {std::nullopt, std::move(message)};
}

// A record number: decimal digits only.
std::optional<int> parsePlanNumber(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    // Only digits are allowed, so signs, spaces and "0x" are refused. Leading zeros are kept, so
    // "007" gives 7.
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large is saturated rather than refused. "99999999999999999999" overflows long
    // long and "3000000000" exceeds INT_MAX; both give INT_MAX, which no record number can match.
    if (ec == std::errc::result_out_of_range || value > INT_MAX)
        return INT_MAX;
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return static_cast<int>(value);
}

// A debt number: 1 to the 50 slots of a plan.
std::optional<int> parseDebtNumber(const std::string& text) {
    const std::optional<int> number = parsePlanNumber(text);
    // "0", "51" and a saturated INT_MAX all fall outside 1..50 and are refused.
    if (!number || *number < 1 || *number > 50)
        return std::nullopt;
    return number;
}

// An amount written with "." as the decimal separator, as scripts write numbers.
std::optional<double> parseAmount(const std::string& text) {
    double value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // `from_chars` accepts a leading minus but not a plus, so a single '+' is skipped here. A '+'
    // alone leaves an empty range and is refused.
    if (first != last && *first == '+')
        ++first;
    // `fixed` allows no exponent, so with "1e3" parsing stops at "e", `end != last`, and the value
    // is refused.
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    // `isfinite` refuses infinities and NaN that `from_chars` may parse.
    if (first == last || ec != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

const char* usageText() {
    return "usage: debtplan list FILE\n"
           "       debtplan export FILE --plan N OUT.dbt\n"
           "       debtplan import FILE IN.dbt\n"
           "       debtplan schedule FILE [--plan N] [--format json|csv]\n"
           "       debtplan compare FILE --plan N [--format json|csv]\n"
           "       debtplan report FILE --plan N --pdf OUT.pdf [--sections LIST]\n"
           "       debtplan whatif FILE --plan N --debt D [--payment P] [--months M]\n"
           "       debtplan convert OLDFILE OUT.dat\n"
           "       debtplan customize HIVE --set NAME=VALUE [--set NAME=VALUE ...]\n"
           "       debtplan --help | --version\n"
           "FILE is a plan data file (Debts4.dat); N is a record number from 0.\n"
           "D is a debt number from 1; P and M default to the debt's current payment and\n"
           "the months it needs.\n"
           "LIST names report sections, comma-separated: overview, monthpayonly, monthpaybal,\n"
           "dailypayonly, dailypaybal, calendar, summary, moneysave, timesave, princint\n"
           "(schedule, summary, graph for consolidation plans); without it the sections\n"
           "checked in the plan's report options.\n"
           "convert turns the DEBTS.DAT or DEBTS3.DAT of an earlier release into a new data file;\n"
           "it never replaces an existing OUT.dat.\n"
           "customize stores a distributor's customization in the machine hive file HIVE\n"
           "(machine.reg; created when missing): texts PN, HP, KB, SP, ACW, APW, ASE, ABC, CRP\n"
           "are stored enciphered; CN, HBR, HSS, SSC, SPN, SPV, SPI, SIP are numbers\n"
           "(CN=1 turns the customization on).\n"
           "import refuses a plan whose values cannot be used (NaN amounts, choices outside\n"
           "their lists, ...) and names them.\n"
           "When schedule cannot calculate the plan it prints\n"
           "{\"error\": KIND, \"message\": TEXT} on standard output (also with --format csv)\n"
           "and the message on standard error;\n"
           "KIND is one of no-debts, invalid-plan, invalid-plan-data (an amount or rate that\n"
           "is no finite number: a damaged plan), priority-check, consolidation-check,\n"
           "schedule-too-long, timed-months-zero, loan-term-zero, loan-never-repays,\n"
           "loan-too-long, never-repays.\n"
           "Exit status: 0 done; 1 a file problem (a file that cannot be read or written, a\n"
           "plan number out of range, a refused import); 2 a wrong command line; 3 a plan\n"
           "that cannot be calculated, compared or reported (also one that chooses no report\n"
           "section), or a refused what-if.\n";
}

std::string versionText() {
    return std::string("debt ") + DEBT_VERSION + "\n";
}

ParsedArgs parseArgs(const std::vector<std::string>& args) {
    if (args.empty())
        return fail("no command given (try debtplan --help)");
    const std::string& name = args[0];
    // The bare word "help" counts only as the first argument. "--version" is recognised only there
    // too; later on the line it is an unknown option.
    if (name == "help")
        return {Command{}, {}};
    if (name == "--version") {
        Command version;
        version.kind = CommandKind::Version;
        return {version, {}};
    }
    // A request for help wins over everything else on the line, up to "--".
    for (const std::string& a : args) {
        if (a == "--")
            break;
        if (a == "--help" || a == "-h")
            return {Command{}, {}};
    }
    const auto shape = shapes().find(name);
    if (shape == shapes().end())
        return fail("unknown command '" + name + "'");

    Command command;
    command.kind = shape->second.kind;
    std::vector<std::string> files;
    bool formatSeen = false;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" and short forms such as "-x" count as file arguments, and so does everything
        // after "--".
        if (optionsEnded || a.size() < 2 || a.compare(0, 2, "--") != 0) {
            files.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        const auto eq = a.find('=');
        // The option name is cut at the first '='. "--plan=3" becomes "--plan" with the value "3",
        // and "--plan=" gives an empty value that the parser below refuses.
        const std::string option = a.substr(0, eq);
        const bool isPlan = option == "--plan" && shape->second.takesPlan;
        const bool isFormat = option == "--format" && shape->second.takesFormat;
        const bool isPdf = option == "--pdf" && shape->second.isReport;
        const bool isSections = option == "--sections" && shape->second.isReport;
        const bool isDebt = option == "--debt" && shape->second.isWhatIf;
        const bool isPayment = option == "--payment" && shape->second.isWhatIf;
        const bool isMonths = option == "--months" && shape->second.isWhatIf;
        const bool isSet = option == "--set" && shape->second.isCustomize;
        // An option that exists for another command is refused here in the same way as a misspelt
        // one, e.g. --pdf for schedule.
        if (!isPlan && !isFormat && !isPdf && !isSections && !isDebt && !isPayment && !isMonths &&
            !isSet)
            return fail("unknown option '" + option + "' for " + name);
        std::string value;
        if (eq != std::string::npos) {
            value = a.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value even if it begins with "--". So "--pdf
            // --plan" sets the PDF name to "--plan".
            value = args[++i];
        } else {
            return fail("option " + option + " needs a value");
        }
        if (isSet) {
            // --set may repeat, and each value is kept unparsed, in order.
            command.assignments.push_back(value);
        } else if (isDebt) {
            if (command.debt)
                return fail("option --debt given twice");
            command.debt = parseDebtNumber(value);
            if (!command.debt)
                return fail("invalid debt number '" + value + "' (1 to 50)");
        } else if (isPayment) {
            if (command.payment)
                return fail("option --payment given twice");
            command.payment = parseAmount(value);
            if (!command.payment)
                return fail("invalid payment '" + value + "'");
        } else if (isMonths) {
            if (command.months)
                return fail("option --months given twice");
            // --months is kept as text; nothing here checks its content.
            command.months = value;
        } else if (isPdf) {
            if (!command.pdfFile.empty())
                return fail("option --pdf given twice");
            if (value.empty())
                return fail("option --pdf needs a file name");
            command.pdfFile = value;
        } else if (isSections) {
            if (command.sections)
                return fail("option --sections given twice");
            command.sections = value;
        } else if (isPlan) {
            if (command.plan)
                return fail("option --plan given twice");
            command.plan = parsePlanNumber(value);
            if (!command.plan)
                return fail("invalid plan number '" + value + "'");
        } else {
            if (formatSeen)
                return fail("option --format given twice");
            formatSeen = true;
            if (value == "json") {
                command.format = ScheduleFormat::Json;
            } else if (value == "csv") {
                command.format = ScheduleFormat::Csv;
            } else {
                return fail("unknown format '" + value + "' (use json or csv)");
            }
        }
    }
    const std::size_t wanted = shape->second.files;
    if (files.size() < wanted) {
        if (shape->second.isCustomize)
            return fail("missing HIVE for " + name);
        // For two-file commands the message names what is missing. "export --plan 1" with no files
        // gives "missing data file and OUT.dbt for export"; with one file, just "missing OUT.dbt
        // for export".
        return fail(wanted == 1 ? "missing data file for " + name
                                : "missing " + std::string(files.empty() ? "data file and " : "") +
                                      (name == "export"    ? "OUT.dbt"
                                       : name == "convert" ? "OUT.dat"
                                                           : "IN.dbt") +
                                      " for " + name);
    }
    if (files.size() > wanted)
        return fail("unexpected argument '" + files[wanted] + "'");
    if (shape->second.needsPlan && !command.plan)
        return fail(name + " needs --plan N");
    if (shape->second.isReport) {
        if (command.pdfFile.empty())
            return fail("report needs --pdf OUT.pdf");
    }
    if (shape->second.isWhatIf && !command.debt)
        return fail("whatif needs --debt D");
    if (shape->second.isCustomize && command.assignments.empty())
        return fail("customize needs --set NAME=VALUE");
    // Every shape takes at least one file, and the count now equals `wanted`, so files[0] exists.
    command.dataFile = files[0];
    if (wanted == 2)
        command.transferFile = files[1];
    return {command, {}};
}

}  // namespace debtplan
