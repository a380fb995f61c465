#pragma once

// The maker's bug reporter: where it is looked for and what it is given, after a crash
// (the log) and from the main window's "Configure &Bug Reporter..." command.

#include <string>
#include <vector>

#include "platform/box_message.h"

namespace app {

inline constexpr const char* kBugReporterName = "QVLBugRp.Exe";
// The registry path handed to the reporter.
inline constexpr const char* kBugReporterRegistryPath = "Software\\Quorvale\\Zelvane";

// The first that exists of the bug reporter folder, the program folder and the
// "../Common Files/" folder beside the program, each followed by "QVLBugRp.Exe" (or the
// name without ".Exe"); the last one when none exists.
std::string BugReporterPath(const std::string& bugReporterFolder, const std::string& programFolder);

// What a crash report names as under way: the activity trail, trimmed.
std::string CrashReportContext(const std::string& activity);
// The display name, followed by a blank when there is a context.
std::string CrashReportTitle(const std::string& displayName, const std::string& context);
// The title, the registry path, the log's path and, when there is one, the context (one
// argument, however many words it has).
std::vector<std::string> CrashReportArguments(const std::string& title, const std::string& logPath,
                                              const std::string& context);
// "Configure &Bug Reporter...": the display name and the web site's address.
std::vector<std::string> BugReporterSetupArguments(const std::string& displayName,
                                                   const std::string& siteAddress);

// The one box of a crash whose bug reporter could not be started: where the log is, or,
// when it could not be written (`failure` is the system's message), where it should be.
platform::BoxMessage ReporterNotStartedMessage(const std::string& displayName,
                                               const std::string& logPath,
                                               const std::string& failure);

}  // namespace app
