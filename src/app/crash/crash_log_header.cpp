/*
 * Gathers the crash log's start-time texts: the executable path and the arguments, the version,
 * the uname line, the os-release name, the /proc/meminfo figures, and the local UTC offset and
 * zone name. CollectCrashLogHeader calls the other functions once. ParseMemInfo and ReadMemInfo
 * work only on fixed buffers and views, so ReadMemInfo can be called again when the log is
 * written.
 */
#include "app/crash/crash_log_header.h"

#include "app/common/os_version.h"

#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace app {
namespace {

// The number after "<key>:" on a line of its own, in kB.
bool memInfoField(std::string_view text, std::string_view key, std::uint64_t& kib) {
    // Works line by line. For "MemTotal:       16318216 kB" and the key "MemTotal", the key must
    // be followed directly by ':', the blanks are skipped, and the digits give 16318216; " kB" is
    // ignored. The first line with the key decides: if no digit follows, the result is false
    // without searching further.
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.size() <= key.size() || line.substr(0, key.size()) != key ||
            line[key.size()] != ':')
            continue;
        std::size_t i = key.size() + 1;
        while (i < line.size() && line[i] == ' ')
            ++i;
        if (i == line.size() || line[i] < '0' || line[i] > '9')
            return false;
        std::uint64_t value = 0;
        while (i < line.size() && line[i] >= '0' && line[i] <= '9')
            value = value * 10 + static_cast<std::uint64_t>(line[i++] - '0');
        kib = value;
        return true;
    }
    return false;
}

std::string executablePath(const char* argv0) {
    char buffer[4096];
    // readlink adds no terminator and fills the whole buffer when the path may be cut short, so
    // only a shorter result is trusted. Otherwise argv[0] is used, or "" when there is none.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n > 0 && static_cast<std::size_t>(n) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(n));
    return argv0 ? argv0 : "";
}

}  // namespace

std::optional<MemoryFigures> ParseMemInfo(std::string_view text) {
    MemoryFigures figures;
    if (!memInfoField(text, "MemTotal", figures.totalKiB))
        return std::nullopt;
    // MemAvailable is used when present and MemFree otherwise; both go into the same field.
    if (!memInfoField(text, "MemAvailable", figures.availableKiB) &&
        !memInfoField(text, "MemFree", figures.availableKiB))
        return std::nullopt;
    return figures;
}

std::optional<MemoryFigures> ReadMemInfo() {
    const int fd = ::open("/proc/meminfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    char buffer[8192];
    std::size_t size = 0;
    // Reads until end of file, an error or a full buffer. EINTR retries the read, and any text
    // beyond 8192 bytes is not parsed.
    while (size < sizeof buffer) {
        const ssize_t n = ::read(fd, buffer + size, sizeof buffer - size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return ParseMemInfo(std::string_view(buffer, size));
}

std::string OsNameFromOsRelease(std::string_view text) {
    const std::string name = OsReleaseName(text);
    return name.empty() ? "Linux" : name;
}

std::string OsVersionLine(std::string_view sysname, std::string_view release,
                          std::string_view version, std::string_view machine) {
    std::string line(sysname);
    // Empty parts are skipped, so there are no doubled blanks: ("Linux", "", "#1", "x86_64") gives
    // "Linux #1 x86_64".
    for (std::string_view part : {release, version, machine}) {
        if (!part.empty())
            (line += ' ') += part;
    }
    return line;
}

std::string CrashVersionText(const TVersionInfo& version) {
    const std::string attributes = version.ModuleAttributes();
    return attributes.empty() ? version.FileVersion : version.FileVersion + " [" + attributes + "]";
}

std::string ArgumentsLine(int argc, const char* const* argv) {
    std::string line;
    // Each argument ends in a blank, the last one too: "prog -a b" gives "-a b ". With only the
    // program's name the line is empty.
    for (int i = 1; i < argc; ++i)
        (line += argv[i]) += ' ';
    return line;
}

CrashLogHeader CollectCrashLogHeader(int argc, const char* const* argv, const TVersionInfo& version,
                                     const platform::LocaleInfo& locale) {
    CrashLogHeader header;
    header.exePath = executablePath(argc > 0 ? argv[0] : nullptr);
    header.arguments = ArgumentsLine(argc, argv);
    header.versionText = CrashVersionText(version);
    struct utsname system {};
    if (::uname(&system) == 0)
        header.osVersionLine =
            OsVersionLine(system.sysname, system.release, system.version, system.machine);
    header.osName = OsNameFromOsRelease(ReadOsRelease());
    // Both memory lines stay empty when /proc/meminfo cannot be read or parsed.
    if (const auto memory = ReadMemInfo()) {
        header.totalMemoryKiB = std::to_string(memory->totalKiB);
        header.availableMemoryKiB = std::to_string(memory->availableKiB);
    }
    header.locale = locale;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The zone is copied now because tm_zone points at the library's storage. When localtime_r
    // fails, the offset stays 0 and the zone stays empty.
    if (::localtime_r(&now, &local)) {
        header.utcOffsetSeconds = local.tm_gmtoff;
        header.zoneName = local.tm_zone ? local.tm_zone : "";
    }
    return header;
}

}  // namespace app
