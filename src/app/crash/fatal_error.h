#pragma once

// FatalError: what happens when an error escapes every handler. The program writes the
// crash log, starts the maker's bug reporter with it, and ends. Three roads lead here:
// an exception that leaves an event handler (the application's notify), std::terminate,
// and a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT). The signal road writes
// only the log, with calls that are safe in a signal handler, and ends with the signal.
// A failure while a crash is being handled writes the log of the first error once and
// ends at once.

#include <pthread.h>

#include <functional>
#include <string>

#include "app/common/process_state.h"
#include "app/crash/crash_folder.h"
#include "app/crash/crash_log_header.h"
#include "app/crash/crash_log_writer.h"
#include "platform/program_launcher.h"

namespace app {

// The exit status of a program that ended through the crash report.
inline constexpr int kCrashExitStatus = 70;

struct FatalErrorServices {
    // Required: Crashed is set here; DisplayName and the customization's HBR are read.
    ProcessState* state = nullptr;
    // Starts the bug reporter; none: it cannot be started.
    platform::ProgramLauncher* launcher = nullptr;
    // Where the maker's shared programs live: the common files folder and "Quorvale/".
    std::string bugReporterFolder;
    // The main window's shutdown steps, run on the GUI thread before the report.
    std::function<void()> beforeReport;
    // The bug reporter could not be started: tells the user where the log is (or that it
    // could not be written: `failure` is then the system's message). Called at most once,
    // on the GUI thread, never from a signal handler.
    std::function<void(const std::string& logPath, const std::string& failure)> reporterNotStarted;
};

class FatalError {
  public:
    // Chooses the first folder of the temporary folder, the documents folder and "/" that
    // passes the writable probe for the log.
    FatalError(CrashLogHeader header, FatalErrorServices services);
    // Takes the handlers away again.
    ~FatalError();
    FatalError(const FatalError&) = delete;
    FatalError& operator=(const FatalError&) = delete;

    // Installs std::terminate's handler and the fatal signals' handlers (on an alternate
    // stack) for this object; the calling thread is the GUI thread. One at a time.
    void install();

    // The crash log goes to `folder` (created for the user only when missing) from now
    // on; when it cannot be used, to the temporary folder.
    void SetFatalErrorPath(const std::string& folder);
    const std::string& crashLogFolder() const { return folder_.path(); }
    const std::string& crashLogPath() const { return logPath_; }

    // The main window's shutdown steps, once the window exists (empty: none).
    void setBeforeReport(std::function<void()> steps) { services_.beforeReport = std::move(steps); }

    std::string bugReporterPath() const;
    // "Configure &Bug Reporter...": starts the reporter with the display name and the web
    // site's address; false when it could not be started.
    bool configureBugReporter(const std::string& displayName, const std::string& siteAddress);

    // An exception escaped an event handler (call it inside the catch block): the steps
    // of an unhandled error, then the program ends.
    [[noreturn]] void handleCurrentException();
    // std::terminate without an exception, or an error described by the caller.
    [[noreturn]] void handleError(const CrashError& error);

    // For the signal handler.
    [[noreturn]] void handleSignal(int signal, void* info, void* context);

  private:
    bool onGuiThread() const;
    // The steps after the error has been recorded: shutdown, report, end.
    [[noreturn]] void report();
    // Writes the log of the recorded error; 0 or the errno.
    int SaveError(bool signalSafe);
    [[noreturn]] void ReportFatalError(const std::string& title, const std::string& context);
    // A second failure while a crash is handled.
    [[noreturn]] void handleReentry(int signal);

    CrashLogHeader header_;
    FatalErrorServices services_;
    std::string fileName_;  // "Error - debt.txt"
    std::string programFolder_;
    CrashFolder folder_;
    std::string logPath_;
    pthread_t guiThread_{};
    bool installed_ = false;
};

}  // namespace app
