/*
 * Wraps POSIX descriptors for files of fixed-size plan records. Opening goes through the
 * platform's regular-file check. Reads use pread at explicit offsets, so no file position is
 * shared between calls. Writes hand a complete new image of the file to
 * platform::writeFileAtomically. Record counts come from fstat's size divided by the record size,
 * so a partial last record is never counted. Read errors after opening surface as PlanFileError,
 * while open failures stay inside the returned FileHandle with the platform's code and wording.
 */
#include "plan/plan_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/regular_file.h"
#include "platform/safe_file_write.h"

namespace plan {

// Only a handle that owns a descriptor closes it; a moved-from or failed handle holds -1.
FileHandle::~FileHandle() {
    if (fd_ >= 0)
        ::close(fd_);
}

namespace {

FileHandle openRegularFile(const std::string& path, int mode) {
    platform::OpenedFile opened = platform::openRegularFile(path, mode);
    if (opened.fd < 0) {
        // Setting errno here lets a caller that uses lastSystemError after a failed open get the
        // platform's reason.
        errno = opened.error;
        return FileHandle(opened.error, std::move(opened.message));
    }
    return FileHandle(opened.fd);
}

}  // namespace

FileHandle openForReading(const std::string& path) {
    return openRegularFile(path, O_RDONLY);
}

FileHandle openForReadingAndWriting(const std::string& path) {
    return openRegularFile(path, O_RDWR);
}

std::string lastSystemError() {
    return std::system_category().message(errno);
}

int recordCountOf(const FileHandle& file) {
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0)
        throw PlanFileError(lastSystemError());
    if (!S_ISREG(st.st_mode))
        throw PlanFileError("Not a regular file");
    const long long count = st.st_size / static_cast<long long>(kClientRecSize);
    // The count is clamped to the largest int, so the cast cannot overflow for callers that loop
    // over record numbers as int.
    return count > 0x7fffffff ? 0x7fffffff : static_cast<int>(count);
}

bool readAt(const FileHandle& file, long long offset, char* buffer, std::size_t length) {
    std::size_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(file.fd(), buffer + done, length - done,
                                  static_cast<off_t>(offset + static_cast<long long>(done)));
        // An interrupted read is retried at the same position. A return of 0 means end of file and
        // ends the loop as a failure, so a short file never yields a partly filled buffer as
        // success.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool readRecord(const FileHandle& file, int k, TClientRec& out) {
    if (!file.isOpen() || k < 0)
        return false;
    // Reading into a local copy is what leaves `out` untouched when the read stops short.
    TClientRec rec;
    if (!readAt(file, static_cast<long long>(k) * static_cast<long long>(kClientRecSize),
                reinterpret_cast<char*>(&rec), kClientRecSize)) {
        return false;
    }
    out = rec;
    return true;
}

std::string readWholeRecords(const FileHandle& file, std::string* tail) {
    const int count = recordCountOf(file);
    std::string bytes(static_cast<std::size_t>(count) * kClientRecSize, '\0');
    // errno is cleared so that a short read which set no error can be told apart and reported as
    // reading beyond the end.
    errno = 0;
    if (!readAt(file, 0, bytes.data(), bytes.size())) {
        const std::string why = errno != 0 ? lastSystemError() : "Read beyond end of file";
        throw PlanFileError(why);
    }
    if (tail) {
        struct stat st {};
        if (::fstat(file.fd(), &st) != 0)
            throw PlanFileError(lastSystemError());
        const auto size = static_cast<std::size_t>(st.st_size);
        // Example: a file of two records plus 10 bytes gives a tail of 10 bytes, read from just
        // after the second record.
        tail->assign(size > bytes.size() ? size - bytes.size() : 0, '\0');
        errno = 0;
        if (!readAt(file, static_cast<long long>(bytes.size()), tail->data(), tail->size())) {
            throw PlanFileError(errno != 0 ? lastSystemError() : "Read beyond end of file");
        }
    }
    return bytes;
}

bool replaceRecordFile(const std::string& path, std::string_view records, std::string* error) {
    if (records.size() % kClientRecSize != 0) {
        if (error)
            *error = "The new content is not a whole number of plan records";
        return false;
    }
    return platform::writeFileAtomically(path, records, error);
}

bool replaceRecordFileKeepingTail(const std::string& path, std::string_view records,
                                  std::string_view tail, std::string* error, std::string* keptIn) {
    if (!tail.empty()) {
        const std::string side = platform::keepSideCopy(path, "partial", tail, error);
        // An empty side-file path counts as failure, and then the data file is not touched.
        if (side.empty())
            return false;
        if (keptIn)
            *keptIn = side;
    }
    return replaceRecordFile(path, records, error);
}

platform::BoxMessage trailingBytesKeptMessage(std::string_view displayName,
                                              const std::string& dataFilePath,
                                              const std::string& keptIn) {
    return {std::string(displayName) + " Warning",
            "The data file ended in bytes that make no whole plan:\r\n    \"" + dataFilePath +
                "\"\r\n\r\nThey were kept in this file before the data file was rewritten:\r\n"
                "    \"" + keptIn + "\"",
            platform::MsgIcon::Warning};
}

}  // namespace plan
