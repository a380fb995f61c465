#include "app/common/os_version.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>

namespace app {
namespace {

// The value of PRETTY_NAME, without its quotes.
std::string prettyName(const std::string& osRelease) {
    std::istringstream lines(osRelease);
    std::string line;
    const std::string key = "PRETTY_NAME=";
    while (std::getline(lines, line)) {
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

std::string fileText(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string OsVersionText(const std::string& osRelease, const std::string& kernelName,
                          const std::string& kernelRelease) {
    std::string kernel = kernelName;
    if (!kernelRelease.empty())
        kernel += (kernel.empty() ? "" : " ") + kernelRelease;
    const std::string name = prettyName(osRelease);
    if (name.empty())
        return kernel;
    return kernel.empty() ? name : name + ", " + kernel;
}

std::string OsVersionText() {
    std::string release = fileText("/etc/os-release");
    if (release.empty())
        release = fileText("/usr/lib/os-release");
    struct utsname system {};
    if (::uname(&system) != 0)
        return OsVersionText(release, {}, {});
    return OsVersionText(release, system.sysname, system.release);
}

}  // namespace app
