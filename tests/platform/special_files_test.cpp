// Files that are not what a reader expects: named pipes, devices, folders, loops of
// symbolic links, links to nothing, settings files in UTF-16 or full of junk. Nothing may
// wait on a special file, and nothing may be written over one.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "child_process.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "platform/regular_file.h"
#include "platform/safe_file_write.h"
#include "platform/settings_text.h"
#include "temp_home.h"

namespace {

namespace fs = std::filesystem;
using platform::PathKind;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

void makeFifo(const fs::path& path) {
    // ASSERT in a void helper only returns from the helper, so a failed mkfifo does not stop the
    // calling test.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

void makeLoop(const fs::path& path) {
    // Both links are relative to the same folder and point at each other, so resolving either one
    // never ends.
    fs::create_symlink(path.filename().string() + ".other", path);
    fs::create_symlink(path.filename(), path.string() + ".other");
}

// Runs `body` in a child that an alarm ends after 20 seconds: a reader that waits on a
// named pipe shows as a child killed by SIGALRM instead of a test that never ends.
testing_support::ChildResult withoutHanging(const std::function<int()>& body) {
    // The alarm's default action ends the child, so a hang shows as a signal in the result instead
    // of a stuck run.
    return testing_support::runInChild([&] {
        ::alarm(20);
        return body();
    });
}

TEST(SpecialFilesTest, PathKindsAreToldApart) {
    TempDir dir;
    writeFile(dir / "plans.dat", "12345");
    fs::create_directory(dir / "folder");
    makeFifo(dir / "pipe");
    makeLoop(dir / "loop");
    fs::create_symlink(dir / "nothing", dir / "dangling");
    fs::create_symlink(dir / "plans.dat", dir / "link");
    struct Case {
        fs::path path;
        PathKind kind;
        std::string reason;
    };
    const Case cases[] = {
        {dir / "absent", PathKind::Missing, ""},
        {dir / "plans.dat", PathKind::Regular, ""},
        {dir / "link", PathKind::Regular, ""},
        {dir / "folder", PathKind::Directory, "Is a directory"},
        {dir / "pipe", PathKind::Special, "Not a regular file"},
        {"/dev/null", PathKind::Special, "Not a regular file"},
        {dir / "loop", PathKind::LinkLoop, "Too many levels of symbolic links"},
        {dir / "dangling", PathKind::DanglingLink, "No such file or directory"},
        {dir / "plans.dat" / "below", PathKind::Unreachable, "Not a directory"},
    };
    for (const Case& c : cases) {
        const platform::PathCheck check = platform::checkPath(c.path);
        EXPECT_EQ(check.kind, c.kind) << c.path;
        EXPECT_EQ(check.reason, c.reason) << c.path;
    }
    // The size through the link is that of the five-byte target.
    EXPECT_EQ(platform::checkPath(dir / "link").size, 5u);
}

TEST(SpecialFilesTest, ReadersRefuseSpecialFilesWithoutWaiting) {
    TempDir dir;
    makeFifo(dir / "pipe");
    makeLoop(dir / "loop");
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "nothing", dir / "dangling");
    const auto result = withoutHanging([&] {
        struct Case {
            fs::path path;
            platform::ReadStatus status;
            std::string error;
        };
        const Case cases[] = {
            {dir / "pipe", platform::ReadStatus::Refused, "Not a regular file"},
            {"/dev/zero", platform::ReadStatus::Refused, "Not a regular file"},
            {dir / "loop", platform::ReadStatus::Refused, "Too many levels of symbolic links"},
            {dir / "folder", platform::ReadStatus::Refused, "Is a directory"},
            {dir / "dangling", platform::ReadStatus::Missing, "No such file or directory"},
        };
        // The count of mismatches becomes the child's exit code, and reportToParent carries their
        // text into result.message.
        int wrong = 0;
        for (const Case& c : cases) {
            const platform::FileContent content = platform::readRegularFile(c.path);
            if (content.status != c.status || content.error != c.error) {
                testing_support::reportToParent(c.path.string() + ": " + content.error + "\n");
                ++wrong;
            }
        }
        return wrong;
    });
    EXPECT_EQ(result.signal, 0) << "a reader waited on a special file";
    EXPECT_EQ(result.exitCode, 0) << result.message;
}

TEST(SpecialFilesTest, SettingsFilesThatAreSpecialAreRefusedWithoutWaiting) {
    TempDir dir;
    makeFifo(dir / "user.reg");
    makeFifo(dir / "debt.ini");
    // Each failure returns its own code: 1 means the registry loaded a pipe, 2 a wrong message
    // from it, 3 that IniFile opened a pipe, and 4 a wrong message from IniFile.
    const auto result = withoutHanging([&] {
        platform::Registry registry((dir / "user.reg").string(), (dir / "machine.reg").string());
        try {
            registry.load(platform::RegRoot::CurrentUser);
            return 1;
        } catch (const platform::RegistryError& e) {
            if (std::string(e.what()) != "Not a regular file")
                return 2;
        }
        try {
            platform::IniFile ini((dir / "debt.ini").string());
            return 3;
        } catch (const platform::IniError& e) {
            if (std::string(e.what()) != "Not a regular file")
                return 4;
        }
        return 0;
    });
    EXPECT_EQ(result.signal, 0) << "a settings reader waited on a named pipe";
    EXPECT_EQ(result.exitCode, 0);
}

// A write never replaces something that is not a regular file: the pipe, the device
// node and the loop stay what they were.
TEST(SpecialFilesTest, WritesRefuseTargetsThatAreNotRegularFiles) {
    TempDir dir;
    makeFifo(dir / "pipe.dbt");
    makeLoop(dir / "loop.dbt");
    fs::create_directory(dir / "folder.dbt");
    struct Case {
        fs::path path;
        std::string error;
    };
    const Case cases[] = {
        {dir / "pipe.dbt", "Not a regular file"},
        {"/dev/null", "Not a regular file"},
        {dir / "loop.dbt", "Too many levels of symbolic links"},
        {dir / "folder.dbt", "Is a directory"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(platform::writeFileAtomically(c.path, "new content", &error)) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
    // Each refused target is still the same kind of file afterwards.
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.dbt"));
    EXPECT_TRUE(fs::is_symlink(dir / "loop.dbt"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_directory(dir / "folder.dbt"));
}

TEST(SpecialFilesTest, SideCopiesNeverReplaceEachOther) {
    TempDir dir;
    std::string error;
    // The two copies share the name and reason but must get distinct names, and neither may
    // overwrite the other; user.reg itself never has to exist.
    const std::string first = platform::keepSideCopy(dir / "user.reg", "unreadable", "one", &error);
    const std::string second = platform::keepSideCopy(dir / "user.reg", "unreadable", "two", &error);
    ASSERT_FALSE(first.empty()) << error;
    ASSERT_FALSE(second.empty()) << error;
    EXPECT_NE(first, second);
    EXPECT_EQ(readFile(first), "one");
    EXPECT_EQ(readFile(second), "two");
    EXPECT_EQ(fs::path(first).filename().string().rfind("user.reg.unreadable-", 0), 0u) << first;
    // Side copies are readable and writable by the owner only.
    EXPECT_EQ(fs::status(first).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// Writes the UTF-16 little-endian byte order mark and then each code unit low byte first; a
// character outside the basic plane arrives as two surrogate units.
std::string utf16le(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

TEST(SettingsTextTest, DecodesAndRefusesAsTheReadersNeed) {
    struct Case {
        std::string bytes;
        std::optional<std::string> text;
    };
    // A UTF-8 BOM is dropped, UTF-16 becomes UTF-8 with the surrogate pair joined, bytes that are
    // not UTF-8 pass unchanged, and control bytes, an overlong line or a binary header give
    // nullopt.
    const Case cases[] = {
        {"[A]\r\nx=1\r\n", "[A]\r\nx=1\r\n"},
        {"\xEF\xBB\xBF[A]\n", "[A]\n"},
        {utf16le(u"[A]\r\nName=Grüße \U0001F600\r\n"), "[A]\r\nName=Grüße \xF0\x9F\x98\x80\r\n"},
        {"", ""},
        {"Caf\xE9=1\n", "Caf\xE9=1\n"},  // Windows-1252 text stays as it is
        {std::string("[A]\nx=\0\x01\x02", 9), std::nullopt},
        {std::string(platform::kLongestSettingsLine + 1, 'x'), std::nullopt},
        {"\x7F\x45LF\x02\x01", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::settingsText(c.bytes), c.text) << c.bytes.substr(0, 20);
}

constexpr const char* kHive =
    "Windows Registry Editor Version 5.00\r\n\r\n"
    "[HKEY_CURRENT_USER\\Software\\Quorvale\\Zelvane]\r\n"
    "\"Uses\"=dword:00000007\r\n"
    "\"Name\"=\"Grüße\"\r\n";

TEST(SpecialFilesTest, UtfSixteenHiveKeepsItsValues) {
    TempDir dir;
    std::u16string text;
    // Only the ASCII part is widened byte by byte; the umlauts come from a u"" literal so they
    // become real code units, not the UTF-8 bytes of the source.
    for (const char c : std::string("Windows Registry Editor Version 5.00\r\n\r\n"
                                    "[HKEY_CURRENT_USER\\Software\\Quorvale\\Zelvane]\r\n"
                                    "\"Uses\"=dword:00000007\r\n\"Name\"=\"Gr"))
        text += static_cast<char16_t>(c);
    text += u"üße\"\r\n";
    writeFile(dir / "user.reg", utf16le(text));
    platform::Registry registry((dir / "user.reg").string(), (dir / "machine.reg").string());
    platform::RegistryKey key(registry, platform::RegRoot::CurrentUser);
    ASSERT_TRUE(key.openKey("Software\\Quorvale\\Zelvane", false));
    EXPECT_EQ(key.readInteger("Uses"), 7);
    EXPECT_EQ(key.readString("Name"), "Grüße");
    // A readable UTF-16 hive is decoded without making a side copy.
    EXPECT_TRUE(registry.takeKeptCopies().empty());
    key.writeInteger("Uses", 8);
    key.closeKey();
    // Written back as the program writes every hive: UTF-8.
    EXPECT_NE(readFile(dir / "user.reg").find("\"Name\"=\"Grüße\""), std::string::npos);
}

TEST(SpecialFilesTest, UnreadableHiveIsKeptOnceBeforeItIsReplaced) {
    // Junk bytes, a one-mebibyte line before a valid hive, and an unknown first line are all
    // unreadable, so a valid hive later in the file is not reached.
    const std::string junk[] = {
        std::string("\x00\x13\xFFjunk\x01\x02", 8),
        std::string(1 << 20, 'A') + "\n" + kHive,
        std::string("not a hive at all\n") + kHive,
    };
    for (const std::string& bytes : junk) {
        TempDir dir;
        writeFile(dir / "user.reg", bytes);
        platform::Registry registry((dir / "user.reg").string(), (dir / "machine.reg").string());
        platform::RegistryKey key(registry, platform::RegRoot::CurrentUser);
        // Creating the key succeeds by starting from an empty hive instead of the unreadable one.
        ASSERT_TRUE(key.openKey("Software\\Quorvale\\Zelvane", true));
        EXPECT_FALSE(key.valueExists("Uses"));
        const auto kept = registry.takeKeptCopies();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(readFile(kept[0]), bytes);
        // Read again before anything was written: still empty, and no second copy.
        platform::RegistryKey again(registry, platform::RegRoot::CurrentUser);
        // A second read of the same unreadable file finds it still empty and does not copy it
        // again.
        EXPECT_FALSE(again.openKeyReadOnly("Software\\Quorvale\\Zelvane"));
        EXPECT_TRUE(registry.takeKeptCopies().empty());
        key.writeInteger("Uses", 1);
        key.closeKey();
        // The rewritten file starts with the hive header, and the earlier copy keeps the junk.
        EXPECT_EQ(readFile(dir / "user.reg").rfind("Windows Registry Editor Version 5.00", 0), 0u);
        EXPECT_EQ(readFile(kept[0]), bytes);
    }
}

TEST(SpecialFilesTest, UnreadableHiveThatCannotBeKeptIsNotOverwritten) {
    TempDir dir;
    writeFile(dir / "user.reg", std::string("\x00\x01junk", 6));
    platform::Registry registry((dir / "user.reg").string(), (dir / "machine.reg").string());
    // A test hook makes the copy fail as on a full disk.
    platform::failNthWrite(1);
    platform::RegistryKey key(registry, platform::RegRoot::CurrentUser);
    EXPECT_THROW(key.openKey("Software\\Quorvale\\Zelvane", true), platform::RegistryError);
    // The hook is cleared once the throw has happened, so later writes in this process are not
    // made to fail.
    platform::setWriteFaultHook({});
    EXPECT_EQ(readFile(dir / "user.reg"), std::string("\x00\x01junk", 6));
    EXPECT_TRUE(registry.takeKeptCopies().empty());
}

TEST(SpecialFilesTest, LinkLoopAtTheHiveStaysALoop) {
    TempDir dir;
    makeLoop(dir / "user.reg");
    platform::Registry registry((dir / "user.reg").string(), (dir / "machine.reg").string());
    platform::RegistryHive hive;
    hive.create("Software\\Quorvale\\Zelvane");
    // Both load and store throw, and the link itself stays in place instead of being replaced by a
    // regular file.
    EXPECT_THROW(registry.load(platform::RegRoot::CurrentUser), platform::RegistryError);
    EXPECT_THROW(registry.store(platform::RegRoot::CurrentUser, hive), platform::RegistryError);
    EXPECT_TRUE(fs::is_symlink(dir / "user.reg"));
}

TEST(SpecialFilesTest, UnreadableIniFileIsKeptWhenItIsFirstSaved) {
    TempDir dir;
    // The embedded NUL bytes make the whole file unreadable, so the [Backup] inside it is not
    // parsed.
    const std::string junk("\x00\x01\x02\x03[Backup]\x00", 13);
    writeFile(dir / "debt.ini", junk);
    platform::IniFile ini((dir / "debt.ini").string());
    EXPECT_TRUE(ini.unreadable());
    EXPECT_TRUE(ini.sectionNames().empty());
    ini.writeString("Backup", "Days", "3");
    std::string error;
    ASSERT_TRUE(ini.save(&error)) << error;
    // The first save keeps the unreadable bytes in a side copy before writing the new text.
    ASSERT_FALSE(ini.keptCopy().empty());
    EXPECT_EQ(readFile(ini.keptCopy()), junk);
    EXPECT_EQ(readFile(dir / "debt.ini"), "[Backup]\nDays=3\n");
    // Saved again: the file is its own now, nothing more is kept.
    platform::IniFile again((dir / "debt.ini").string());
    EXPECT_FALSE(again.unreadable());
    ASSERT_TRUE(again.save(&error));
    EXPECT_TRUE(again.keptCopy().empty());
}

TEST(SpecialFilesTest, UtfSixteenIniFileIsRead) {
    TempDir dir;
    writeFile(dir / "PrefLocation.ini", utf16le(u"[Preferences]\r\nLocation=1\r\n"));
    const platform::IniFile ini((dir / "PrefLocation.ini").string());
    EXPECT_EQ(ini.readString("Preferences", "Location", "0"), "1");
}

}  // namespace
