// Settings files that cannot be read: a named pipe is skipped with the store's error box
// and never waited on; a file of junk is kept as a copy before defaults replace it, and
// the user is told once where the copy is.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "child_process.h"
#include "settings/config_base.h"
#include "settings_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::RegRoot;
using settings::cfgPerUserRoam;
using settings::PrefLocation;
using settings::TConfigBase;
using testing_support::readFile;
using testing_support::writeFile;

// The key under which every test here reads and writes the "Menu Style" value.
const std::string kAppearance = "Software\\Quorvale\\Zelvane\\Appearance";

// Base classes are built before members, so the registry, message boxes and program folder of
// SettingsFixture already exist when `config` below is built from them.
class DamagedSettingsTest : public settings_test::SettingsFixture, public ::testing::Test {
  protected:
    std::string userHivePath() const { return registry.hivePath(RegRoot::CurrentUser); }
    // The copies of unreadable files beside `path`.
    static std::vector<fs::path> keptCopies(const fs::path& path) {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(path.parent_path())) {
            // rfind with position 0 is a starts-with test: only names that begin with the watched
            // file's own name followed by ".unreadable-" count as kept copies.
            if (e.path().filename().string().rfind(path.filename().string() + ".unreadable-", 0) == 0)
                found.push_back(e.path());
        }
        return found;
    }
    static testing_support::ExpectedBox keptBox() {
        // The expected text stops at the quote that opens the kept path, so the path itself is
        // left out here and checked in the test body instead.
        auto box = settings_test::boxContaining("Zelvane Warning",
                                                "A settings file could not be read. It has been "
                                                "kept as:\r\n    \"");
        box.icon = platform::MsgIcon::Warning;
        return box;
    }
    // Opens and closes the store on every call, so each call meets the file afresh; -1 is the
    // default handed back when no value was found.
    std::int32_t menuStyle() {
        EXPECT_TRUE(config.OpenPref(cfgPerUserRoam, kAppearance));
        const std::int32_t v = config.GetPrefInteger("Appearance", "Menu Style", -1);
        config.ClosePref();
        return v;
    }

    TConfigBase config{registry, boxes, program()};
};

TEST_F(DamagedSettingsTest, JunkHiveIsKeptAndTheUserToldOnce) {
    // The length 7 is given explicitly because the literal starts with a NUL, where the char*
    // constructor would stop; the whole junk is 7 + 100 = 107 bytes.
    const std::string junk = std::string("\x00\x01\x02junk", 7) + std::string(100, '\xff');
    fs::create_directories(fs::path(userHivePath()).parent_path());
    writeFile(userHivePath(), junk);
    // The box is expected before the first open, because the junk is met at the first read.
    boxes.expect(keptBox());
    // -1: the junk was replaced by defaults, not read as a value.
    EXPECT_EQ(menuStyle(), -1);
    ASSERT_TRUE(config.OpenPref(cfgPerUserRoam, kAppearance));
    config.SetPrefInteger("Appearance", "Menu Style", 3);
    config.ClosePref();
    // Writing and reading back shows that the replaced store works normally.
    EXPECT_EQ(menuStyle(), 3);

    const auto kept = keptCopies(userHivePath());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept[0]), junk);
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The box names the copy's actual path.
    EXPECT_NE(boxes.shown()[0].text.find(kept[0].string()), std::string::npos);
}

TEST_F(DamagedSettingsTest, JunkIniFileIsKeptAtItsFirstSave) {
    config.setPrefLocation(PrefLocation::File);
    fs::create_directories(fs::path(roamingIni()).parent_path());
    // A valid-looking "Menu Style=2" after 1 MiB of junk; the -1 below shows that the file was not
    // partly parsed to reach it.
    const std::string junk = std::string(1 << 20, 'x') + "\n[Appearance]\nMenu Style=2\n";
    writeFile(roamingIni(), junk);
    boxes.expect(keptBox());
    EXPECT_EQ(menuStyle(), -1);
    EXPECT_EQ(menuStyle(), -1);  // the file is the store's own now: no second copy, no box
    const auto kept = keptCopies(roamingIni());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept[0]), junk);
}

TEST_F(DamagedSettingsTest, NamedPipesAreSkippedWithTheStoreBoxWithoutWaiting) {
    fs::create_directories(fs::path(userHivePath()).parent_path());
    // Named pipes where the hive and PrefLocation.ini should be; opening a pipe for reading blocks
    // until a writer appears, so a store that opened them would hang.
    ASSERT_EQ(::mkfifo(userHivePath().c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((programFolder() + "PrefLocation.ini").c_str(), 0600), 0);
    // Runs in a child, where alarm(20) ends a hang with SIGALRM instead of stalling the test run;
    // each distinct return code names the check that failed.
    const auto child = testing_support::runInChild([&] {
        ::alarm(20);
        testing_support::ScriptedMessageBoxes childBoxes;
        auto box = settings_test::boxContaining("Zelvane OpenPref Error", "Not a regular file");
        childBoxes.expect(box);
        TConfigBase store(registry, childBoxes, program());
        store.setPrefLocation(PrefLocation::File);
        // PrefLocation.ini is a pipe, so the File location set just before must give way to
        // Registry.
        store.ReadPrefLocation();
        if (store.prefLocation() != PrefLocation::Registry)
            return 1;
        if (store.OpenPref(cfgPerUserRoam, kAppearance))
            return 2;
        // Every other section fails for the same reason: told once, not once a section.
        if (store.OpenPref(cfgPerUserRoam, "Software\\Quorvale\\Zelvane\\Backup"))
            return 4;
        // Both failed opens together raised exactly one box.
        if (childBoxes.shown().size() != 1)
            return 5;
        return childBoxes.allAnswered() ? 0 : 3;
    });
    EXPECT_EQ(child.signal, 0) << "the store waited on a named pipe";
    EXPECT_EQ(child.exitCode, 0);
    // The pipe is left in place rather than copied away and replaced.
    EXPECT_TRUE(fs::is_fifo(userHivePath()));
}

}  // namespace
