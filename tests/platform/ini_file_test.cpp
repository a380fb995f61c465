/*
 * Tests IniFile on text and on disk. Lookups of sections and names ignore case, missing entries
 * give the caller's default, and any carriage returns before a line break are dropped. Text
 * written by toText reads back the same, writes replace values in place and keep comments, and
 * line breaks inside a value become blanks. A missing file starts empty, while a folder in the
 * file's place throws IniError.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include "temp_home.h"

namespace {

using platform::IniFile;

TEST(IniFileTest, SectionsAndNamesIgnoreCaseAndMissingGivesTheDefault) {
    // CR LF and bare LF endings may be mixed within one text.
    const IniFile ini = IniFile::fromText("[Preferences]\r\nLocation=2\r\n\r\n[Backup]\nDays=5\n");
    EXPECT_EQ(ini.readString("preferences", "LOCATION", "0"), "2");
    EXPECT_EQ(ini.readString("BACKUP", "days", "3"), "5");
    // A missing name in an existing section gives the default, just as a missing section does.
    EXPECT_EQ(ini.readString("Backup", "Backup Count", "10"), "10");
    EXPECT_EQ(ini.readString("Nothing", "Days", "x"), "x");
    EXPECT_FALSE(ini.valueExists("Backup", "Backup Count"));
    EXPECT_TRUE(ini.sectionExists("backup"));
}

TEST(IniFileTest, CarriageReturnsBeforeTheLineBreakAreNotPartOfTheValue) {
    // Any run of CRs just before the LF is dropped, and toText always writes bare LF endings.
    for (const char* ending : {"\n", "\r\n", "\r\r\n", "\r\r\r\n"}) {
        const std::string text =
            std::string("[Preferences]\nLocation=1") + ending + "Uses=2" + ending;
        const IniFile ini = IniFile::fromText(text);
        SCOPED_TRACE(testing::PrintToString(std::string(ending)));
        EXPECT_EQ(ini.readString("Preferences", "Location", "0"), "1");
        // What is written reads back the same.
        EXPECT_EQ(IniFile::fromText(ini.toText()).toText(), ini.toText());
        EXPECT_EQ(ini.toText(), "[Preferences]\nLocation=1\nUses=2\n");
    }
}

TEST(IniFileTest, NamesEndingInABlankAreKeptApartFromTrimmedOnes) {
    IniFile ini;
    // A trailing blank is part of the name, so these keys stay distinct from the trimmed names and
    // survive the round trip.
    ini.writeString("BudgetForm", "Budget Monthly Income ", "1200");
    ini.writeString("BudgetForm", "Save or Invest ", "50");
    const IniFile back = IniFile::fromText(ini.toText());
    EXPECT_EQ(back.readString("BudgetForm", "Budget Monthly Income ", "0"), "1200");
    EXPECT_EQ(back.readString("BudgetForm", "Save or Invest ", "0"), "50");
    // A name written by hand with blanks around "=" is still found.
    const IniFile hand = IniFile::fromText("[Preferences]\n  Location = 1\n");
    // Blanks around the name are ignored for lookup, but the blank after "=" stays in the value.
    EXPECT_EQ(hand.readString("Preferences", "Location", "0"), " 1");
}

TEST(IniFileTest, WritesReplaceInPlaceAndCommentsSurvive) {
    IniFile ini = IniFile::fromText("; settings\n[A]\n; note\nx=1\ny=2\n");
    // "a" finds the existing [A], so x is replaced where it stood; a write to a new section
    // appends it after a blank line.
    ini.writeString("a", "X", "10");
    ini.writeString("B", "z", "3");
    EXPECT_EQ(ini.toText(), "; settings\n[A]\n; note\nx=10\ny=2\n\n[B]\nz=3\n");
    ini.deleteKey("A", "y");
    // eraseSection also ignores case, and removing [B] takes the blank line before it too.
    ini.eraseSection("b");
    EXPECT_EQ(ini.toText(), "; settings\n[A]\n; note\nx=10\n");
}

TEST(IniFileTest, ValuesWithLineBreaksStayOnOneLine) {
    IniFile ini;
    ini.writeString("Reports", "Permanent Header Line 1", "one\r\n[Evil]\nx=1");
    const IniFile back = IniFile::fromText(ini.toText());
    EXPECT_FALSE(back.sectionExists("Evil"));
    // Each CR and each LF becomes a blank, so "\r\n" leaves two blanks and the value cannot start
    // a new section.
    EXPECT_EQ(back.readString("Reports", "Permanent Header Line 1", ""), "one  [Evil] x=1");
}

TEST(IniFileTest, AbsentFileIsEmptyAndSaveWritesTheWholeFile) {
    testing_support::TempDir dir;
    const auto path = dir / "debt.ini";
    // A path with no file behind it gives an empty IniFile instead of an error.
    IniFile ini(path.string());
    EXPECT_TRUE(ini.sectionNames().empty());
    ini.writeString("Zelvane", "Uses", "1");
    std::string error;
    ASSERT_TRUE(ini.save(&error)) << error;
    EXPECT_EQ(testing_support::readFile(path), "[Zelvane]\nUses=1\n");
    EXPECT_EQ(IniFile(path.string()).readString("zelvane", "uses", ""), "1");
}

TEST(IniFileTest, AFolderInPlaceOfTheFileCannotBeRead) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "debt.ini");
    // The constructor reads the file at once, so the failure shows as an exception from
    // construction.
    EXPECT_THROW(IniFile((dir / "debt.ini").string()), platform::IniError);
}

}  // namespace
