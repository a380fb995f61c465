// Runs a small program with debt's crash handling and makes it fail: an exception out of
// a button's slot, std::terminate, a segmentation fault, a second failure while the first
// is reported. Each leaves the crash log as designed and ends the program.

#include <gtest/gtest.h>

#include "child_process.h"
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/crash/fatal_error.h"
#include "temp_home.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::readFile;
using testing_support::writeFile;

struct Ending {
    bool inTime = false;
    int exitCode = -1;  // when it exited
    int signal = 0;     // when a signal ended it
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

class CrashHandlingTest : public ::testing::Test {
  protected:
    CrashHandlingTest() {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        // The fatal signals end the child with their default action: no core files.
        struct rlimit noCore {};
        ::setrlimit(RLIMIT_CORE, &noCore);
        for (const char* name : {"CRASH_ERROR_PATH", "CRASH_ACTIVITY", "CRASH_HIDE_REPORTER",
                                 "CRASH_BOX_RECORD", "CRASH_READY"})
            ::unsetenv(name);
        reporterFolder = home.root() / "common/Quorvale";
        fs::create_directories(reporterFolder);
        ::setenv("CRASH_REPORTER_FOLDER", (reporterFolder.string() + "/").c_str(), 1);
    }

    // The fake bug reporter (installed without ".Exe") writes its arguments, one a line.
    fs::path installReporter() {
        const fs::path reporter = reporterFolder / "QVLBugRp";
        writeFile(reporter,
                  "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.part\"\n"
                  "mv \"$0.part\" \"$0.args\"\n");
        fs::permissions(reporter, fs::perms::owner_all);
        return reporterFolder / "QVLBugRp.args";
    }

    pid_t start(const std::string& mode, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args{CRASH_CHILD, mode};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        EXPECT_EQ(::posix_spawn(&pid, CRASH_CHILD, nullptr, nullptr, argv.data(), environ), 0);
        return pid;
    }

    // Waits for the child; one that hangs is killed and reported as not in time.
    static Ending waitForEnd(pid_t pid) {
        const auto until = std::chrono::steady_clock::now() + 120s;
        Ending ending;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                ending.inTime = true;
                if (WIFEXITED(status))
                    ending.exitCode = WEXITSTATUS(status);
                else if (WIFSIGNALED(status))
                    ending.signal = WTERMSIG(status);
                return ending;
            }
            std::this_thread::sleep_for(20ms);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return ending;
    }

    Ending run(const std::string& mode, const std::vector<std::string>& extra = {}) {
        return waitForEnd(start(mode, extra));
    }

    fs::path tempLog() const { return home.root() / "tmp/Error - crash_child.txt"; }

    testing_support::TempHome home;
    fs::path reporterFolder;
};

// The first fourteen lines as designed, whatever the failure.
void expectDesignedHead(const std::vector<std::string>& lines, const std::string& arguments) {
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[0], fs::canonical(CRASH_CHILD).string());
    EXPECT_EQ(lines[1], arguments);
    EXPECT_TRUE(std::regex_match(lines[2],
                                 std::regex(R"(\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d{2}:\d{2} [AP]M)")))
        << lines[2];
    EXPECT_EQ(lines[3], app::CrashVersionText(app::ThisProgramVersion()));
    EXPECT_EQ(lines[4].rfind("Linux ", 0), 0u) << lines[4];
    EXPECT_FALSE(lines[5].empty());
    for (int i : {6, 7, 8})
        EXPECT_TRUE(std::regex_match(lines[static_cast<std::size_t>(i)], std::regex(R"(\d+)")))
            << "line " << i + 1 << ": " << lines[static_cast<std::size_t>(i)];
    EXPECT_EQ(lines[9], "");
    EXPECT_TRUE(std::regex_match(lines[12], std::regex("0x[0-9A-F]{16}"))) << lines[12];
    EXPECT_EQ(lines[13], "");
    for (std::size_t i = 14; i < lines.size(); ++i)
        EXPECT_TRUE(std::regex_search(lines[i], std::regex("^0x[0-9A-F]{16}( |$)"))) << lines[i];
}

bool someFrameNames(const std::vector<std::string>& lines, const std::string& function) {
    for (std::size_t i = 14; i < lines.size(); ++i) {
        if (lines[i].find(function) != std::string::npos)
            return true;
    }
    return false;
}

struct CrashCase {
    const char* mode;
    const char* typeName;
    const char* message;  // the start of line 12
    const char* thrower;  // a function the stack names
    int exitCode;         // when it exits
    int signal;           // when a signal ends it
};

TEST_F(CrashHandlingTest, EachFailureWritesTheDesignedLogAndEndsTheProgram) {
    const CrashCase cases[] = {
        {"slot", "std::runtime_error", "boom in a slot", "crashTestThrowingSlot",
         app::kCrashExitStatus, 0},
        {"terminate", "std::logic_error", "thrown through noexcept", "crashTestThrowInNoexcept",
         app::kCrashExitStatus, 0},
        {"terminate-plain", "std::terminate", "terminate called without an active exception",
         "main", app::kCrashExitStatus, 0},
        {"segv", "SIGSEGV", "Segmentation fault: address not mapped at 0x0000000000000010",
         "crashTestWriteThroughNull", -1, SIGSEGV},
    };
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(c.mode);
        // A longer log of an earlier crash is replaced, not overwritten in place.
        writeFile(tempLog(), std::string(100000, '~'));
        const Ending ending = run(c.mode, {"/A", "/B"});
        ASSERT_TRUE(ending.inTime);
        EXPECT_EQ(ending.exitCode, c.exitCode);
        EXPECT_EQ(ending.signal, c.signal);
        const std::string log = readFile(tempLog());
        EXPECT_EQ(log.find('~'), std::string::npos);
        ASSERT_EQ(log.substr(log.size() - 2), "\r\n");
        const auto lines = linesOf(log.substr(0, log.size() - 2));
        expectDesignedHead(lines, std::string(c.mode) + " /A /B ");
        EXPECT_EQ(lines[10], c.typeName);
        EXPECT_EQ(lines[11].rfind(c.message, 0), 0u) << lines[11];
        EXPECT_TRUE(someFrameNames(lines, c.thrower)) << log;
        EXPECT_FALSE(someFrameNames(lines, "handleSignal")) << log;
        EXPECT_EQ(fs::status(tempLog()).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
}

// An exception's stack is the one where it was thrown: the throwing function and the
// button's click are on it, and the error address lies in the thrower.
TEST_F(CrashHandlingTest, AnExceptionsStackIsTakenWhereItWasThrown) {
    ASSERT_TRUE(run("slot").inTime);
    const auto lines = linesOf(readFile(tempLog()));
    ASSERT_GE(lines.size(), 16u);
    EXPECT_NE(lines[14].find("crashTestThrowingSlot"), std::string::npos) << lines[14];
    EXPECT_TRUE(someFrameNames(lines, "QAbstractButton::click"));
    EXPECT_EQ(lines[12], lines[14].substr(0, 18));
}

TEST_F(CrashHandlingTest, TheBugReporterGetsTheTitleTheRegistryPathTheLogAndTheContext) {
    struct Case {
        const char* activity;
        std::vector<std::string> arguments;
    };
    const std::string log = tempLog().string();
    const Case cases[] = {
        {"", {"Zelvane", "Software\\Quorvale\\Zelvane", log}},
        {"Globals.GetNumPrinters ",
         {"Zelvane ", "Software\\Quorvale\\Zelvane", log, "Globals.GetNumPrinters"}},
        {"Reports.Run FatalError.Test ",
         {"Zelvane ", "Software\\Quorvale\\Zelvane", log, "Reports.Run FatalError.Test"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activity);
        const fs::path recorded = installReporter();
        fs::remove(recorded);
        ::setenv("CRASH_ACTIVITY", c.activity, 1);
        ::setenv("CRASH_BOX_RECORD", (home.root() / "boxes.txt").c_str(), 1);
        const Ending ending = run("slot");
        ASSERT_TRUE(ending.inTime);
        EXPECT_EQ(ending.exitCode, app::kCrashExitStatus);
        ASSERT_TRUE(testing_support::waitForFile(recorded, 60s));
        std::vector<std::string> arguments;
        std::istringstream in(readFile(recorded));
        for (std::string line; std::getline(in, line);)
            arguments.push_back(line);
        EXPECT_EQ(arguments, c.arguments);
        EXPECT_FALSE(fs::exists(home.root() / "boxes.txt"));
        EXPECT_TRUE(fs::exists(tempLog()));
    }
}

TEST_F(CrashHandlingTest, HiddenBugReporterEndsAtOnceWithoutALog) {
    const fs::path recorded = installReporter();
    ::setenv("CRASH_HIDE_REPORTER", "1", 1);
    for (const char* mode : {"slot", "terminate", "segv"}) {
        SCOPED_TRACE(mode);
        const Ending ending = run(mode);
        ASSERT_TRUE(ending.inTime);
        EXPECT_TRUE(ending.exitCode == app::kCrashExitStatus || ending.signal == SIGSEGV);
        EXPECT_FALSE(fs::exists(tempLog()));
    }
    EXPECT_FALSE(fs::exists(recorded));
    EXPECT_FALSE(fs::exists(reporterFolder / "QVLBugRp.part"));
}

// The log goes to the crash-log folder of the settings, created for the user alone; a
// folder that cannot be created or is another user's leaves it in the temporary folder.
TEST_F(CrashHandlingTest, TheLogGoesToTheChosenFolderOrElseTheTemporaryFolder) {
    const fs::path chosen = home.root() / "tmp//Haldrun/Zelvane/";
    ::setenv("CRASH_ERROR_PATH", chosen.c_str(), 1);
    ASSERT_TRUE(run("slot").inTime);
    EXPECT_TRUE(fs::exists(chosen / "Error - crash_child.txt"));
    EXPECT_FALSE(fs::exists(tempLog()));
    for (const fs::path& level : {home.root() / "tmp/Haldrun", home.root() / "tmp/Haldrun/Zelvane"})
        EXPECT_EQ(fs::status(level).permissions() & fs::perms::all, fs::perms::owner_all) << level;

    writeFile(home.root() / "a-file", "");
    ::setenv("CRASH_ERROR_PATH", (home.root() / "a-file/logs/").c_str(), 1);
    ASSERT_TRUE(run("segv").inTime);
    EXPECT_TRUE(fs::exists(tempLog()));
}

TEST_F(CrashHandlingTest, AFolderOfAnotherUserIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    const fs::path theirs = home.root() / "theirs";
    fs::create_directories(theirs);
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    ::setenv("CRASH_ERROR_PATH", theirs.c_str(), 1);
    ASSERT_TRUE(run("slot").inTime);
    EXPECT_FALSE(fs::exists(theirs / "Error - crash_child.txt"));
    EXPECT_TRUE(fs::exists(tempLog()));
}

// Without a bug reporter the user is told once where the log is; a failure while that
// happens, or while the window shuts down, ends the program with the first error's log.
TEST_F(CrashHandlingTest, ASecondFailureWhileReportingEndsWithTheFirstErrorsLog) {
    const fs::path boxes = home.root() / "boxes.txt";
    ::setenv("CRASH_BOX_RECORD", boxes.c_str(), 1);
    struct Case {
        const char* mode;
        int exitCode, signal;
        const char* boxLines;
    };
    const std::string box = tempLog().string() + "|\n";
    const Case cases[] = {
        {"slot", app::kCrashExitStatus, 0, box.c_str()},
        {"box-then-throw", app::kCrashExitStatus, 0, box.c_str()},
        {"shutdown-fails", -1, SIGSEGV, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        fs::remove(boxes);
        fs::remove(tempLog());
        const Ending ending = run(c.mode);
        ASSERT_TRUE(ending.inTime);
        EXPECT_EQ(ending.exitCode, c.exitCode);
        EXPECT_EQ(ending.signal, c.signal);
        EXPECT_EQ(readFile(boxes), c.boxLines);
        const auto lines = linesOf(readFile(tempLog()));
        ASSERT_GE(lines.size(), 15u);
        EXPECT_EQ(lines[10], "std::runtime_error");
        EXPECT_EQ(lines[11], "boom in a slot");
    }
}

// A fatal signal from outside (kill -SEGV) while the program waits for events.
TEST_F(CrashHandlingTest, ASignalFromOutsideWritesTheLog) {
    const fs::path ready = home.root() / "ready";
    ::setenv("CRASH_READY", ready.c_str(), 1);
    const pid_t pid = start("wait");
    ASSERT_TRUE(testing_support::waitForFile(ready, 120s));
    ASSERT_EQ(::kill(pid, SIGSEGV), 0);
    const Ending ending = waitForEnd(pid);
    ASSERT_TRUE(ending.inTime);
    EXPECT_EQ(ending.signal, SIGSEGV);
    const auto lines = linesOf(readFile(tempLog()));
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[10], "SIGSEGV");
    EXPECT_EQ(lines[11], "Segmentation fault, sent by process " + std::to_string(::getpid()));
    // The stack is the one of the interrupted program, not of the signal handler.
    EXPECT_EQ(lines[14].substr(0, 18), lines[12]);
}

}  // namespace
