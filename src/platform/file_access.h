#pragma once

// Questions and preparations about where the program may write: whether a file can be
// written by this user, and folders that only this user may enter.

#include <string>

namespace platform {

// Whether `path` may be written: the file, when it exists, and its folder are writable
// for this user; for a file not there yet, the nearest existing folder on the way to it.
bool canWriteFile(const std::string& path);

// Makes every missing level of `folder` for the user only (0700); levels that exist keep
// their permissions. False, with the system's reason in `reason`, when a level cannot be
// made or `folder` is not a folder afterwards.
bool makeMissingFoldersPrivate(const std::string& folder, std::string* reason = nullptr);

// Makes `folder` with every missing level, each new level readable by its owner only
// (0700), and leaves the last level at 0700. False when a level cannot be made, or the
// folder is a symbolic link or belongs to another user (in a shared folder such as the
// temporary one somebody else may have made it first).
bool forcePrivateFolder(const std::string& folder);

}  // namespace platform
