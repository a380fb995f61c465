#pragma once

// The folder that receives the crash log. It is held open from the moment it is chosen,
// so the log is created in exactly that folder even from a signal handler, and it must
// be the user's own: a folder of another user is refused, except a system temporary
// folder (owned by root with the sticky bit), where nobody can replace the user's file.

#include <string>

namespace app {

class CrashFolder {
  public:
    CrashFolder() = default;
    ~CrashFolder();
    CrashFolder(CrashFolder&& other) noexcept;
    CrashFolder& operator=(CrashFolder&& other) noexcept;
    CrashFolder(const CrashFolder&) = delete;
    CrashFolder& operator=(const CrashFolder&) = delete;

    // The folder when it exists, may hold the user's crash log and passes the writable
    // probe (a file with a fixed name can be created, exists, and is gone after it is
    // deleted); otherwise an empty CrashFolder with `why` set.
    static CrashFolder open(const std::string& folder, std::string* why = nullptr);

    bool valid() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // With a trailing "/".
    const std::string& path() const { return path_; }

  private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace app
