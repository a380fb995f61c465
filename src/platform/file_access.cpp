/*
 * Answers whether this user can write a given file, and creates folders that only their owner can
 * enter. canWriteFile asks access() about the file and its folder, or, for a file not yet there,
 * about the nearest existing folder above it. makeMissingFoldersPrivate creates each missing level
 * of a path with mode 0700. forcePrivateFolder builds on it, then requires the last level to be a
 * real directory owned by the effective user before setting its mode to 0700.
 */
#include "platform/file_access.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {

// Errors from exists() go into ec and count as "not there", so a path that cannot be examined
// falls through to the walk up its folders.
bool canWriteFile(const std::string& path) {
    std::filesystem::path p(path);
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) {
        // An existing file needs write permission on itself and on its folder. For a bare name
        // such as "a.ini" the parent path is empty, and access on it fails.
        return ::access(p.c_str(), W_OK) == 0 && ::access(p.parent_path().c_str(), W_OK) == 0;
    }
    // For a missing "/home/u/new/a/b.ini" where only "/home/u" exists, this tests "/home/u/new/a",
    // then "/home/u/new", then "/home/u", and answers with the writability of "/home/u".
    for (p = p.parent_path(); !p.empty(); p = p.parent_path()) {
        if (std::filesystem::exists(p, ec))
            return ::access(p.c_str(), W_OK) == 0;
        // The parent of "/" is "/" itself, so this stop ends the walk at the root. A relative path
        // ends instead when its parent becomes empty.
        if (p == p.root_path())
            break;
    }
    return false;
}

bool makeMissingFoldersPrivate(const std::string& folder, std::string* reason) {
    std::filesystem::path target = std::filesystem::path(folder).lexically_normal();
    if (!target.has_filename() && target.has_parent_path())
        target = target.parent_path();  // "a/b/" names "a/b"
    if (target.empty()) {
        if (reason)
            *reason = "no folder named";
        return false;
    }
    std::filesystem::path level;
    // Each pass adds one component, so "a/b/c" tries mkdir on "a", then "a/b", then "a/b/c".
    // EEXIST is accepted at every level, so existing levels, including "/" of an absolute path,
    // keep their modes, and the umask can only narrow 0700.
    for (const auto& part : target) {
        level /= part;
        if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) {
            if (reason)
                *reason = folder + ": " + std::strerror(errno);
            return false;
        }
    }
    std::error_code ec;
    // mkdir also reports EEXIST when the last level is a plain file, so only this check catches a
    // target that exists but is not a folder.
    if (!std::filesystem::is_directory(target, ec)) {
        if (reason)
            *reason = folder + ": " + (ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

bool forcePrivateFolder(const std::string& folder) {
    if (!makeMissingFoldersPrivate(folder))
        return false;
    // The path is normalised exactly as in makeMissingFoldersPrivate, so that lstat examines the
    // same level that was just made.
    std::filesystem::path target = std::filesystem::path(folder).lexically_normal();
    if (!target.has_filename() && target.has_parent_path())
        target = target.parent_path();
    struct stat st {};
    // lstat does not follow a symbolic link, so a link at the last level fails S_ISDIR. A folder
    // owned by another user is refused rather than changed.
    if (::lstat(target.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    // All permission bits, including setuid, setgid and sticky, are compared, and chmod runs only
    // when they differ from 0700.
    if ((st.st_mode & 07777) != 0700 && ::chmod(target.c_str(), 0700) != 0)
        return false;
    return true;
}

}  // namespace platform
