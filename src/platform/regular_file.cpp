/*
 * Looks at and opens paths so that a named pipe, device or socket is never waited on. checkPath
 * only inspects, with lstat and then stat, which tells a missing path from a dangling or looping
 * link. openRegularFile opens non-blocking, confirms a regular file on the open descriptor with
 * fstat and then drops O_NONBLOCK. readRegularFile builds on it to read a whole file, mapping a
 * failed open to Missing or Refused.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

PathCheck checkPath(const std::string& path) {
    PathCheck check;
    struct stat link {};
    // lstat comes first: ENOENT here means nothing at all is at the path, which keeps the default
    // Missing kind with an empty reason.
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno == ENOENT)
            return check;
        check.kind = PathKind::Unreachable;
        check.reason = std::strerror(errno);
        return check;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        const int err = errno;
        if (err == ELOOP) {
            check.kind = PathKind::LinkLoop;
        } else if (err == ENOENT && S_ISLNK(link.st_mode)) {
            check.kind = PathKind::DanglingLink;
        } else {
            check.kind = PathKind::Unreachable;
        }
        check.reason = std::strerror(err);
        return check;
    }
    if (S_ISREG(st.st_mode)) {
        check.kind = PathKind::Regular;
        check.size = static_cast<std::uint64_t>(st.st_size);
    } else if (S_ISDIR(st.st_mode)) {
        check.kind = PathKind::Directory;
        check.reason = std::strerror(EISDIR);
    } else {
        check.kind = PathKind::Special;
        check.reason = kNotRegularFile;
    }
    return check;
}

OpenedFile openRegularFile(const std::string& path, int flags) {
    OpenedFile opened;
    const int access = flags & O_ACCMODE;
    // O_NONBLOCK: a named pipe without a writer would otherwise block the open.
    const int fd = ::open(path.c_str(), access | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        opened.error = errno;
        opened.message = std::strerror(opened.error);
        return opened;
    }
    struct stat st {};
    // Checking the open descriptor rather than the path means the file tested is the one that gets
    // read. When fstat itself fails, st stays zeroed, so that case reports EINVAL.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        opened.error = folder ? EISDIR : EINVAL;
        opened.message = folder ? std::strerror(EISDIR) : kNotRegularFile;
        return opened;
    }
    ::fcntl(fd, F_SETFL, access);  // ordinary reads and writes from here on
    opened.fd = fd;
    return opened;
}

FileContent readRegularFile(const std::string& path) {
    FileContent content;
    const OpenedFile file = openRegularFile(path, O_RDONLY);
    if (file.fd < 0) {
        // A dangling link reads as no file, as it does for every other program.
        content.status = file.error == ENOENT ? ReadStatus::Missing : ReadStatus::Refused;
        content.error = file.message;
        return content;
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried; any other error discards the bytes read so
        // far.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            content.status = ReadStatus::Refused;
            content.error = std::strerror(errno);
            content.bytes.clear();
            ::close(file.fd);
            return content;
        }
        if (n == 0)
            break;
        content.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(file.fd);
    content.status = ReadStatus::Read;
    return content;
}

}  // namespace platform
