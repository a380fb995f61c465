/*
 * Builds the diagnostics' OS text by reading an os-release file, picking its name fields with a
 * small key=value parser, and joining them with uname's kernel name and release. The parser and
 * the joiner work on given texts. The parameterless OsVersionText only gathers the live inputs and
 * passes them on.
 */
#include "app/common/os_version.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>
#include <string_view>

namespace app {
namespace {

// The value of `key=` in os-release text, its quotes and backslash escapes removed.
std::string osReleaseValue(std::string_view text, std::string_view key) {
    // The first line that starts with exactly "key=" decides the result, even when its value is
    // empty. "NAME" does not match "PRETTY_NAME=" because the compare starts at column 0, and
    // "NAMEX=" fails the '=' check.
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        if (line.size() <= key.size() || line.compare(0, key.size(), key) != 0 ||
            line[key.size()] != '=')
            continue;
        std::string_view value(line);
        value.remove_prefix(key.size() + 1);
        std::string out;
        char quote = 0;
        // A quoted value ends at its matching quote. Inside double quotes a backslash takes the
        // next character literally, e.g. "A \"B\"" gives A "B". Single quotes have no escapes, and
        // an unquoted value is taken whole.
        if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
            quote = value.front();
            value.remove_prefix(1);
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (quote && value[i] == quote)
                break;
            if (quote == '"' && value[i] == '\\' && i + 1 < value.size())
                ++i;
            out += value[i];
        }
        return out;
    }
    return {};
}

std::string fileText(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    // A file that does not open gives an empty text, which ReadOsRelease treats as absent.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string OsVersionText(const std::string& osRelease, const std::string& kernelName,
                          const std::string& kernelRelease) {
    std::string kernel = kernelName;
    // The two kernel parts are joined with a blank only when both are present, e.g. "Linux" and
    // "6.1.0" give "Linux 6.1.0".
    if (!kernelRelease.empty())
        kernel += (kernel.empty() ? "" : " ") + kernelRelease;
    const std::string name = OsReleaseName(osRelease);
    if (name.empty())
        return kernel;
    return kernel.empty() ? name : name + ", " + kernel;
}

std::string OsReleaseName(std::string_view text) {
    std::string name = osReleaseValue(text, "PRETTY_NAME");
    if (!name.empty())
        return name;
    name = osReleaseValue(text, "NAME");
    const std::string version = osReleaseValue(text, "VERSION");
    if (!name.empty() && !version.empty())
        name += ' ' + version;
    return name;
}

std::string ReadOsRelease() {
    std::string release = fileText("/etc/os-release");
    // An empty /etc/os-release counts as missing, so the second file is tried.
    return release.empty() ? fileText("/usr/lib/os-release") : release;
}

std::string OsVersionText() {
    const std::string release = ReadOsRelease();
    struct utsname system {};
    // When uname fails, the text is just the distribution name, or empty.
    if (::uname(&system) != 0)
        return OsVersionText(release, {}, {});
    return OsVersionText(release, system.sysname, system.release);
}

}  // namespace app
