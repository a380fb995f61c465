// The pieces of the crash log and of the bug reporter's call, without a crash: the texts
// gathered at start, the time line, the log file itself, its folder and the reporter's
// arguments.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "app/crash/bug_reporter.h"
#include "app/crash/crash_folder.h"
#include "app/crash/crash_log_header.h"
#include "app/crash/crash_log_writer.h"
#include "app/crash/stack_trace.h"
#include "temp_home.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::writeFile;

// ParseMemInfo takes MemTotal and MemAvailable, falls back to MemFree when MemAvailable is absent,
// and gives nullopt when MemTotal is missing or has no number. The third case has no final newline
// and still parses.
TEST(CrashLogTexts, MemoryFiguresComeFromMemInfo) {
    struct Case {
        const char* text;
        std::optional<std::pair<std::uint64_t, std::uint64_t>> figures;
    };
    const Case cases[] = {
        {"MemTotal:       16314436 kB\nMemFree:         1234 kB\nMemAvailable:   9876543 kB\n",
         std::pair<std::uint64_t, std::uint64_t>{16314436, 9876543}},
        // Kernels before 3.14 have no MemAvailable.
        {"MemTotal: 2048 kB\nMemFree: 512 kB\n",
         std::pair<std::uint64_t, std::uint64_t>{2048, 512}},
        // A field is matched as a whole name, not as the start of another.
        {"MemTotalX: 1 kB\nMemTotal: 7 kB\nMemAvailable: 3 kB",
         std::pair<std::uint64_t, std::uint64_t>{7, 3}},
        {"MemFree: 512 kB\n", std::nullopt},
        {"MemTotal: kB\nMemFree: 1 kB\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto figures = app::ParseMemInfo(c.text);
        ASSERT_EQ(figures.has_value(), c.figures.has_value());
        if (figures) {
            EXPECT_EQ(figures->totalKiB, c.figures->first);
            EXPECT_EQ(figures->availableKiB, c.figures->second);
        }
    }
    // The same parse run on the live system, so it must find both figures on any host running this
    // test.
    EXPECT_TRUE(app::ReadMemInfo().has_value());
}

// PRETTY_NAME wins when present. Otherwise NAME is joined to VERSION with a space. Double or
// single quotes are stripped and backslash escapes undone, and a text with neither name gives
// "Linux".
TEST(CrashLogTexts, SystemNameComesFromOsRelease) {
    const std::pair<const char*, const char*> cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"NAME=Fedora\nVERSION=\"39 (Workstation Edition)\"\n", "Fedora 39 (Workstation Edition)"},
        {"NAME='Alpine'\n", "Alpine"},
        {"PRETTY_NAME=\"Say \\\"hi\\\"\"\n", "Say \"hi\""},
        {"ID=debian\n", "Linux"},
        {"", "Linux"},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(app::OsNameFromOsRelease(text), name) << text;
    // The four uname fields are joined with single spaces, in the order given.
    EXPECT_EQ(app::OsVersionLine("Linux", "6.1.0-18-amd64", "#1 SMP", "x86_64"),
              "Linux 6.1.0-18-amd64 #1 SMP x86_64");
}

// argv[0] is skipped and each later argument is followed by one space, hence the trailing blank in
// "/A /B ". With argc 1 there is nothing to write, so the result is empty.
TEST(CrashLogTexts, ArgumentsAndVersion) {
    const char* argv[] = {"/usr/lib/debt/debt", "/A", "/B", nullptr};
    EXPECT_EQ(app::ArgumentsLine(3, argv), "/A /B ");
    EXPECT_EQ(app::ArgumentsLine(1, argv), "");

    app::TVersionInfo version;
    version.FileVersion = "4.0.1.0";
    EXPECT_EQ(app::CrashVersionText(version), "4.0.1.0");
    // With flags set, the expected labels come after the file version in one bracket, separated by
    // a comma.
    version.Flags = 0x02 | 0x08;
    EXPECT_EQ(app::CrashVersionText(version), "4.0.1.0 [Pre-release, Private version]");
}

// CivilTimeAt adds the offset in seconds before splitting. For example, 1704067199 + 3600 is one
// second before 01:00 on New Year's Day. Weekday counts from Sunday as 0: the epoch's Thursday is
// 4 and the day before it, Wednesday, is 3.
TEST(CrashLogTexts, LocalTimeAtAFixedOffset) {
    struct Case {
        std::int64_t utc;
        long offset;
        app::CivilTime expected;
    };
    const Case cases[] = {
        {0, 0, {1970, 1, 1, 0, 0, 0, 4}},
        {951782400, 0, {2000, 2, 29, 0, 0, 0, 2}},             // leap day
        {1704067199, 3600, {2024, 1, 1, 0, 59, 59, 1}},        // over the year's end
        {1704067200, -5 * 3600, {2023, 12, 31, 19, 0, 0, 0}},  // behind UTC
        {-1, 0, {1969, 12, 31, 23, 59, 59, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc);
        const app::CivilTime t = app::CivilTimeAt(c.utc, c.offset);
        EXPECT_EQ(std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second, t.weekday),
                  std::tie(c.expected.year, c.expected.month, c.expected.day, c.expected.hour,
                           c.expected.minute, c.expected.second, c.expected.weekday));
    }
}

// Pictures follow the locale's names and clock. "hh" turns hour 0 into 12, "ampm" still prints AM
// in capitals, quoted text is copied literally, and "t" prints the zone name handed in as the last
// argument.
TEST(CrashLogTexts, TimeLineFollowsTheLocalesPictures) {
    const app::CivilTime morning{2026, 3, 7, 9, 5, 3, 6};
    const app::CivilTime evening{2026, 12, 24, 21, 45, 0, 4};
    const app::CivilTime midnight{2026, 1, 1, 0, 0, 9, 4};
    const auto us = platform::LocaleInfo::englishUS();
    const auto de = platform::LocaleInfo::germanDE();
    struct Case {
        const char* picture;
        const platform::LocaleInfo& locale;
        app::CivilTime time;
        const char* text;
    };
    const Case cases[] = {
        {"M/d/yyyy", us, morning, "3/7/2026"},
        {"dd.MM.yy", de, morning, "07.03.26"},
        {"dddd, MMMM d, yyyy", us, evening, "Thursday, December 24, 2026"},
        {"ddd d MMM", us, morning, "Sat 7 Mar"},
        {"h:mm:ss AMPM", us, morning, "9:05:03 AM"},
        {"h:mm:ss AMPM", us, evening, "9:45:00 PM"},
        {"hh:mm:ss ampm", us, midnight, "12:00:09 AM"},
        {"HH:mm:ss", de, morning, "09:05:03"},
        {"H:mm 'Uhr' t", de, evening, "21:45 Uhr CET"},
    };
    for (const Case& c : cases) {
        app::DateTimeText text;
        app::AppendDateTimePicture(text, c.picture, c.time, c.locale, "CET");
        EXPECT_EQ(text.view(), c.text) << c.picture;
    }
}

// appendAddress always pads to sixteen upper-case hex digits after "0x". A FixedText<8> keeps only
// the first seven characters of a longer append and cuts the rest.
TEST(CrashLogTexts, AddressesHaveSixteenDigits) {
    app::FixedText<32> text;
    text.appendAddress(0x7f12ab);
    EXPECT_EQ(text.view(), "0x00000000007F12AB");
    text.clear();
    text.appendAddress(~std::uintptr_t{0});
    EXPECT_EQ(text.view(), "0xFFFFFFFFFFFFFFFF");
    app::FixedText<8> small;
    small.append("longer than it holds");
    EXPECT_EQ(small.view(), "longer ");
}

// A named function of this test, exported, for the frame line.
extern "C" __attribute__((noinline)) void crashLogTestCapture(app::StackTrace& trace) {
    // Kept in its own noinline function so that frame 0 of the trace is this function, not
    // CaptureStackTrace itself.
    app::CaptureStackTrace(trace);
}

TEST(CrashStack, FrameLinesNameTheModuleAndTheFunction) {
    app::StackTrace trace;
    crashLogTestCapture(trace);
    // More than one frame proves the walk went past the capturing function into its callers.
    ASSERT_GT(trace.count, 1);
    app::FrameLine line;
    // With the flag true a line holds the address, then module+offset, then function+offset. A
    // null frame below gives just the zero address.
    app::FormatFrameLine(line, trace.frames[0], true);
    EXPECT_THAT(std::string(line.view()),
                testing::MatchesRegex("0x[0-9A-F]{16} app_crash_log_test\\+0x[0-9A-F]+ "
                                      "crashLogTestCapture\\+0x[0-9A-F]+"));
    app::FormatFrameLine(line, nullptr, true);
    EXPECT_EQ(line.view(), "0x0000000000000000");
}

extern "C" __attribute__((noinline)) void crashLogTestThrow() {
    throw std::out_of_range("recorded");
}

// FindThrowSite looks up the last recorded throw by its type_info, so a record survives its catch.
// A later throw of another type does not displace it, and a type never thrown gives false.
TEST(CrashStack, AThrowIsRecordedWithItsStack) {
    try {
        crashLogTestThrow();
    } catch (const std::out_of_range&) {
    }
    // Another exception caught in between does not hide it.
    try {
        throw std::invalid_argument("in between");
    } catch (const std::invalid_argument&) {
    }
    app::ThrowSite site;
    ASSERT_TRUE(app::FindThrowSite(&typeid(std::out_of_range), site));
    ASSERT_GT(site.trace.count, 1);
    // The throw site's address is the first frame of its own stack, the same value the log writes
    // as the error address.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(site.trace.frames[0]), site.address);
    app::FrameLine line;
    app::FormatFrameLine(line, site.trace.frames[0], false);
    EXPECT_NE(line.view().find("crashLogTestThrow"), std::string_view::npos) << line.view();
    EXPECT_FALSE(app::FindThrowSite(&typeid(std::bad_alloc), site));
}

class CrashLogFile : public ::testing::Test {
  protected:
    // The header is filled by hand, so every line of the log except the memory available at write
    // time has a fixed expected value.
    CrashLogFile() {
        header.exePath = "/usr/lib/debt/debt";
        header.arguments = "/A /B ";
        header.versionText = "4.0.0.0";
        header.osVersionLine = "Linux 6.1.0 #1 x86_64";
        header.osName = "Debian GNU/Linux 12 (bookworm)";
        header.totalMemoryKiB = "16314436";
        header.availableMemoryKiB = "9876543";
        header.locale = platform::LocaleInfo::englishUS();
        error.typeName.append("std::runtime_error");
        error.message.append("boom");
        error.address = 0x55d0c0ffee12;
        error.trace.frames[0] = reinterpret_cast<void*>(0x1000);
        error.trace.frames[1] = reinterpret_cast<void*>(0x2000);
        error.trace.count = 2;
        // WriteCrashLog works relative to this descriptor of the folder, not to a path, so the
        // test keeps it open for the fixture's lifetime.
        folderFd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
    }
    ~CrashLogFile() override { ::close(folderFd); }

    int write() {
        // The fixed time 21:05:03 is written in the US picture as "9:05:03 PM". The final true
        // asks for the frame lines to be formatted with symbols, as in FormatFrameLine.
        return app::WriteCrashLog(folderFd, "Error - debt.txt", header, {2026, 3, 7, 21, 5, 3, 6},
                                  error, true);
    }

    testing_support::TempDir dir;
    int folderFd = -1;
    app::CrashLogHeader header;
    app::CrashError error;
};

TEST_F(CrashLogFile, HoldsTheDesignedLinesWithCrLf) {
    ASSERT_EQ(write(), 0);
    const std::string log = readFile(dir / "Error - debt.txt");
    const std::string head =
        "/usr/lib/debt/debt\r\n/A /B \r\n3/7/2026 9:05:03 PM\r\n4.0.0.0\r\n"
        "Linux 6.1.0 #1 x86_64\r\nDebian GNU/Linux 12 (bookworm)\r\n16314436\r\n9876543\r\n";
    // The first eight lines come straight from the header, each ending in CRLF.
    ASSERT_EQ(log.substr(0, head.size()), head);
    // The tail starts by closing the ninth line, then comes an empty line, type, message, error
    // address, another empty line and one line per frame. The addresses 0x1000 and 0x2000 resolve
    // to no symbol, so they stay bare.
    const std::string tail =
        "\r\n\r\nstd::runtime_error\r\nboom\r\n0x000055D0C0FFEE12\r\n\r\n"
        "0x0000000000001000\r\n0x0000000000002000\r\n";
    ASSERT_GE(log.size(), head.size() + tail.size());
    EXPECT_EQ(log.substr(log.size() - tail.size()), tail);
    // Line 9: the memory available now, a number.
    const std::string now = log.substr(head.size(), log.size() - tail.size() - head.size());
    EXPECT_THAT(now, testing::MatchesRegex("[0-9]+"));
}

// The old file is larger and mode 0644. After the write no old byte remains and the mode is owner
// read and write only, so the file was made anew rather than truncated in place.
TEST_F(CrashLogFile, ReplacesAnEarlierLogButNeverWritesThroughALink) {
    writeFile(dir / "Error - debt.txt", std::string(5000, '~'));
    ::chmod((dir / "Error - debt.txt").c_str(), 0644);
    ASSERT_EQ(write(), 0);
    EXPECT_EQ(readFile(dir / "Error - debt.txt").find('~'), std::string::npos);
    EXPECT_EQ(fs::status(dir / "Error - debt.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A link put in its place after the folder was chosen: the log replaces the link,
    // the file it pointed at stays as it was.
    writeFile(dir / "elsewhere", "untouched");
    fs::remove(dir / "Error - debt.txt");
    fs::create_symlink(dir / "elsewhere", dir / "Error - debt.txt");
    // The symlink itself is replaced by a regular file, and its target is left alone.
    ASSERT_EQ(write(), 0);
    EXPECT_EQ(readFile(dir / "elsewhere"), "untouched");
    EXPECT_FALSE(fs::is_symlink(dir / "Error - debt.txt"));
}

TEST_F(CrashLogFile, AFolderThatIsGoneGivesTheSystemsError) {
    testing_support::TempDir other;
    const int fd = ::open(other.path().c_str(), O_RDONLY | O_DIRECTORY);
    fs::remove_all(other.path());
    // The return value is the errno of the failed step; zero means success. A folder deleted under
    // an open descriptor gives ENOENT.
    EXPECT_EQ(app::WriteCrashLog(fd, "Error - debt.txt", header, {}, error, false), ENOENT);
    ::close(fd);
}

TEST(CrashFolderChoice, ProbesAndOwnership) {
    testing_support::TempDir dir;
    std::string why;
    // open probes the folder by writing into it and removes the probe afterwards. On success
    // path() ends in a slash.
    const app::CrashFolder own = app::CrashFolder::open(dir.path().string(), &why);
    ASSERT_TRUE(own.valid()) << why;
    EXPECT_EQ(own.path(), dir.path().string() + "/");
    EXPECT_TRUE(fs::is_empty(dir.path()));  // the probe is gone

    writeFile(dir / "file", "");
    // A regular file, a missing path and an empty string each fail, and a failure can fill why.
    EXPECT_FALSE(app::CrashFolder::open((dir / "file").string(), &why).valid());
    EXPECT_FALSE(app::CrashFolder::open((dir / "missing").string(), &why).valid());
    EXPECT_FALSE(app::CrashFolder::open("", &why).valid());

    if (::geteuid() == 0) {
        // Another user's folder is refused; a system folder with the sticky bit is not.
        fs::create_directories(dir / "theirs");
        ASSERT_EQ(::chown((dir / "theirs").c_str(), 65534, 65534), 0);
        // Only root can hand a folder to another owner, so this branch runs only as root.
        EXPECT_FALSE(app::CrashFolder::open((dir / "theirs").string(), &why).valid());
        EXPECT_EQ(why, "the folder belongs to another user");
        ASSERT_EQ(::chmod((dir / "theirs").c_str(), 01777), 0);
        // The sticky bit does not rescue a folder owned by someone else. The root-owned sticky
        // folder below is accepted.
        EXPECT_FALSE(app::CrashFolder::open((dir / "theirs").string()).valid());
        fs::create_directories(dir / "shared");
        ASSERT_EQ(::chmod((dir / "shared").c_str(), 01777), 0);
        EXPECT_TRUE(app::CrashFolder::open((dir / "shared").string()).valid());
    }
}

TEST(BugReporter, FoundInItsFolderBesideTheProgramOrInCommonFiles) {
    testing_support::TempDir dir;
    const std::string reporterFolder = (dir / "common/Quorvale/").string();
    const std::string programFolder = (dir / "opt/debt/").string();
    const std::string beside = (dir / "opt/Common Files/QVLBugRp.Exe").string();
    fs::create_directories(reporterFolder);
    fs::create_directories(programFolder);
    fs::create_directories(dir / "opt/Common Files");
    // None exists: the last candidate.
    EXPECT_EQ(app::BugReporterPath(reporterFolder, programFolder), beside);
    writeFile(beside, "");
    EXPECT_EQ(app::BugReporterPath(reporterFolder, programFolder), beside);
    writeFile(programFolder + "QVLBugRp", "");
    EXPECT_EQ(app::BugReporterPath(reporterFolder, programFolder), programFolder + "QVLBugRp");
    writeFile(reporterFolder + "QVLBugRp.Exe", "");
    EXPECT_EQ(app::BugReporterPath(reporterFolder, programFolder), reporterFolder + "QVLBugRp.Exe");
}

TEST(BugReporter, TitleAndArguments) {
    struct Case {
        const char* activity;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"", {"Zelvane", "Software\\Quorvale\\Zelvane", "/tmp/Error - debt.txt"}},
        {"  \t", {"Zelvane", "Software\\Quorvale\\Zelvane", "/tmp/Error - debt.txt"}},
        {"FatalError.SaveError ",
         {"Zelvane ", "Software\\Quorvale\\Zelvane", "/tmp/Error - debt.txt",
          "FatalError.SaveError"}},
    };
    // The context is the activity trimmed, and blank or whitespace-only gives none. With a context
    // the title gets a trailing space and the context becomes a fourth argument.
    for (const Case& c : cases) {
        const std::string context = app::CrashReportContext(c.activity);
        EXPECT_EQ(app::CrashReportArguments(app::CrashReportTitle("Zelvane", context),
                                            "/tmp/Error - debt.txt", context),
                  c.arguments)
            << c.activity;
    }
    // The setup call takes the product name and the address as two plain arguments.
    EXPECT_EQ(app::BugReporterSetupArguments("Zelvane", "https://debt.example.org/"),
              (std::vector<std::string>{"Zelvane", "https://debt.example.org/"}));
}

TEST(BugReporter, TheBoxNamesTheLogOrWhyItIsMissing) {
    // An empty failure text means the log was written, so the box reports where it was saved.
    // Lines inside the box text end in CRLF.
    const platform::BoxMessage saved =
        app::ReporterNotStartedMessage("Zelvane", "/tmp/Error - debt.txt", "");
    EXPECT_EQ(saved.caption, "Zelvane Error");
    EXPECT_EQ(saved.icon, platform::MsgIcon::Error);
    EXPECT_THAT(saved.text, testing::EndsWith("was saved as:\r\n/tmp/Error - debt.txt"));
    // A non-empty failure text switches the wording to "could not be saved" and is appended at the
    // end of the box text.
    const platform::BoxMessage lost = app::ReporterNotStartedMessage(
        "Zelvane", "/tmp/Error - debt.txt", "No space left on device");
    EXPECT_THAT(lost.text, testing::HasSubstr("could not be saved as:\r\n/tmp/Error - debt.txt"));
    EXPECT_THAT(lost.text, testing::EndsWith("No space left on device"));
}

}  // namespace
