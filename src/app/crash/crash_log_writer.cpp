/*
 * Writes the crash log from a crash error and the start-time header, using only fixed-size buffers
 * and system calls. CivilTimeAt turns seconds since 1970 at a fixed UTC offset into date, time and
 * weekday without the C library's time-zone code. AppendDateTimePicture renders the locale's
 * pictures from that result. WriteCrashLog creates the file through the open folder descriptor and
 * writes each line through LogFile, which keeps the first errno and skips every write after it.
 */
#include "app/crash/crash_log_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace app {
namespace {

// Indexed by CivilTime::weekday, 0 for Sunday through 6 for Saturday, as CivilTimeAt computes it.
constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Shifts the count to start at 0000-03-01, so each 400-year era has 146097 days and the leap
    // day ends a March-based year. Worked example: days 0 becomes 719468, with era 4, dayOfEra
    // 135080, yearOfEra 369, dayOfYear 306 and mp 10. That gives day 1, month 1 and year 369 +
    // 1600 + 1 = 1970.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    // Rounds toward minus infinity: floorDiv(-1, 86400) is -1, where plain division gives 0.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

class LogFile {
  public:
    explicit LogFile(int fd) : fd_(fd) {}
    // One line and CR LF; remembers the first failure.
    void line(std::string_view text) {
        write(text);
        write("\r\n");
    }
    int error() const { return error_; }

  private:
    // A zero-byte write counts as EIO so the loop cannot spin. Once error_ is set, later lines
    // write nothing.
    void write(std::string_view text) {
        while (error_ == 0 && !text.empty()) {
            const ssize_t n = ::write(fd_, text.data(), text.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                error_ = n < 0 ? errno : EIO;
                return;
            }
            text.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    int fd_;
    int error_ = 0;
};

}  // namespace

CivilTime CivilTimeAt(std::int64_t utcSeconds, long utcOffsetSeconds) {
    const std::int64_t local = utcSeconds + utcOffsetSeconds;
    // Floor division keeps secondOfDay in 0..86399 before 1970 as well: local -1 gives day -1 and
    // 86399 seconds, that is 1969-12-31 23:59:59.
    const std::int64_t days = floorDiv(local, 86400);
    const std::int64_t secondOfDay = local - days * 86400;
    CivilTime t;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(secondOfDay / 3600);
    t.minute = static_cast<int>(secondOfDay / 60 % 60);
    t.second = static_cast<int>(secondOfDay % 60);
    // Computes (days + 4) mod 7 in floor form, because 1970-01-01 was a Thursday: days 0 gives 4
    // and days -1 gives 3.
    t.weekday = static_cast<int>(floorDiv(days + 4, 7) * -7 + days + 4);
    return t;
}

CivilTime LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr)
        return CivilTimeAt(now, 0);
    return CivilTimeAt(now, local.tm_gmtoff);
}

CivilTime LocalTimeNowAtOffset(long utcOffsetSeconds) {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The offset is the one taken at start, so a daylight-saving change since then does not show.
    return CivilTimeAt(now.tv_sec, utcOffsetSeconds);
}

void AppendDateTimePicture(DateTimeText& out, std::string_view picture, const CivilTime& time,
                           const platform::LocaleInfo& locale, std::string_view zoneName) {
    std::size_t i = 0;
    while (i < picture.size()) {
        const char c = picture[i];
        // Quoted text is copied without its quotes. An unclosed quote copies up to the end, and ''
        // adds nothing.
        if (c == '\'') {
            const std::size_t end = picture.find('\'', i + 1);
            out.append(picture.substr(
                i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1));
            i = end == std::string_view::npos ? picture.size() : end + 1;
            continue;
        }
        // This is checked before runs are counted, so the letters of AMPM are not taken as codes
        // or copied.
        if (picture.substr(i, 4) == "AMPM" || picture.substr(i, 4) == "ampm") {
            out.append(time.hour < 12 ? "AM" : "PM");
            i += 4;
            continue;
        }
        // The length of a run of one letter picks the form. In "dd/MM/yyyy" the runs are 2, 1, 2,
        // 1 and 4.
        std::size_t run = 1;
        while (i + run < picture.size() && picture[i + run] == c)
            ++run;
        // One letter asks for width 1 and two or more for width 2. A run longer than a form's
        // longest uses that form, so "ddddd" gives the full day name.
        const int width = run >= 2 ? 2 : 1;
        const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
        switch (c) {
            case 'd':
                if (run >= 4)
                    out.append(kDayNames[time.weekday]);
                else if (run == 3)
                    out.append(std::string_view(kDayNames[time.weekday]).substr(0, 3));
                else
                    out.appendDecimal(static_cast<std::uint64_t>(time.day), width);
                break;
            case 'M':
                if (run >= 4)
                    out.append(locale.longMonthNames[static_cast<std::size_t>(time.month - 1)]);
                else if (run == 3)
                    out.append(locale.shortMonthNames[static_cast<std::size_t>(time.month - 1)]);
                else
                    out.appendDecimal(static_cast<std::uint64_t>(time.month), width);
                break;
            case 'y':
                if (run >= 3)
                    out.appendDecimal(static_cast<std::uint64_t>(time.year), 4);
                else
                    out.appendDecimal(static_cast<std::uint64_t>(time.year % 100), 2);
                break;
            case 'h':
                out.appendDecimal(static_cast<std::uint64_t>(hour12), width);
                break;
            case 'H':
                out.appendDecimal(static_cast<std::uint64_t>(time.hour), width);
                break;
            case 'm':
                out.appendDecimal(static_cast<std::uint64_t>(time.minute), width);
                break;
            case 's':
                out.appendDecimal(static_cast<std::uint64_t>(time.second), width);
                break;
            case 't':
                out.append(zoneName);
                break;
            // Any other character, such as '/', ':' or a blank, is copied as many times as it
            // repeats.
            default:
                for (std::size_t k = 0; k < run; ++k)
                    out.append(c);
        }
        i += run;
    }
}

int WriteCrashLog(int folderFd, const char* fileName, const CrashLogHeader& header,
                  const CivilTime& now, const CrashError& error, bool demangle) {
    // A fresh file: an earlier log is removed first, and whatever stands in its place
    // afterwards (a link, another user's file) makes the creation fail.
    if (::unlinkat(folderFd, fileName, 0) != 0 && errno != ENOENT)
        return errno;
    // Mode 0600 leaves the log to its user only. O_EXCL with O_NOFOLLOW fails on anything created
    // in the name's place after the unlink.
    const int fd =
        ::openat(folderFd, fileName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    LogFile log(fd);
    log.line(header.exePath);
    log.line(header.arguments);
    DateTimeText when;
    AppendDateTimePicture(when, header.locale.shortDateFormat, now, header.locale, header.zoneName);
    when.append(' ');
    AppendDateTimePicture(when, header.locale.longTimeFormat, now, header.locale, header.zoneName);
    log.line(when.view());
    log.line(header.versionText);
    log.line(header.osVersionLine);
    log.line(header.osName);
    log.line(header.totalMemoryKiB);
    log.line(header.availableMemoryKiB);
    // This is the memory available at the moment of the crash, next to the figure from start; the
    // line is empty when it cannot be read.
    FixedText<32> availableNow;
    if (const auto memory = ReadMemInfo())
        availableNow.appendDecimal(memory->availableKiB);
    log.line(availableNow.view());
    log.line("");
    log.line(error.typeName.view());
    log.line(error.message.view());
    FixedText<32> address;
    address.appendAddress(error.address);
    log.line(address.view());
    log.line("");
    FrameLine frame;
    for (int i = 0; i < error.trace.count; ++i) {
        FormatFrameLine(frame, error.trace.frames[i], demangle);
        log.line(frame.view());
    }
    const int result = log.error();
    // A close failure is returned only when no write failed, so the first error is the one
    // reported.
    if (::close(fd) != 0 && result == 0)
        return errno;
    return result;
}

}  // namespace app
