// The preferences dialog's rules without a window: margins, days and backup count, the
// report font lists and what is kept of a chosen font.

#include "ui/prefs/prefs_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "settings/report_fonts/report_font_catalogue.h"

namespace {

using platform::LocaleInfo;
using ui::PrefsField;
using ui::PrefsNumberTexts;
using ui::ReadPrefsNumbers;
using ui::ReportFontIndex;
using ui::ReportFontList;
using ui::ReportFontRole;

// Each row steps a margin box's text by delta in the row's locale and checks the text shown
// afterwards. The result is rounded to four decimals, so 0.12345 + 0.1 shows as "0.2235". It never
// goes below zero, so 0.05 - 0.1 gives "0". Empty or unreadable text counts as 0, so one step up
// gives "0.1". German rows read and write the comma.
TEST(MarginBoxes, StepsRoundToFourDecimalsAndStopAtZero) {
    const LocaleInfo us = LocaleInfo::englishUS();
    const LocaleInfo de = LocaleInfo::germanDE();
    // One row: the box's text, the step added to it, the locale whose decimal separator is used
    // both ways, and the text expected back.
    const struct {
        const char* text;
        double delta;
        const LocaleInfo* locale;
        const char* expected;
    } cases[] = {
        {"0.1", -0.1, &us, "0"},       {"0", -0.1, &us, "0"},
        {"0.05", -0.1, &us, "0"},      {"0.5", 0.1, &us, "0.6"},
        {"0.7", 0.1, &us, "0.8"},      {"0.12345", 0.1, &us, "0.2235"},
        {"", 0.1, &us, "0.1"},         {"abc", 0.1, &us, "0.1"},
        {"0,5", 0.1, &de, "0,6"},      {"0,1", -0.1, &de, "0"},
        {"1", 0.1, &de, "1,1"},
    };
    // Streaming the text and the delta names the failing row; without them every failure would
    // point at the same line.
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, ui::SteppedMarginText(c.text, c.delta, *c.locale))
            << c.text << " " << c.delta;
}

// Only digits, the locale's own decimal separator and backspace pass. The other locale's separator
// is refused, so "," fails in the US and "." fails in Germany. A minus sign and the exponent
// letter "e" are refused as well.
TEST(MarginBoxes, TakeDigitsAndTheLocaleSeparatorOnlyAndDropASign) {
    const LocaleInfo us = LocaleInfo::englishUS();
    const LocaleInfo de = LocaleInfo::germanDE();
    EXPECT_TRUE(ui::MarginKeyAccepted("7", us));
    EXPECT_TRUE(ui::MarginKeyAccepted(".", us));
    EXPECT_FALSE(ui::MarginKeyAccepted(",", us));
    EXPECT_TRUE(ui::MarginKeyAccepted(",", de));
    EXPECT_FALSE(ui::MarginKeyAccepted(".", de));
    EXPECT_FALSE(ui::MarginKeyAccepted("-", us));
    EXPECT_FALSE(ui::MarginKeyAccepted("e", us));
    // "\b" is backspace. It has to pass, or the user could not delete what was typed.
    EXPECT_TRUE(ui::MarginKeyAccepted("\b", us));

    // A text with a minus anywhere in it, leading or trailing, is replaced whole by "0" rather
    // than losing only the sign. A text without one comes back unchanged.
    EXPECT_EQ("0", ui::MarginTextWithoutSign("-3"));
    EXPECT_EQ("0", ui::MarginTextWithoutSign("0.5-"));
    EXPECT_EQ("0.75", ui::MarginTextWithoutSign("0.75"));
}

TEST(DaysBox, TakesDigitsAndTheEditingKeysAndNamesTheUnit) {
    // Besides the digits, codes 8 and 13 (backspace and carriage return) and 3, 22 and 24 must
    // pass. Codes 1 and 26, letters, the dot, space and minus are refused.
    for (const char32_t key : {U'0', U'9', char32_t{8}, char32_t{13}, char32_t{3}, char32_t{22},
                               char32_t{24}})
        EXPECT_TRUE(ui::DaysKeyAccepted(key)) << static_cast<int>(key);
    for (const char32_t key : {U'-', U'a', U'.', U' ', char32_t{1}, char32_t{26}})
        EXPECT_FALSE(ui::DaysKeyAccepted(key)) << static_cast<int>(key);

    // Only the exact text "1" takes the singular. "01", " 1" and "11" still read "days", so the
    // label follows the text, not its numeric value.
    EXPECT_EQ("day", ui::DaysLabel("1"));
    for (const char* text : {"0", "2", "01", "", "11", " 1"})
        EXPECT_EQ("days", ui::DaysLabel(text)) << text;
}

// Texts that ReadPrefsNumbers accepts in the US locale. Each test changes one or two fields from
// this base, so a refusal can be pinned on the changed field.
PrefsNumberTexts validTexts() {
    PrefsNumberTexts texts;
    texts.days = "3";
    texts.backupCount = "10";
    texts.leftMargin = texts.rightMargin = texts.topMargin = "0.5";
    texts.bottomMargin = "0.2";
    return texts;
}

// A days value of 0 is raised to 1 rather than refused, and 14 passes through unchanged.
TEST(PrefsNumbers, DaysBelowOneBecomeOne) {
    PrefsNumberTexts texts = validTexts();
    texts.days = "0";
    const auto read = ReadPrefsNumbers(texts, LocaleInfo::englishUS());
    // ASSERT rather than EXPECT, because read.numbers is dereferenced on the next line.
    ASSERT_TRUE(read.numbers);
    EXPECT_EQ(1, read.numbers->days);
    texts.days = "14";
    EXPECT_EQ(14, ReadPrefsNumbers(texts, LocaleInfo::englishUS()).numbers->days);
}

// With daysInUse false, a days text that is no readable number falls back to storedDays instead of
// being refused. That covers empty, negative and too large for the type. With the base texts, the
// refusal test's "empty days" and "days overflow" rows refuse these same texts.
TEST(PrefsNumbers, AnUnreadableDaysBoxThatIsNotInUseKeepsTheStoredDays) {
    PrefsNumberTexts texts = validTexts();
    texts.daysInUse = false;
    texts.storedDays = 6;
    for (const char* days : {"", "-2", "99999999999"}) {
        texts.days = days;
        const auto read = ReadPrefsNumbers(texts, LocaleInfo::englishUS());
        ASSERT_TRUE(read.numbers) << days;
        EXPECT_EQ(6, read.numbers->days) << days;
    }
    texts.days = "0";  // a number: taken as typed, then raised to 1
    EXPECT_EQ(1, ReadPrefsNumbers(texts, LocaleInfo::englishUS()).numbers->days);
}

// Each row breaks one field of the base texts. It expects no numbers, a refusal naming that field,
// an "Error" caption with a warning icon, and a message containing textPart. Counts 0, 5000 and -4
// lie outside the 1 to 999 named by the "count abc" message. Left and right of 4.2 each are
// refused as a pair and charged to LeftMargin. A bottom of 10.5 with the base top of 0.5 is
// charged to TopMargin, the first of its pair.
TEST(PrefsNumbers, RefusesEntriesThatAreNoUsableNumberAndNamesTheField) {
    const struct {
        const char* what;
        // A captureless lambda converts to this plain function pointer, which lets each row carry
        // its own edit inside a const array.
        void (*edit)(PrefsNumberTexts&);
        PrefsField field;
        const char* textPart;
    } cases[] = {
        {"empty count", [](PrefsNumberTexts& t) { t.backupCount = ""; }, PrefsField::BackupCount,
         "backups to keep"},
        {"count abc", [](PrefsNumberTexts& t) { t.backupCount = "abc"; }, PrefsField::BackupCount,
         "from 1 to 999"},
        {"count 0", [](PrefsNumberTexts& t) { t.backupCount = "0"; }, PrefsField::BackupCount,
         "backups to keep"},
        {"count 5000", [](PrefsNumberTexts& t) { t.backupCount = "5000"; },
         PrefsField::BackupCount, "backups to keep"},
        {"count -4", [](PrefsNumberTexts& t) { t.backupCount = "-4"; }, PrefsField::BackupCount,
         "backups to keep"},
        {"empty days", [](PrefsNumberTexts& t) { t.days = ""; }, PrefsField::Days,
         "days between backups"},
        {"days overflow", [](PrefsNumberTexts& t) { t.days = "99999999999"; }, PrefsField::Days,
         "days between backups"},
        {"empty right margin", [](PrefsNumberTexts& t) { t.rightMargin = ""; },
         PrefsField::RightMargin, "Right margin"},
        {"top margin text", [](PrefsNumberTexts& t) { t.topMargin = "1x"; },
         PrefsField::TopMargin, "Top margin"},
        {"margins across", [](PrefsNumberTexts& t) { t.leftMargin = t.rightMargin = "4.2"; },
         PrefsField::LeftMargin, "Left and Right"},
        {"margins down", [](PrefsNumberTexts& t) { t.bottomMargin = "10.5"; },
         PrefsField::TopMargin, "Top and Bottom"},
    };
    for (const auto& c : cases) {
        // A fresh copy for every row, so one row's edit never leaks into the next.
        PrefsNumberTexts texts = validTexts();
        c.edit(texts);
        const auto read = ReadPrefsNumbers(texts, LocaleInfo::englishUS());
        EXPECT_FALSE(read.numbers) << c.what;
        ASSERT_TRUE(read.refusal) << c.what;
        EXPECT_EQ(c.field, read.refusal->field) << c.what;
        EXPECT_EQ("Error", read.refusal->message.caption);
        EXPECT_EQ(platform::MsgIcon::Warning, read.refusal->message.icon);
        // Only a substring is checked, so the wording around the field's name can change without
        // breaking the test.
        EXPECT_NE(std::string::npos, read.refusal->message.text.find(c.textPart))
            << c.what << ": " << read.refusal->message.text;
    }
}

// A count of 999 and a left margin of 0 sit on the accepted edge. The German texts are built from
// scratch and read with the comma, so "0,75" becomes 0.75 and a plain "1" becomes 1.0.
TEST(PrefsNumbers, AcceptsTheLimitsAndReadsMarginsInTheUsersLocale) {
    PrefsNumberTexts texts = validTexts();
    texts.backupCount = "999";
    texts.leftMargin = "0";
    texts.rightMargin = "8.2";
    const auto us = ReadPrefsNumbers(texts, LocaleInfo::englishUS());
    ASSERT_TRUE(us.numbers);
    EXPECT_EQ(999, us.numbers->backupCount);
    // Exact comparison of doubles holds here because the parsed "8.2" is the same double as the
    // literal 8.2.
    EXPECT_EQ(8.2, us.numbers->rightMargin);

    PrefsNumberTexts german;
    german.days = "3";
    german.backupCount = "1";
    german.leftMargin = "0,5";
    german.rightMargin = "0,75";
    german.topMargin = "1";
    german.bottomMargin = "0,2";
    const auto de = ReadPrefsNumbers(german, LocaleInfo::germanDE());
    ASSERT_TRUE(de.numbers);
    EXPECT_EQ(1, de.numbers->backupCount);
    EXPECT_EQ(0.5, de.numbers->leftMargin);
    EXPECT_EQ(0.75, de.numbers->rightMargin);
    EXPECT_EQ(1.0, de.numbers->topMargin);
    EXPECT_EQ(0.2, de.numbers->bottomMargin);
}

TEST(ReportFontLists, EachEntryEditsTheFontsOfItsOwnReport) {
    // Maps list, entry and role through ReportFontIndex to the catalogue entry's prefix. A
    // negative index gives "none", which is how the out-of-range rows below are checked.
    const auto prefix = [](ReportFontList list, int entry, ReportFontRole role) {
        const int index = ReportFontIndex(list, entry, role);
        return index < 0 ? std::string("none")
                         : std::string(settings::kReportFontCatalogue[static_cast<std::size_t>(
                                                                          index)]
                                           .prefix);
    };
    using L = ReportFontList;
    using R = ReportFontRole;
    const struct {
        ReportFontList list;
        int entry;
        ReportFontRole role;
        const char* expected;
    } cases[] = {
        {L::Elimination, 0, R::Header, "FontElimOverviewHeader"},
        {L::Elimination, 1, R::Body, "FontElimMonthPayOnlyBody"},
        {L::Elimination, 4, R::Totals, "FontElimDailyPayBalTotals"},
        // The list shows Calendar before Summary; the catalogue has them the other way.
        {L::Elimination, 5, R::Body, "FontElimCalendarBody"},
        {L::Elimination, 6, R::Body, "FontElimSummaryBody"},
        {L::Elimination, 9, R::Totals, "FontElimPrincIntTotals"},
        {L::Consolidation, 0, R::Header, "FontConScheduleHeader"},
        {L::Consolidation, 1, R::Totals, "FontConSummaryTotals"},
        {L::Consolidation, 2, R::Body, "FontConGraphicBody"},
        {L::Elimination, 10, R::Body, "none"},
        {L::Elimination, -1, R::Body, "none"},
        {L::Consolidation, 3, R::Body, "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, prefix(c.list, c.entry, c.role)) << c.entry;

    // Every one of the 39 fonts is reached by exactly one list entry and role.
    std::set<int> reached;
    // Ten elimination entries and three consolidation entries, each with three roles, give 39
    // lookups. insert(...).second fails on any repeated index, and the size check after the loop
    // shows that none of the catalogue's section fonts is left unreached.
    for (const auto& [list, count] : {std::pair{L::Elimination, 10}, {L::Consolidation, 3}})
        for (int entry = 0; entry < count; ++entry)
            for (const R role : {R::Header, R::Body, R::Totals})
                EXPECT_TRUE(reached.insert(ReportFontIndex(list, entry, role)).second);
    EXPECT_EQ(static_cast<std::size_t>(settings::kReportSectionFonts), reached.size());
}

// ElimReportHasTotals is false for entries 1, 3 and 4 and for -1, and true for the other entries
// from 0 to 9. ReportListEntry leaves a valid entry as it is and turns one past the end into 0:
// elimination 10 gives 0, 9 stays 9, and consolidation 3 gives 0.
TEST(ReportFontLists, OnlyReportsWithATotalsLineOfferTheTotalsFont) {
    const std::set<int> without = {1, 3, 4};  // the payment-only and daily balance schedules
    for (int entry = 0; entry < 10; ++entry)
        EXPECT_EQ(!without.count(entry), ui::ElimReportHasTotals(entry))
            << ui::kElimReportNames[static_cast<std::size_t>(entry)];
    EXPECT_FALSE(ui::ElimReportHasTotals(-1));
    EXPECT_EQ(0, ui::ReportListEntry(ReportFontList::Elimination, 10));
    EXPECT_EQ(9, ui::ReportListEntry(ReportFontList::Elimination, 9));
    EXPECT_EQ(0, ui::ReportListEntry(ReportFontList::Consolidation, 3));
}

TEST(ChosenFonts, AreStoredWithoutStrikeOutAndKeepTheRest) {
    using F = settings::TFontRec;
    // All four style bits are set, so the comparison shows FontToStore clears strike-out alone.
    // Name, colour and size pass through unchanged.
    const F chosen{"Verdana", 255, 11, F::kBold | F::kItalic | F::kUnderline | F::kStrikeOut};
    EXPECT_EQ((F{"Verdana", 255, 11, F::kBold | F::kItalic | F::kUnderline}),
              ui::FontToStore(chosen));
    EXPECT_EQ((F{"Tahoma", 0, 9, 0}), ui::FontToStore(F{"Tahoma", 0, 9, F::kStrikeOut}));
}

TEST(FontSamples, ShowTheNameAndTheSpecimenOfTheirKind) {
    // The name sits between a leading space and a colon followed by two spaces, then comes a
    // specimen chosen by kind. The Totals specimen has no trailing space, unlike the other two.
    EXPECT_EQ(" Tahoma:  ABC abc 123 ", ui::FontSampleText("Tahoma", ui::SampleKind::Plain));
    EXPECT_EQ(" Tahoma:  Header 123 ", ui::FontSampleText("Tahoma", ui::SampleKind::Header));
    EXPECT_EQ(" Lucida Console:  Abc $2,708.29",
              ui::FontSampleText("Lucida Console", ui::SampleKind::Totals));
}

// The tab matters only on the Reports page; Backup asked with tab 3 still gives Backup.htm. An
// unknown Reports tab, 6, or an empty page name gives an empty topic. The Appearance topic is
// expected without the ".htm" suffix that the others carry.
TEST(PrefsHelp, EveryPageAndReportsTabHasItsTopic) {
    const struct {
        const char* page;
        int tab;
        const char* topic;
    } cases[] = {
        {"Appearance", 0, "Appearance"},   {"Backup", 3, "Backup.htm"},
        {"File Paths", 0, "File_Paths.htm"}, {"Startup", 0, "Startup.htm"},
        {"Reports", 0, "Report_Preferences.htm"}, {"Reports", 1, "Headers.htm"},
        {"Reports", 2, "Footers.htm"},     {"Reports", 3, "Fonts.htm"},
        {"Reports", 4, "Graphs.htm"},      {"Reports", 5, "Calc.htm"},
        {"Reports", 6, ""},                {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.topic, ui::PrefsHelpTopic(c.page, c.tab)) << c.page << " " << c.tab;
}

}  // namespace
