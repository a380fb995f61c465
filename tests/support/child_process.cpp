/*
 * Runs test bodies in forked children so that crashes, hangs and resource limits stay out of the
 * test process. start makes a pipe and forks: the child keeps the write end in childPipe, where
 * reportToParent finds it, runs prepare and then body, and exits with body's code; the parent
 * keeps the read end. finish drains the pipe to end of file, then reaps the child and decodes how
 * it ended. killWhileRunning first reads a single byte as a handshake before sleeping and killing
 * the child.
 */
#include "child_process.h"

#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

// Stays -1 in the parent, where reportToParent does nothing; set only in the forked child.
int childPipe = -1;

struct Started {
    pid_t pid = -1;
    int readEnd = -1;
};

// Returns pid -1 on failure, which every caller checks.
Started start(const std::function<void()>& prepare, const std::function<int()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        childPipe = fds[1];
        prepare();
        // _exit skips atexit handlers and static destructors, so the child's copy of the test
        // process is not torn down a second time.
        const int code = body();
        ::_exit(code);
    }
    ::close(fds[1]);
    // The parent closes its write end in both cases; while it stayed open, reads would never see
    // end of file.
    if (pid < 0) {
        ::close(fds[0]);
        ADD_FAILURE() << "fork failed";
        return {};
    }
    return {pid, fds[0]};
}

// Reads until `wanted` bytes arrived (0: until the child closes its end).
std::string readFromChild(int fd, std::size_t wanted) {
    std::string text;
    char buffer[4096];
    while (wanted == 0 || text.size() < wanted) {
        // With a count wanted, reads one byte at a time so nothing past it is consumed; e.g.
        // wanted = 1 takes only the first byte, and finish reads the rest.
        const ssize_t n = ::read(fd, buffer, wanted == 0 ? sizeof buffer : 1);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

ChildResult finish(const Started& s, std::string message) {
    ChildResult result;
    // Drains before waiting: a child blocked writing into a full pipe would otherwise never exit.
    message += readFromChild(s.readEnd, 0);
    ::close(s.readEnd);
    int status = 0;
    while (::waitpid(s.pid, &status, 0) < 0) {
    }
    // Only one of the two is set; exitCode stays -1 for a signal and signal stays 0 for a normal
    // exit.
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    result.message = std::move(message);
    return result;
}

}  // namespace

void reportToParent(const std::string& text) {
    if (childPipe < 0)
        return;
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // Loops over partial writes; on a failed write the rest of the text is dropped.
        const ssize_t n = ::write(childPipe, p, left);
        if (n <= 0)
            return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

ChildResult runInChild(const std::function<int()>& body) {
    const Started s = start([] {}, body);
    if (s.pid < 0)
        return {};
    return finish(s, {});
}

ChildResult runWithFileSizeLimit(unsigned long long maxFileBytes,
                                 const std::function<int()>& body) {
    const Started s = start(
        [maxFileBytes] {
            ::signal(SIGXFSZ, SIG_IGN);
            // Soft and hard limits are both set; exit code 100 reports that setting them failed.
            const rlimit limit{maxFileBytes, maxFileBytes};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(100);
        },
        body);
    if (s.pid < 0)
        return {};
    return finish(s, {});
}

ChildResult killWhileRunning(const std::function<int()>& loop, unsigned delayMicroseconds) {
    const Started s = start([] {}, loop);
    if (s.pid < 0)
        return {};
    // Blocks until the child's first report, which becomes the start of the message.
    std::string first = readFromChild(s.readEnd, 1);
    ::usleep(delayMicroseconds);
    ::kill(s.pid, SIGKILL);
    return finish(s, std::move(first));
}

bool waitForFile(const std::filesystem::path& path, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        std::error_code ec;
        // The error_code form makes an unreadable path count as absent instead of throwing; the
        // path is polled every 20 ms.
        if (std::filesystem::exists(path, ec))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace testing_support
