#pragma once

// Opening and reading files without ever waiting on a special file. A named pipe, a device
// or a socket where the program expects a file would block an ordinary open() (or feed it
// endless bytes), so every reader opens non-blocking, checks with fstat that it holds a
// regular file and refuses anything else with a message the caller can quote.

#include <cstdint>
#include <string>

namespace platform {

// What lies at a path, looked at without opening it.
enum class PathKind {
    Missing,       // nothing at all at the path
    Regular,       // a regular file (also through symbolic links)
    Directory,     // a folder
    Special,       // a named pipe, a device or a socket
    LinkLoop,      // symbolic links that lead back to themselves
    DanglingLink,  // a symbolic link whose file does not exist
    Unreachable,   // the path cannot be looked at (permissions, a file used as a folder)
};

struct PathCheck {
    PathKind kind = PathKind::Missing;
    std::uint64_t size = 0;  // of a regular file
    std::string reason;      // the system's wording of what is wrong; empty when usable
};

PathCheck checkPath(const std::string& path);

// The text given for a path that holds something other than a regular file.
inline constexpr const char* kNotRegularFile = "Not a regular file";

struct OpenedFile {
    int fd = -1;          // open descriptor (the caller closes it), or -1
    int error = 0;        // errno of the failure; EINVAL for a special file
    std::string message;  // the system's wording, or kNotRegularFile
};

// Opens `path` with `flags` (O_RDONLY or O_RDWR; never creates) only when it is a regular
// file. A folder fails with EISDIR, a named pipe, device or socket with kNotRegularFile;
// the open never waits.
OpenedFile openRegularFile(const std::string& path, int flags);

enum class ReadStatus { Read, Missing, Refused };

struct FileContent {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string error;  // for Refused: the system's wording
};

// Reads a whole regular file. Missing when nothing is at the path (a dangling link
// counts as missing); Refused, with the reason, for anything else that is not a regular
// file or cannot be read.
FileContent readRegularFile(const std::string& path);

}  // namespace platform
