// Folders only their owner may enter, made in a shared folder where somebody else may have
// been first.

#include "platform/file_access.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "temp_home.h"

namespace {

namespace fs = std::filesystem;

fs::perms modeOf(const fs::path& p) {
    return fs::symlink_status(p).permissions() & fs::perms::all;
}

TEST(FileAccessTest, PrivateFolderIsMadeWithEveryLevelForTheOwnerOnly) {
    testing_support::TempDir dir;
    const fs::path folder = dir / "a/b/c";
    ASSERT_TRUE(platform::forcePrivateFolder(folder.string() + "/"));
    for (const fs::path& level : {dir / "a", dir / "a/b", folder})
        EXPECT_EQ(modeOf(level), fs::perms::owner_all) << level;

    // An existing folder of ours is closed to others; the levels above stay as they were.
    fs::permissions(folder, fs::perms::all);
    fs::permissions(dir / "a", fs::perms::all);
    ASSERT_TRUE(platform::forcePrivateFolder(folder.string()));
    EXPECT_EQ(modeOf(folder), fs::perms::owner_all);
    EXPECT_EQ(modeOf(dir / "a"), fs::perms::all);
}

TEST(FileAccessTest, PrivateFolderRefusesWhatIsNotAFolderOfItsOwn) {
    testing_support::TempDir dir;
    fs::create_directories(dir / "target");
    fs::permissions(dir / "target", fs::perms::all);
    fs::create_directory_symlink(dir / "target", dir / "link");
    testing_support::writeFile(dir / "file", "x");
    for (const fs::path& p : {dir / "link", dir / "file", dir / "file/below", fs::path()}) {
        SCOPED_TRACE(p.string());
        EXPECT_FALSE(platform::forcePrivateFolder(p.string()));
    }
    EXPECT_EQ(modeOf(dir / "target"), fs::perms::all);  // not reached through the link

    // Somebody else's folder (only root can hand one over; others skip this part).
    fs::create_directories(dir / "theirs");
    if (::chown((dir / "theirs").c_str(), 65534, 65534) == 0) {
        EXPECT_FALSE(platform::forcePrivateFolder((dir / "theirs").string()));
    }
}

}  // namespace
