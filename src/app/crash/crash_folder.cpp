/*
 * Opens the crash-log folder, checks it and then owns its descriptor. open() checks the owner and
 * the write permission through the descriptor it keeps, so the checks and the later creation of
 * the log refer to the same directory even if the path is renamed or replaced. A move hands the
 * descriptor over and leaves the source at -1, so only one object closes it.
 */
#include "app/crash/crash_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace app {
namespace {

constexpr const char* kProbeName = ".debt-crash-probe";

bool probeWritable(int fd) {
    // The probe is created exclusively and without following links, so a leftover file or a link
    // with that name fails the probe and is not reused. Success needs the file to be seen, then
    // removed, then missing with ENOENT.
    const int probe =
        ::openat(fd, kProbeName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (probe < 0)
        return false;
    struct stat st {};
    const bool existed = ::fstatat(fd, kProbeName, &st, AT_SYMLINK_NOFOLLOW) == 0;
    ::close(probe);
    const bool removed = ::unlinkat(fd, kProbeName, 0) == 0;
    const bool gone = ::fstatat(fd, kProbeName, &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
    return existed && removed && gone;
}

}  // namespace

CrashFolder::~CrashFolder() {
    if (fd_ >= 0)
        ::close(fd_);
}

CrashFolder::CrashFolder(CrashFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

CrashFolder& CrashFolder::operator=(CrashFolder&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

CrashFolder CrashFolder::open(const std::string& folder, std::string* why) {
    CrashFolder result;
    auto refuse = [&](const std::string& reason) {
        if (why)
            *why = reason;
        return CrashFolder();
    };
    if (folder.empty())
        return refuse("no folder");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return refuse(std::strerror(errno));
    // The descriptor is stored before the checks, so when a check refuses, the destructor of
    // `result` closes it.
    result.fd_ = fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return refuse(std::strerror(errno));
    const bool own = st.st_uid == ::geteuid();
    const bool systemShared = st.st_uid == 0 && (st.st_mode & S_ISVTX) != 0;
    if (!own && !systemShared)
        return refuse("the folder belongs to another user");
    if (!probeWritable(fd))
        return refuse("the folder is not writable");
    result.path_ = folder.back() == '/' ? folder : folder + '/';
    return result;
}

}  // namespace app
