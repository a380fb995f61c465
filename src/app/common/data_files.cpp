/*
 * Locates, measures, copies and relocates the debt data file. Reads go through ReadWholeFile and
 * writes through an atomic file write, and each copy then takes on the source's modification time.
 * MoveDataFile uses those times and sizes to decide which of two copies to keep. Before it
 * replaces a file, it first saves that file under a free "_replaced" name.
 */
#include "app/common/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "app/common/folders.h"
#include "platform/regular_file.h"
#include "platform/safe_file_write.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Copies the file over `to` (or, with `keepExisting`, only to a name still free), keeping
// its modification time as a Windows file copy does. Returns the system's message on
// failure, else an empty text.
std::string copyOver(const std::string& from, const std::string& to, bool keepExisting = false) {
    std::string bytes;
    if (std::string error = ReadWholeFile(from, bytes); !error.empty())
        return error;
    std::string error;
    platform::FileWriteOptions options;
    options.failIfExists = keepExisting;
    // With failIfExists set, the write is asked to fail when the target already exists instead of
    // replacing it.
    if (!platform::writeFileAtomically(to, bytes, &error, options)) {
        return error.empty() ? "I/O error" : error;
    }
    std::error_code ec;
    // Copying the time is best effort: an error here still counts as success.
    const auto time = fs::last_write_time(from, ec);
    if (!ec)
        fs::last_write_time(to, time, ec);
    return {};
}

}  // namespace

std::string ReadWholeFile(const std::string& path, std::string& bytes) {
    platform::FileContent content = platform::readRegularFile(path);
    // Missing without a message reports the system's text for "no such file"; any status other
    // than Missing or Refused returns the bytes.
    if (content.status == platform::ReadStatus::Missing)
        return content.error.empty() ? std::strerror(ENOENT) : content.error;
    if (content.status == platform::ReadStatus::Refused)
        return content.error;
    bytes = std::move(content.bytes);
    return {};
}

std::string SharedDataFolder() {
    return GetDocumentsFolder(true) + kSharedDataFolder;
}

std::string DataFilePathFor(int prefLocation, const std::string& programFolder) {
    if (prefLocation == kPortableLocation)
        return programFolder + kDataFileName;
    return SharedDataFolder() + "/" + kDataFileName;
}

std::int64_t FileSizeOf(const std::string& path) {
    std::error_code ec;
    // A missing path, a folder or any error counts as 0 bytes, unlike FileByteCount, which returns
    // -1.
    if (!fs::is_regular_file(path, ec))
        return 0;
    const auto size = fs::file_size(path, ec);
    return ec ? 0 : static_cast<std::int64_t>(size);
}

std::int64_t FileByteCount(const std::string& path) {
    const int fd = platform::openRegularFile(path, O_RDONLY).fd;
    if (fd < 0)
        return -1;
    struct stat st {};
    const int rc = ::fstat(fd, &st);
    ::close(fd);
    return rc == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
}

bool CopyFileNoOverwrite(const std::string& from, const std::string& to) {
    std::error_code ec;
    // Fails at once when the target exists or the source is not a regular file.
    if (fs::exists(to, ec) || !fs::is_regular_file(from, ec))
        return false;
    return copyOver(from, to, true).empty();
}

std::string DataFileKeepPath(const std::string& dataFilePath) {
    const fs::path data(dataFilePath);
    const std::string stem = data.stem().string() + "_replaced";
    std::error_code ec;
    // For "Debts4.dat" it tries "Debts4_replaced.~dat", then "Debts4_replaced2.~dat", and so on.
    for (int n = 1;; ++n) {
        const fs::path candidate =
            data.parent_path() / (stem + (n == 1 ? "" : std::to_string(n)) + ".~dat");
        // symlink_status makes even a dangling link count as a taken name.
        if (!fs::exists(fs::symlink_status(candidate, ec)))
            return candidate.string();
    }
}

std::optional<platform::BoxMessage> MoveDataFile(int oldLocation, int newLocation,
                                                 const std::string& programFolder,
                                                 const std::string& displayName) {
    if (oldLocation == newLocation)
        return std::nullopt;
    const std::string oldPath = DataFilePathFor(oldLocation, programFolder);
    const std::string newPath = DataFilePathFor(newLocation, programFolder);
    const auto failure = [&](const std::string& error) {
        return platform::BoxMessage{
            displayName + ": Error copying debt file",
            "The debt file could not be copied due to the following error:\r\n" + error,
            platform::MsgIcon::Warning};
    };
    std::error_code ec;
    if (fs::exists(oldPath, ec) && fs::exists(newPath, ec)) {
        const auto oldTime = fs::last_write_time(oldPath, ec);
        const auto newTime = fs::last_write_time(newPath, ec);
        // Same size and same time: taken as the same file, so nothing is copied.
        if (FileSizeOf(oldPath) == FileSizeOf(newPath) && oldTime == newTime)
            return std::nullopt;
        // The copy at the new location is as new or newer: it is kept, and the old one is not
        // copied.
        if (!(oldTime > newTime))
            return std::nullopt;
        // The plans of the file about to be replaced may exist nowhere else.
        if (std::string error = copyOver(newPath, DataFileKeepPath(newPath), true); !error.empty())
            return failure(error);
    }
    // Reached when the old copy is newer or one of the two files is missing; the old file is
    // copied over the new path.
    if (std::string error = copyOver(oldPath, newPath); !error.empty())
        return failure(error);
    return std::nullopt;
}

}  // namespace app
