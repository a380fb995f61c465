#pragma once

// Writes the crash log "Error - <program>.txt": a file written anew at each crash, lines
// ending in CR LF: the program, its arguments, the time, the version, the system, the
// memory, the error's type, message and address, then the stack one frame a line.
// Writing allocates nothing unless names are demangled, so a signal handler may use it.

#include <cstdint>
#include <string_view>

#include "app/crash/crash_log_header.h"
#include "app/crash/fixed_text.h"
#include "app/crash/stack_trace.h"

namespace app {

// A moment in local time.
struct CivilTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int weekday = 4;  // 0 Sunday
};

// The local time of `utcSeconds` (seconds since 1970) at a fixed offset from UTC.
CivilTime CivilTimeAt(std::int64_t utcSeconds, long utcOffsetSeconds);
// Now, from the time zone database (not in a signal handler).
CivilTime LocalTimeNow();
// Now, at the offset taken when the program started (for the signal handler).
CivilTime LocalTimeNowAtOffset(long utcOffsetSeconds);

// `time` written with a date or time picture of the locale: d dd ddd dddd, M MM MMM MMMM,
// yy yyyy, h hh (12 hours), H HH, m mm, s ss, AMPM or ampm (the day half), t (the zone);
// text in single quotes is copied.
using DateTimeText = FixedText<256>;
void AppendDateTimePicture(DateTimeText& out, std::string_view picture, const CivilTime& time,
                           const platform::LocaleInfo& locale, std::string_view zoneName);

// What failed: the error's type and message, its address and the stack.
struct CrashError {
    FixedText<256> typeName;  // "std::runtime_error", "SIGSEGV"
    FixedText<1024> message;
    std::uintptr_t address = 0;
    StackTrace trace;
};

// Writes the log as `fileName` in the open folder `folderFd`, replacing an earlier log:
// a link or a file of another user in its place is never written through. Returns 0, or
// the errno of the call that failed.
int WriteCrashLog(int folderFd, const char* fileName, const CrashLogHeader& header,
                  const CivilTime& now, const CrashError& error, bool demangle);

}  // namespace app
