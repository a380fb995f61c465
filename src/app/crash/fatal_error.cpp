/*
 * Handles the process's fatal errors: fatal signals, std::terminate, and exceptions handed in by
 * the application. It writes the crash log, starts the bug reporter and ends the process.
 * install() publishes the handler and the folder descriptor in atomics that the signal and
 * terminate handlers read. Each entry point moves the shared stage from Idle to Handling and fills
 * pendingError; an error that finds the stage already past Idle goes to handleReentry. The
 * exception path runs report and ReportFatalError, which may allocate, call back into the program
 * and start the reporter. The signal path writes with signalSafe set and ends by the signal.
 */
#include "app/crash/fatal_error.h"

#include <cxxabi.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "app/common/activity_trail.h"
#include "app/common/folders.h"
#include "app/crash/bug_reporter.h"

namespace app {
namespace {

// A signal handler reaches the handling only through this pointer and the records below:
// the one piece of process-wide state the crash handling keeps.
std::atomic<FatalError*> installedHandler{nullptr};
// The crash folder's descriptor as the handlers see it. At -1, SaveError writes nothing and
// returns EBADF.
std::atomic<int> publishedFolderFd{-1};

// How far the handling of a crash has come; a failure on the way reads it.
enum Stage : int { Idle, Handling, Writing, Done };
// The move from Idle to Handling is made by compare-exchange, so only the first error gets the
// full handling. Writing and Done tell a later error whether the log is being written or already
// has been.
std::atomic<int> stage{Idle};
// The error being reported, recorded before anything else may fail.
CrashError pendingError;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Kept parallel to kFatalSignals, index for index, so the destructor can restore each earlier
// action.
struct sigaction previousActions[sizeof kFatalSignals / sizeof kFatalSignals[0]];
std::terminate_handler previousTerminate = nullptr;
// The signal handler runs on this stack, so a SIGSEGV caused by a stack overflow can still be
// handled.
alignas(16) char alternateStack[256 * 1024];

void appendReadableTypeName(FixedText<256>& out, const char* mangled) {
    int status = 0;
    // The result is allocated with malloc. On failure it is null and the mangled name is kept, and
    // free of null does nothing.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    out.append(readable ? readable : mangled);
    std::free(readable);
}

const char* signalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "signal";
    }
}

const char* signalDescription(int signal, int code) {
    switch (signal) {
        case SIGSEGV:
            return code == SEGV_MAPERR   ? "Segmentation fault: address not mapped"
                   : code == SEGV_ACCERR ? "Segmentation fault: access not permitted"
                                         : "Segmentation fault";
        case SIGBUS:
            return code == BUS_ADRALN ? "Bus error: misaligned address" : "Bus error";
        case SIGFPE:
            return code == FPE_INTDIV   ? "Arithmetic error: integer division by zero"
                   : code == FPE_INTOVF ? "Arithmetic error: integer overflow"
                                        : "Arithmetic error";
        case SIGILL:
            return "Illegal instruction";
        case SIGABRT:
            return "Aborted";
        default:
            return "Fatal signal";
    }
}

// Reads the interrupted code's program counter from the signal context on x86-64 and AArch64.
// Elsewhere, or without a context, the result is 0.
std::uintptr_t instructionAddress(void* context) {
    if (context == nullptr)
        return 0;
    const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return 0;
#endif
}

// Ends the process by `signal` with its default action (a core where the system keeps
// them), as if nothing had caught it.
[[noreturn]] void endBySignal(int signal) {
    // The signal is blocked while its handler runs, so it is unblocked before raise. _exit(128 +
    // signal), 139 for SIGSEGV's 11, is reached only if raise returns.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

// Signal 0 means no signal is involved. std::_Exit then ends the process with kCrashExitStatus
// without running atexit handlers or destructors.
[[noreturn]] void endNow(int signal) {
    if (signal != 0)
        endBySignal(signal);
    std::_Exit(kCrashExitStatus);
}

void onFatalSignal(int signal, siginfo_t* info, void* context) {
    // Before install() or after the destructor there is no handler, and the signal gets its
    // default action.
    FatalError* handler = installedHandler.load();
    if (handler == nullptr)
        endBySignal(signal);
    handler->handleSignal(signal, info, context);
}

[[noreturn]] void onTerminate() {
    FatalError* handler = installedHandler.load();
    if (handler == nullptr)
        std::abort();
    // An exception in flight is reported as that exception; the lines below report a terminate
    // with no active exception.
    if (std::current_exception())
        handler->handleCurrentException();
    CrashError error;
    error.typeName.append("std::terminate");
    error.message.append("terminate called without an active exception");
    // The return address points into the code that called the terminate handler.
    error.address = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    CaptureStackTrace(error.trace);
    handler->handleError(error);
}

}  // namespace

FatalError::FatalError(CrashLogHeader header, FatalErrorServices services)
    : header_(std::move(header)), services_(std::move(services)) {
    // For "/opt/tool/prog" the log is "Error - prog.txt" and the program folder is "/opt/tool/".
    // Without a slash, npos + 1 wraps to 0, so the whole path is the name and the folder is "./".
    const std::size_t slash = header_.exePath.rfind('/');
    fileName_ = "Error - " + header_.exePath.substr(slash + 1) + ".txt";
    programFolder_ = slash == std::string::npos ? "./" : header_.exePath.substr(0, slash + 1);
    // The first folder that CrashFolder::open accepts is used. When none is accepted, folder_
    // stays empty and logPath_ is the bare file name.
    for (const std::string& folder :
         {GetTempFolder(), GetDocumentsFolder(false), std::string("/")}) {
        folder_ = CrashFolder::open(folder);
        if (folder_.valid())
            break;
    }
    logPath_ = folder_.path() + fileName_;
}

FatalError::~FatalError() {
    if (!installed_)
        return;
    for (std::size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i)
        ::sigaction(kFatalSignals[i], &previousActions[i], nullptr);
    std::set_terminate(previousTerminate);
    installedHandler.store(nullptr);
    publishedFolderFd.store(-1);
}

void FatalError::install() {
    PrepareStackTraces();
    guiThread_ = ::pthread_self();
    // The descriptor is stored before the handler pointer, so a handler that finds the pointer
    // also finds the folder.
    publishedFolderFd.store(folder_.fd());
    installedHandler.store(this);
    installed_ = true;
    previousTerminate = std::set_terminate(onTerminate);

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // Every fatal signal is blocked while the handler runs, so a second one waits instead of
    // interrupting the first.
    sigemptyset(&action.sa_mask);
    for (int s : kFatalSignals)
        sigaddset(&action.sa_mask, s);
    for (std::size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i)
        ::sigaction(kFatalSignals[i], &action, &previousActions[i]);
}

void FatalError::SetFatalErrorPath(const std::string& folder) {
    ActivityTrail& trail = CurrentActivity();
    // The trail names this step while it runs. Afterwards it is restored, with the failure
    // appended when there is one.
    const std::string saved = trail.text();
    trail.set(saved + "FatalError.SetFatalErrorPath ");
    std::string failure;
    // A failure here is only recorded in the trail; the folder is still tried, with the temporary
    // folder as fallback. If neither opens, the current folder is kept.
    if (!folder.empty())
        ForcePrivateDirectories(folder, &failure);
    CrashFolder chosen = CrashFolder::open(folder);
    if (!chosen.valid())
        chosen = CrashFolder::open(GetTempFolder());
    if (chosen.valid()) {
        // The signal handler sees the new folder before the old one is closed.
        CrashFolder old = std::move(folder_);
        folder_ = std::move(chosen);
        logPath_ = folder_.path() + fileName_;
        if (installed_)
            publishedFolderFd.store(folder_.fd());
    }
    trail.set(failure.empty() ? saved
                              : saved + "Exception: FatalError.SetFatalErrorPath " + failure + " ");
}

std::string FatalError::bugReporterPath() const {
    return BugReporterPath(services_.bugReporterFolder, programFolder_);
}

bool FatalError::configureBugReporter(const std::string& displayName,
                                      const std::string& siteAddress) {
    return services_.launcher &&
           services_.launcher->startDetached(bugReporterPath(),
                                             BugReporterSetupArguments(displayName, siteAddress));
}

bool FatalError::onGuiThread() const {
    return installed_ && ::pthread_equal(::pthread_self(), guiThread_);
}

void FatalError::handleCurrentException() {
    int expected = Idle;
    // A second error while one is being handled does not start over. handleReentry writes the
    // first error's log if writing has not begun, then ends the process.
    if (!stage.compare_exchange_strong(expected, Handling))
        handleReentry(0);
    CrashError& error = pendingError;
    error = CrashError();
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (type)
        appendReadableTypeName(error.typeName, type->name());
    else
        error.typeName.append("unknown exception");
    try {
        // Rethrowing the exception in flight is how its message is read. Exceptions not derived
        // from std::exception get a fixed text.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        error.message.append(e.what());
    } catch (...) {
        error.message.append("An exception of a type that carries no message");
    }
    // The stack where it was thrown; when that was not recorded, the stack here.
    ThrowSite site;
    if (FindThrowSite(type, site)) {
        error.address = site.address;
        error.trace = site.trace;
    } else {
        CaptureStackTrace(error.trace);
    }
    report();
}

void FatalError::handleError(const CrashError& error) {
    int expected = Idle;
    if (!stage.compare_exchange_strong(expected, Handling))
        handleReentry(0);
    pendingError = error;
    report();
}

void FatalError::report() {
    services_.state->Crashed = true;
    // beforeReport runs only on the thread that called install(). Its exceptions are noted in the
    // activity trail, and the report goes on.
    if (services_.beforeReport && onGuiThread()) {
        try {
            services_.beforeReport();
        } catch (const std::exception& e) {
            CurrentActivity().set(CurrentActivity().text() +
                                  "Exception: TMainWin.AppEventsException " + e.what() + " ");
        } catch (...) {
            CurrentActivity().set(CurrentActivity().text() +
                                  "Exception: TMainWin.AppEventsException ");
        }
    }
    // With Custom.customised and Custom.HBR set, the process ends at once, with no log and no
    // reporter.
    if (services_.state->Custom.customised && services_.state->Custom.HBR)
        endNow(0);
    const std::string context = CrashReportContext(CurrentActivity().text());
    ReportFatalError(CrashReportTitle(services_.state->DisplayName, context), context);
}

int FatalError::SaveError(bool signalSafe) {
    stage.store(Writing);
    // The descriptor is read through the atomic, not from folder_, so it is the same one a signal
    // handler would use.
    const int fd = publishedFolderFd.load();
    int result = EBADF;
    if (fd >= 0) {
        // The signal path uses the offset taken at start and leaves names mangled. The other path
        // asks the time-zone database and demangles.
        const CivilTime now =
            signalSafe ? LocalTimeNowAtOffset(header_.utcOffsetSeconds) : LocalTimeNow();
        result = WriteCrashLog(fd, fileName_.c_str(), header_, now, pendingError, !signalSafe);
    }
    stage.store(Done);
    return result;
}

void FatalError::ReportFatalError(const std::string& title, const std::string& context) {
    std::string failure;
    {
        ActivityTrail& trail = CurrentActivity();
        const std::string saved = trail.text();
        trail.set(saved + "FatalError.SaveError ");
        // The log is written before the reporter starts. A failure's message goes into the trail
        // and is also passed to the box shown when the reporter cannot start.
        if (const int error = SaveError(false); error != 0) {
            failure = std::strerror(error);
            trail.set(saved + "Exception: FatalError.SaveError " + failure + " ");
        } else {
            trail.set(saved);
        }
    }
    const bool started = services_.launcher &&
                         services_.launcher->startDetached(
                             bugReporterPath(), CrashReportArguments(title, logPath_, context));
    // The box is shown only from the GUI thread. Any exception it throws is swallowed so that the
    // process still ends.
    if (!started && services_.reporterNotStarted && onGuiThread()) {
        try {
            services_.reporterNotStarted(logPath_, failure);
        } catch (...) {
        }
    }
    endNow(0);
}

void FatalError::handleReentry(int signal) {
    // The first error has not reached its log yet: write it now, once.
    int expected = Handling;
    // In the customised/HBR case the first error's log is not written here either.
    const bool hidden = services_.state->Custom.customised && services_.state->Custom.HBR;
    // The move from Handling to Writing succeeds only while the first error's writing has not
    // begun, so the log is written at most once. With Writing or Done already set, the process
    // just ends.
    if (!hidden && stage.compare_exchange_strong(expected, Writing))
        SaveError(true);
    endNow(signal);
}

void FatalError::handleSignal(int signal, void* info, void* context) {
    int expected = Idle;
    if (!stage.compare_exchange_strong(expected, Handling))
        handleReentry(signal);
    services_.state->Crashed = true;
    // In the customised/HBR case the process ends by the signal and no log is written.
    if (services_.state->Custom.customised && services_.state->Custom.HBR)
        endBySignal(signal);
    const auto* details = static_cast<const siginfo_t*>(info);
    CrashError& error = pendingError;
    error.typeName.clear();
    error.typeName.append(signalName(signal));
    error.message.clear();
    const int code = details ? details->si_code : 0;
    error.message.append(signalDescription(signal, code));
    // A positive si_code marks a signal the system raised with a fault address. Zero or below
    // marks one sent by a process, and that process's pid is given. SIGABRT is kept out of the
    // address case.
    if (details && code > 0 && signal != SIGABRT) {
        error.message.append(" at ").appendAddress(
            reinterpret_cast<std::uintptr_t>(details->si_addr));
    } else if (details && code <= 0) {
        error.message.append(", sent by process ")
            .appendDecimal(static_cast<std::uint64_t>(details->si_pid));
    }
    error.address = instructionAddress(context);
    CaptureStackTrace(error.trace);
    // The trace begins in this handler; the interrupted code begins at its address.
    for (int i = 0; i < error.trace.count; ++i) {
        // If the interrupted address is not among the frames, the trace stays whole.
        if (reinterpret_cast<std::uintptr_t>(error.trace.frames[i]) == error.address) {
            std::memmove(error.trace.frames, error.trace.frames + i,
                         static_cast<std::size_t>(error.trace.count - i) * sizeof(void*));
            error.trace.count -= i;
            break;
        }
    }
    SaveError(true);
    endBySignal(signal);
}

}  // namespace app
