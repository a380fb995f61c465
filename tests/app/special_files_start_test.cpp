// Starts the debt program with a named pipe where it reads a file: at each settings file
// and at the data file. A pipe without a writer blocks an ordinary open() for ever (and a
// SIGTERM with it); the program must instead come up to its window or its message and
// wait there for the user.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "temp_home.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The system call the process's main thread is waiting in; -1 while it runs, -2 when it
// cannot be told.
long waitingIn(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
    std::string first;
    if (!(in >> first))
        return -2;
    if (first == "running")
        return -1;
    try {
        return std::stol(first);
    } catch (...) {
        return -2;
    }
}

bool waitingForEvents(long call) {
    return call == SYS_poll || call == SYS_ppoll || call == SYS_select || call == SYS_pselect6 ||
           call == SYS_epoll_wait || call == SYS_epoll_pwait;
}

class SpecialFilesStartTest : public ::testing::Test {
  protected:
    SpecialFilesStartTest() {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        // A program folder of its own, so PrefLocation.ini can be put beside the program.
        fs::create_directories(programFolder());
        std::error_code ec;
        fs::create_hard_link(DEBT_EXE, program(), ec);
        if (ec)
            fs::copy_file(DEBT_EXE, program());
    }
    ~SpecialFilesStartTest() override {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    fs::path programFolder() const { return home.root() / "prog"; }
    fs::path program() const { return programFolder() / "debt"; }

    static void pipeAt(const fs::path& path) {
        fs::create_directories(path.parent_path());
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
    }

    // Starts the program and waits until its main thread has waited for events (its
    // window or a message box) for a second without a break. False when that never
    // happens within a generous limit, or the program ended.
    bool comesUpAndWaitsForTheUser() {
        std::string path = program().string();
        char* argv[] = {path.data(), nullptr};
        EXPECT_EQ(::posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, environ), 0);
        const auto until = std::chrono::steady_clock::now() + 90s;
        auto waitingSince = std::chrono::steady_clock::time_point{};
        while (std::chrono::steady_clock::now() < until) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                ADD_FAILURE() << "the program ended";
                return false;
            }
            const long call = waitingIn(pid_);
            if (call == -2) {
                lastCall_ = call;
            } else if (waitingForEvents(call)) {
                if (waitingSince == std::chrono::steady_clock::time_point{})
                    waitingSince = std::chrono::steady_clock::now();
                if (std::chrono::steady_clock::now() - waitingSince >= 1s)
                    return true;
            } else {
                waitingSince = {};
            }
            lastCall_ = call;
            std::this_thread::sleep_for(25ms);
        }
        return false;
    }

    testing_support::TempHome home;
    pid_t pid_ = -1;
    long lastCall_ = 0;
};

TEST_F(SpecialFilesStartTest, ANamedPipeAtAnyFileReadAtStartNeverBlocksTheProgram) {
    if (waitingIn(::getpid()) == -2)
        GTEST_SKIP() << "/proc/<pid>/syscall cannot be read here";
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"user.reg",
         [this] {
             pipeAt(home.home() / ".config/Quorvale/registry/user.reg");
         }},
        {"machine.reg",
         [this] {
             pipeAt(home.root() / "etc/xdg/Quorvale/registry/machine.reg");
         }},
        {"PrefLocation.ini",
         [this] { pipeAt(programFolder() / "PrefLocation.ini"); }},
        {"the INI file",
         [this] {
             std::ofstream(programFolder() / "PrefLocation.ini") << "[Preferences]\nLocation=1\n";
             pipeAt(home.home() / ".config/Haldrun/Zelvane/debt.ini");
         }},
        {"the data file",
         [this] {
             pipeAt(home.home() / ".local/share/Quorvale/Debts4.dat");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        for (const fs::path& folder :
             {home.home() / ".config", home.home() / ".local", home.root() / "etc"}) {
            fs::remove_all(folder, ec);
        }
        fs::remove(programFolder() / "PrefLocation.ini", ec);
        c.make();
        EXPECT_TRUE(comesUpAndWaitsForTheUser()) << "last waited in system call " << lastCall_;
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
}

}  // namespace
