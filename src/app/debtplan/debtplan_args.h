#pragma once

// The command line of `debtplan`:
//   debtplan list FILE
//   debtplan export FILE --plan N OUT.dbt
//   debtplan import FILE IN.dbt
//   debtplan schedule FILE [--plan N] [--format json|csv]
//   debtplan compare FILE --plan N [--format json|csv]
//   debtplan report FILE --plan N --pdf OUT.pdf [--sections LIST]
//   debtplan whatif FILE --plan N --debt D [--payment P] [--months M]
//   debtplan convert OLDFILE OUT.dat   (DEBTS.DAT or DEBTS3.DAT of an earlier release)
//   debtplan customize HIVE --set NAME=VALUE ...   (a distributor's machine hive file)
//   debtplan --help      (also after a command: the usage, nothing else is done)
//   debtplan --version
// Options may stand anywhere after the command, as "--plan N" or "--plan=N"; "--" ends
// the options, so a file name may begin with "-".

#include <optional>
#include <string>
#include <vector>

#include "schedule_command.h"

namespace debtplan {

enum class CommandKind {
    Help,
    Version,
    List,
    Export,
    Import,
    Schedule,
    Compare,
    Report,
    WhatIf,
    Convert,
    Customize
};

struct Command {
    CommandKind kind = CommandKind::Help;
    std::string dataFile;      // FILE (OLDFILE of convert, HIVE of customize)
    std::string transferFile;  // OUT.dbt of export, IN.dbt of import, OUT.dat of convert
    std::optional<int> plan;   // --plan; a number too large to be a record is INT_MAX
    ScheduleFormat format = ScheduleFormat::Json;
    std::string pdfFile;                  // --pdf of report
    std::optional<std::string> sections;  // --sections of report: comma-separated keywords
    std::optional<int> debt;              // --debt of whatif: 1..50
    std::optional<double> payment;        // --payment of whatif
    std::optional<std::string> months;    // --months of whatif, as typed into the months edit
    std::vector<std::string> assignments;  // every --set NAME=VALUE of customize, in order
};

struct ParsedArgs {
    std::optional<Command> command;
    std::string error;  // one line, set when `command` is empty
};

// `args` without the program name.
ParsedArgs parseArgs(const std::vector<std::string>& args);

// The usage text printed by --help.
const char* usageText();

// The line printed by --version: "debt " and the package version.
std::string versionText();

}  // namespace debtplan
