/*
 * Prepares everything crash handling needs for the outside bug reporter. BugReporterPath chooses
 * the program to start. CrashReportArguments and BugReporterSetupArguments give its command lines,
 * and ReporterNotStartedMessage gives the box shown when a report cannot be sent.
 */
#include "app/crash/bug_reporter.h"

#include <filesystem>

#include "app/common/outside_program.h"
#include "app/common/typed_text.h"

namespace app {

std::string BugReporterPath(const std::string& bugReporterFolder,
                            const std::string& programFolder) {
    // lexically_normal resolves ".." by text alone: a program folder "/opt/prog/" gives
    // "/opt/Common Files/" followed by the reporter's name.
    const std::string beside =
        (std::filesystem::path(programFolder + "../Common Files/") / kBugReporterName)
            .lexically_normal()
            .string();
    // The names are appended directly, so both folders must end in a separator; the candidates are
    // tried in this order.
    const std::string found = FirstExistingProgram({
        bugReporterFolder + kBugReporterName,
        programFolder + kBugReporterName,
        beside,
    });
    // When none exists, the path beside the program folder is still returned.
    return found.empty() ? beside : found;
}

std::string CrashReportContext(const std::string& activity) {
    return Trimmed(activity);
}

std::string CrashReportTitle(const std::string& displayName, const std::string& context) {
    return context.empty() ? displayName : displayName + ' ';
}

std::vector<std::string> CrashReportArguments(const std::string& title, const std::string& logPath,
                                              const std::string& context) {
    // Three arguments in this order; the context is a fourth only when it is not empty.
    std::vector<std::string> arguments{title, kBugReporterRegistryPath, logPath};
    if (!context.empty())
        arguments.push_back(context);
    return arguments;
}

std::vector<std::string> BugReporterSetupArguments(const std::string& displayName,
                                                   const std::string& siteAddress) {
    return {displayName, siteAddress};
}

platform::BoxMessage ReporterNotStartedMessage(const std::string& displayName,
                                               const std::string& logPath,
                                               const std::string& failure) {
    platform::BoxMessage message;
    message.caption = displayName + " Error";
    message.icon = platform::MsgIcon::Error;
    message.text = displayName + " has met an unexpected error and must close.\r\n\r\n";
    // An empty `failure` means the log was saved and only starting the reporter failed; otherwise
    // the failure text follows the path.
    if (failure.empty()) {
        message.text +=
            "The bug reporter could not be started. The error report was saved as:\r\n" + logPath;
    } else {
        message.text += "The error report could not be saved as:\r\n" + logPath + "\r\n" + failure;
    }
    return message;
}

}  // namespace app
