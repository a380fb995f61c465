/*
 * Checks the rewrite of every plan's stored password and the lookup of the first plan password in
 * a data file, plus the conversion of typed text to stored password bytes. Each fixture test
 * builds a data file from whole records in a temporary folder, calls UpdateAllClients or
 * FirstPlanPassword, then inspects the raw bytes or the returned StoreResult. A record's password
 * is a length byte followed by 15 character bytes. The write fault hook can be armed by a test and
 * is cleared after each one.
 */
#include "plan/plan_password.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plan_test_helpers.h"
#include "platform/safe_file_write.h"
#include "temp_home.h"

namespace {

using plan_testing::bytesOf;
using plan_testing::namedPlan;
using plan_testing::recordAt;
using testing_support::readFile;
using testing_support::writeFile;

// Byte offset of the 16-byte password field inside one record, used to slice the field from a
// record's raw bytes.
constexpr std::size_t kPasswordOffset = 12848;

// The 16 stored bytes of record k's password: the length byte and 15 characters.
std::string passwordField(const std::string& file, int k) {
    return recordAt(file, k).substr(kPasswordOffset, 16);
}

// Builds the bytes a stored password should have: for "abc", a length byte of 3, then 'a', 'b',
// 'c', then twelve zero bytes. The password must be at most 15 characters, or the replace grows
// the string past 16, so the test truncates first.
std::string expectedField(const std::string& password) {
    std::string field(16, '\0');
    field[0] = static_cast<char>(password.size());
    field.replace(1, password.size(), password);
    return field;
}

// Fills all 15 character bytes with 'x' before setting the password, so bytes past the length
// byte's count hold stale data that the update must zero.
plan::TClientRec withPassword(const std::string& name, const std::string& password) {
    plan::TClientRec rec = namedPlan(name);
    // Leftovers of a longer earlier password after the length byte, as old files have.
    std::memset(rec.Password.chars, 'x', sizeof rec.Password.chars);
    rec.Password.setBytes(password);
    return rec;
}

class PlanPasswordTest : public ::testing::Test {
  protected:
    std::string path() const { return (dir / "Debts4.dat").string(); }
    // Clears any armed write fault so a failure set up by one test does not carry over into the
    // next.
    void TearDown() override { platform::setWriteFaultHook({}); }
    testing_support::TempDir dir;
};

TEST_F(PlanPasswordTest, EveryRecordGetsTheNewPasswordWithItsUnusedBytesZeroed) {
    struct Case {
        const char* what;
        std::string before[3];
        std::string password;
    };
    // Each case gives three records' prior passwords and the new one; the sixteen-character case
    // expects "1234567890123456" to be stored as length 15 with "123456789012345".
    const Case cases[] = {
        {"first password", {"", "", ""}, "Secret"},
        {"changed, shorter", {"LongerPassword1", "", "LongerPassword1"}, "abc"},
        {"fifteen characters", {"a", "b", "c"}, "123456789012345"},
        {"sixteen are cut to fifteen", {"", "", ""}, "1234567890123456"},
        {"removed", {"Secret", "Other", "Secret"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file;
        for (int k = 0; k < 3; ++k)
            file += bytesOf(withPassword("Plan " + std::to_string(k), c.before[k]));
        writeFile(path(), file);

        ASSERT_TRUE(plan::UpdateAllClients(path(), c.password, "Zelvane").ok());

        const std::string after = readFile(path());
        // An unchanged size shows that no record was added or dropped by the rewrite.
        ASSERT_EQ(after.size(), file.size());
        const std::string stored = c.password.substr(0, 15);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(passwordField(after, k), expectedField(stored)) << "record " << k;
            // The first four bytes must be a length byte of 3 followed by "4.0", so every
            // rewritten record carries that version text whatever it had before.
            EXPECT_EQ(recordAt(after, k).substr(0, 4), std::string("\x03" "4.0", 4));
            // Nothing else of the record changes.
            EXPECT_EQ(recordAt(after, k).substr(6, kPasswordOffset - 6 - 4),
                      recordAt(file, k).substr(6, kPasswordOffset - 6 - 4));
        }
    }
}

// A record whose version is "3.1" has its DebtSortOrder reset to 0 when rewritten, while one at
// "3.2" keeps its value of 2.
TEST_F(PlanPasswordTest, OldRecordsGetTheLoadRepairWhenRewritten) {
    plan::TClientRec old = withPassword("Old", "");
    old.Version.setBytes("3.1");
    old.DebtSortOrder = 2;
    plan::TClientRec current = withPassword("Current", "");
    current.Version.setBytes("3.2");
    current.DebtSortOrder = 2;
    writeFile(path(), bytesOf(old) + bytesOf(current));

    ASSERT_TRUE(plan::UpdateAllClients(path(), "pw", "Zelvane").ok());

    plan::TClientRec rec[2];
    const std::string after = readFile(path());
    // Reinterprets the first two records of the rewritten file as structs so fields can be
    // compared directly.
    std::memcpy(&rec[0], after.data(), sizeof rec);
    EXPECT_EQ(rec[0].DebtSortOrder, 0);
    EXPECT_EQ(rec[1].DebtSortOrder, 2);
    EXPECT_EQ(rec[0].Password.bytes(), "pw");
}

TEST_F(PlanPasswordTest, AFailedRewriteLeavesEveryRecordAsItWas) {
    const std::string file = bytesOf(withPassword("A", "old")) + bytesOf(withPassword("B", "old"));
    writeFile(path(), file);
    // Makes the first write fail, so the update must report an error and leave the file exactly as
    // before.
    platform::failNthWrite(1);

    const plan::StoreResult<> result = plan::UpdateAllClients(path(), "new", "Zelvane");

    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure->caption, "Zelvane Error");
    // rfind with position 0 tests that the message starts with this text; the error detail that
    // follows is not checked.
    EXPECT_EQ(result.failure->text.rfind(
                  "Unable to update debt information due to the following error:\r\n", 0),
              0u);
    EXPECT_EQ(readFile(path()), file);
}

TEST_F(PlanPasswordTest, WithoutADataFileNothingIsWritten) {
    EXPECT_TRUE(plan::UpdateAllClients(path(), "pw", "Zelvane").ok());
    EXPECT_FALSE(std::filesystem::exists(path()));
}

// FirstPlanPassword returns the first non-empty password in file order, or an empty string when no
// record has one.
TEST_F(PlanPasswordTest, TheFirstPasswordInFileOrderIsFound) {
    struct Case {
        const char* what;
        std::string passwords[3];
        std::string found;
    };
    const Case cases[] = {
        {"none", {"", "", ""}, ""},
        {"only a later plan", {"", "", "Later"}, "Later"},
        {"the first of two", {"", "One", "Two"}, "One"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string file;
        for (int k = 0; k < 3; ++k)
            file += bytesOf(withPassword("Plan", c.passwords[k]));
        writeFile(path(), file);
        const plan::StoreResult<std::string> result = plan::FirstPlanPassword(path(), "Zelvane");
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(result.value, c.found);
    }
}

TEST_F(PlanPasswordTest, NoDataFileMeansNoPasswordAndNoMessage) {
    const plan::StoreResult<std::string> result = plan::FirstPlanPassword(path(), "Zelvane");
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.value, "");
}

// A directory at the data path makes both the lookup and the update fail, unlike a missing file.
TEST_F(PlanPasswordTest, AFolderInPlaceOfTheDataFileIsReported) {
    std::filesystem::create_directory(path());
    const plan::StoreResult<std::string> found = plan::FirstPlanPassword(path(), "Zelvane");
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.failure->text.rfind(
                  "Unable to read password from debt information due to the following error:\r\n",
                  0),
              0u);
    EXPECT_FALSE(plan::UpdateAllClients(path(), "pw", "Zelvane").ok());
}

// passwordBytesFromText maps UTF-8 text to Windows-1252 bytes, for example U+20AC to 0x80 and
// U+00E9 to 0xE9, and gives no value when a character has no such byte or the input is not valid
// UTF-8. A literal question mark is kept, and empty text yields empty bytes.
TEST(PlanPasswordText, OnlyTextWithWindows1252CharactersIsAccepted) {
    struct Case {
        std::string typed;
        std::optional<std::string> bytes;
    };
    const Case cases[] = {
        {"Secret", "Secret"},
        {"\xE2\x82\xAC" "uro", "\x80uro"},  // the euro sign has a byte of its own
        {"caf\xC3\xA9", "caf\xE9"},
        {"\xD0\xBF\xD0\xB0\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C", std::nullopt},  // Cyrillic
        {"a?b", "a?b"},
        {"\xFF\xFE", std::nullopt},  // not UTF-8
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(plan::passwordBytesFromText(c.typed), c.bytes);
    }
}

}  // namespace
