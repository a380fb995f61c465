/*
 * Replaces files whole. writeFileAtomically resolves a symbolic link to its target and writes the
 * bytes into a mkstemp file beside it. It then checks the written size, copies the old file's
 * permission bits and flushes, before renaming over the target (or, with failIfExists, moving
 * without replacing) and flushing the folder. TempFile removes the temporary file on every early
 * return. keepSideCopy uses the no-replace mode to pick a fresh timestamped name, and a
 * process-wide hook set through setWriteFaultHook or failNthWrite can make chosen calls fail in
 * their write step.
 */
#include "platform/safe_file_write.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ctime>
#include <memory>

#include "platform/regular_file.h"

namespace platform {
namespace {

WriteFaultHook& faultHook() {
    static WriteFaultHook hook;
    return hook;
}

std::string systemMessage(int code) {
    return std::strerror(code);
}

// Stores the message only when the caller asked for one, and always returns false so that callers
// can return its result directly.
bool fail(std::string* error, const std::string& what) {
    if (error)
        *error = what;
    return false;
}

// Closes the descriptor and removes the temporary file unless it was committed.
class TempFile {
  public:
    TempFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
    ~TempFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!committed_)
            ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    bool close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0;
    }
    void commit() { committed_ = true; }

  private:
    std::string path_;
    int fd_;
    bool committed_ = false;
};

bool writeAll(int fd, std::string_view bytes, bool injectFault, std::string* error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Writes at most 64 KiB per call. With a fault injected each chunk is halved, so a 10-byte
        // buffer writes 5 bytes and then fails, and a 1-byte buffer writes none.
        std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 1 << 16);
        if (injectFault)
            chunk = chunk / 2;  // a short write, as on a full disk
        const ssize_t n = chunk == 0 ? 0 : ::write(fd, bytes.data() + done, chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(error, systemMessage(errno));
        }
        // A zero-byte write would loop forever, so it is reported as a full disk.
        if (injectFault || n == 0)
            return fail(error, systemMessage(ENOSPC));
        done += static_cast<std::size_t>(n);
    }
    // Reached with a fault only for empty bytes, which skip the loop; the call still fails.
    if (injectFault)
        return fail(error, systemMessage(ENOSPC));
    return true;
}

// Renames without replacing; file systems without that rename get a hard link instead
// (the caller removes the temporary name afterwards).
bool moveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // EINVAL or ENOSYS mean the kernel or file system lacks the no-replace rename; any other
    // error, such as EEXIST, is final.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    return ::link(from.c_str(), to.c_str()) == 0;
}

void syncFolder(const std::filesystem::path& folder) {
    // A path with no folder part lives in the current directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A symbolic link keeps pointing at its file: the file it names is the one replaced.
// Empty for a loop of links, which names no file at all.
std::string replacementTarget(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p(path);
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) {
        // weakly_canonical follows every link in the chain; any failure to resolve it returns
        // empty, which the caller reports as ELOOP.
        const auto resolved = std::filesystem::weakly_canonical(p, ec);
        if (!ec)
            return resolved.string();
        return {};
    }
    return path;
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

std::string keepSideCopy(const std::string& path, const std::string& tag, std::string_view bytes,
                         std::string* error) {
    const std::string base = path + "." + tag + "-" + timeStamp();
    FileWriteOptions options;
    options.failIfExists = true;
    std::string why;
    // Tries the plain name first, then -2 up to -99. Only an EEXIST message moves on to the next
    // name; any other failure ends the search.
    for (int n = 1; n < 100; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        if (writeFileAtomically(name, bytes, &why, options))
            return name;
        if (why != systemMessage(EEXIST))
            break;
    }
    fail(error, why);
    return {};
}

bool renameWithoutReplacing(const std::string& from, const std::string& to, std::string* error) {
    if (!moveWithoutReplacing(from, to))
        return fail(error, systemMessage(errno));
    // After a hard link the old name is still there.
    if (::access(from.c_str(), F_OK) == 0)
        ::unlink(from.c_str());
    return true;
}

void setWriteFaultHook(WriteFaultHook hook) {
    faultHook() = std::move(hook);
}

void failNthWrite(int n) {
    auto remaining = std::make_shared<int>(n);
    // After it has fired once the hook stays installed but lets every write through.
    setWriteFaultHook([remaining](const std::string&) { return --*remaining == 0; });
}

bool writeFileAtomically(const std::string& requestedPath, std::string_view bytes,
                         std::string* error, const FileWriteOptions& options) {
    if (requestedPath.empty())
        return fail(error, systemMessage(ENOENT));
    const std::string path = replacementTarget(requestedPath);
    if (path.empty())
        return fail(error, systemMessage(ELOOP));
    if (options.sizeMultiple > 0 && bytes.size() % options.sizeMultiple != 0) {
        return fail(error, "The data to write has a wrong size.");
    }
    // The hook is asked once per call, with the path as given, before any link is resolved.
    const bool injectFault = faultHook() && faultHook()(requestedPath);

    const std::filesystem::path target(path);
    mode_t mode = static_cast<mode_t>(options.newFileMode);
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            return fail(error, systemMessage(EISDIR));
        if (!S_ISREG(old.st_mode))
            return fail(error, kNotRegularFile);
        // An existing file passes its permission bits, setuid and sticky bits included, on to its
        // replacement; a missing target gets newFileMode.
        mode = old.st_mode & 07777;
    } else if (errno == ELOOP) {
        return fail(error, systemMessage(ELOOP));
    }

    std::string pattern = path + ".tmp-XXXXXX";
    // Created in the target's own folder, so the final rename stays on one file system.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return fail(error, systemMessage(errno));
    TempFile temp(pattern, fd);

    if (!writeAll(temp.fd(), bytes, injectFault, error))
        return false;
    struct stat written {};
    if (::fstat(temp.fd(), &written) != 0)
        return fail(error, systemMessage(errno));
    // Checks the file's size against the bytes as a second guard after every write was checked.
    if (static_cast<std::size_t>(written.st_size) != bytes.size()) {
        return fail(error, systemMessage(ENOSPC));
    }
    if (::fchmod(temp.fd(), mode) != 0)
        return fail(error, systemMessage(errno));
    // Flushes the data before the rename makes it visible under the target name.
    if (::fsync(temp.fd()) != 0)
        return fail(error, systemMessage(errno));
    if (!temp.close())
        return fail(error, systemMessage(errno));
    if (options.failIfExists) {
        if (!moveWithoutReplacing(temp.path(), path))
            return fail(error, systemMessage(errno));
        if (::access(temp.path().c_str(), F_OK) == 0)
            ::unlink(temp.path().c_str());
    } else if (::rename(temp.path().c_str(), path.c_str()) != 0) {
        return fail(error, systemMessage(errno));
    }
    temp.commit();
    // Flushes the folder so that the new name itself is recorded; a failure here is not reported.
    syncFolder(target.parent_path());
    return true;
}

}  // namespace platform
