#pragma once

// The crash log's texts that are known when the program starts: the executable, its
// arguments, the version, the system and the memory at start, and the date and time
// pictures of the locale. They are gathered once, before any window, so that writing a
// log later needs no allocation.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/common/version_info.h"
#include "platform/locale_info.h"

namespace app {

struct CrashLogHeader {
    std::string exePath;             // line 1: the executable's full path
    std::string arguments;           // line 2: every argument followed by a blank
    std::string versionText;         // line 4: "4.0.0.0" or "4.0.0.0 [Pre-release version]"
    std::string osVersionLine;       // line 5: "Linux 6.1.0-18-amd64 #1 SMP ... x86_64"
    std::string osName;              // line 6: "Debian GNU/Linux 12 (bookworm)"
    std::string totalMemoryKiB;      // line 7
    std::string availableMemoryKiB;  // line 8: available at start
    // Line 3 is written in the locale's short date and long time pictures.
    platform::LocaleInfo locale;
    // The local time's offset from UTC and its zone's abbreviation, taken at start for
    // the signal handler, which may not ask the time zone database.
    long utcOffsetSeconds = 0;
    std::string zoneName;
};

// Physical memory in KiB as /proc/meminfo states it.
struct MemoryFigures {
    std::uint64_t totalKiB = 0;
    std::uint64_t availableKiB = 0;
};

// Reads "MemTotal" and "MemAvailable" (older kernels: "MemFree") from the text of
// /proc/meminfo; nothing when either is missing. Allocates nothing.
std::optional<MemoryFigures> ParseMemInfo(std::string_view text);
// The same from the running system. Allocates nothing and may run in a signal handler.
std::optional<MemoryFigures> ReadMemInfo();

// The operating-system name from the text of os-release: PRETTY_NAME, else NAME and
// VERSION; "Linux" when the text names none.
std::string OsNameFromOsRelease(std::string_view text);

// "<system> <release> <version> <machine>" as uname states them.
std::string OsVersionLine(std::string_view sysname, std::string_view release,
                          std::string_view version, std::string_view machine);

// The file version followed by " [", the module attributes and "]" when there are any.
std::string CrashVersionText(const TVersionInfo& version);

// Every argument after the program's name followed by a blank.
std::string ArgumentsLine(int argc, const char* const* argv);

// All of the above for this process.
CrashLogHeader CollectCrashLogHeader(int argc, const char* const* argv, const TVersionInfo& version,
                                     const platform::LocaleInfo& locale);

}  // namespace app
