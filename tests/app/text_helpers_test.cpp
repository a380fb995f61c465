// Version comparison and version texts, environment references, number, typed and UTF-8 texts and button
// rows.

#include <gtest/gtest.h>

#include <map>

#include "app/common/button_row.h"
#include "app/common/environment_text.h"
#include "app/common/locale_numbers.h"
#include "app/common/typed_text.h"
#include "app/common/utf8_text.h"
#include "app/common/version_info.h"
#include "app/common/versions.h"

namespace {

using platform::LocaleInfo;

// Each flag bit adds one name. The names come out in a fixed order, joined by commas, with "
// version" after the last; no bit set gives empty text. From the cases, 0x02 alone is Pre-release
// and 0x0A adds Private, so 0x08 is Private. 0x3F sets six bits and lists all six names.
TEST(VersionInfoTest, AttributesAndVersionLine) {
    struct Case {
        std::uint32_t flags;
        const char* attributes;
    };
    const Case cases[] = {
        {0, ""},
        {0x02, "Pre-release version"},
        {0x0A, "Pre-release, Private version"},
        {0x3F, "Test, Pre-release, Patched, Private, InfoInferred, Special version"},
    };
    for (const Case& c : cases) {
        app::TVersionInfo info;
        info.Flags = c.flags;
        EXPECT_EQ(info.ModuleAttributes(), c.attributes) << c.flags;
    }

    app::TVersionInfo partial;
    // Splitting "4.1" fills two of the four parts. VersionLine still prints all four joined by
    // dots, so the empty third and fourth parts leave "4.1..", and a default record gives three
    // bare dots.
    app::SplitFileVersion(partial, "4.1");
    EXPECT_EQ(partial.VersionLine(), "Version 4.1..");
    EXPECT_EQ(app::TVersionInfo{}.VersionLine(), "Version ...");

    const app::TVersionInfo built = app::ThisProgramVersion();
    EXPECT_EQ(built.VersionLine(), "Version " + built.FileVersion);
    // The built program's version must start with DEBT_VERSION followed by a dot. rfind at
    // position 0 can only match at the start, so it works as a starts-with test.
    EXPECT_EQ(built.FileVersion.rfind(DEBT_VERSION ".", 0), 0u) << built.FileVersion;
}

// The cases show the results: 0 when either text is empty, 1 when a is lower, 2 when the two are
// equal, 3 when a is higher. Parts compare as strings, so "10" is below "9" and "4.10" below
// "4.9". A missing part is lower than a present one. "4..1" loses to "4.0.1" because the empty
// part sorts before "0", and a trailing empty part as in "4.1." counts the same as none.
TEST(CompareVersionsTest, ComponentsCompareAsText) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    const Case cases[] = {
        {"4.10", "4.9", 1}, {"4.0", "4.0.1", 1}, {"", "4.0", 0},        {"4.0", "", 0},
        {"4.0", "4.0", 2},  {"4.0.1", "4.0", 3}, {"5", "4.9.9", 3},     {"4..1", "4.0.1", 1},
        {"4.1", "4.1.", 2}, {"10", "9", 1},      {"4.0.0", "4.0.0", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::CompareVersions(c.a, c.b), c.result) << c.a << " vs " << c.b;
    }
}

TEST(ExpandEnvironmentTextTest, ReferencesAreReplacedAndOthersKept) {
    const std::map<std::string, std::string> env = {
        {"TEMP", "/tmp"},    {"NESTED", "%TEMP%/x"}, {"EMPTY", ""},
        {"SELF", "a%SELF%"}, {"PCT", "50%"},
    };
    // Returns nullopt only for names absent from the map. EMPTY is found with an empty value, yet
    // the cases show such a reference is kept as written, just like an undefined one.
    const app::EnvironmentLookup lookup =
        [&](const std::string& name) -> std::optional<std::string> {
        const auto it = env.find(name);
        if (it == env.end())
            return std::nullopt;
        return it->second;
    };
    // "100%" has no closing sign and stays as it is. NESTED's value is itself expanded, giving
    // /tmp/x. In "%UNDEFINED%TEMP%" the failed name keeps only its opening sign and name, and its
    // closing sign then opens %TEMP%, giving "%UNDEFINED/tmp".
    const std::pair<const char*, const char*> cases[] = {
        {"100%", "100%"},
        {"%TEMP%\\Haldrun", "/tmp\\Haldrun"},
        {"%NESTED%", "/tmp/x"},
        {"%UNDEFINED%", "%UNDEFINED%"},
        {"%EMPTY%x", "%EMPTY%x"},
        {"%UNDEFINED%TEMP%", "%UNDEFINED/tmp"},
        {"a%%b", "a%%b"},
        {"%PCT%%TEMP%", "50%/tmp"},  // "50%" + "%TEMP%": the empty name between is kept
        {"no references", "no references"},
        {"%SELF%", "%SELF%"},  // would never end: returned unchanged
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(app::ExpandEnvironmentText(in, lookup), out) << in;
    }
}

// FormatCount rounds to the given decimals before grouping, so 999.999 becomes 1,000.00 with a
// comma. A width wider than the text pads on the left: width 8 for "-123.0" adds two blanks. A
// narrower width cuts nothing. FormatFixed pads the same way without grouping, and keeps the minus
// when -0.5 rounds to "-0".
TEST(NumberTextTest, FormatCountGroupsTheWholePartWithCommas) {
    EXPECT_EQ(app::FormatCount(1234567.891, 0, 2), "1,234,567.89");
    EXPECT_EQ(app::FormatCount(-123456, 0, 0), "-123,456");
    EXPECT_EQ(app::FormatCount(-123, 8, 1), "  -123.0");
    EXPECT_EQ(app::FormatCount(999.999, 0, 2), "1,000.00");
    EXPECT_EQ(app::FormatCount(12, 1, 0), "12");
    EXPECT_EQ(app::FormatFixed(1234.5, 9, 2), "  1234.50");
    EXPECT_EQ(app::FormatFixed(-0.5, 0, 0), "-0");
}

// ParseLocaleFloat takes either point or comma as the decimal separator whatever the locale, trims
// blanks and reads exponents, but throws when the text holds two separators. StrToFloat takes only
// the locale's own separator, so "0.5" fails under German. It also throws on empty text, a lone
// point and an exponent without digits.
TEST(NumberTextTest, ParseLocaleFloatAcceptsBothSeparators) {
    const LocaleInfo us = LocaleInfo::englishUS();
    const LocaleInfo de = LocaleInfo::germanDE();
    EXPECT_DOUBLE_EQ(app::ParseLocaleFloat("0,75", us), 0.75);
    EXPECT_DOUBLE_EQ(app::ParseLocaleFloat("0.75", de), 0.75);
    EXPECT_DOUBLE_EQ(app::ParseLocaleFloat(" -1.5E2 ", us), -150);
    EXPECT_THROW(app::ParseLocaleFloat("1,234.5", us), app::ConversionError);  // two points
    EXPECT_THROW(app::StrToFloat("0.5", de), app::ConversionError);
    EXPECT_THROW(app::StrToFloat("", us), app::ConversionError);
    EXPECT_THROW(app::StrToFloat(".", us), app::ConversionError);
    EXPECT_THROW(app::StrToFloat("1e", us), app::ConversionError);
    try {
        app::StrToFloat("abc", us);
        FAIL();
    } catch (const app::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
}

TEST(NumberTextTest, FloatToStrUsesTheGeneralFormatAndRoundTrips) {
    const LocaleInfo us = LocaleInfo::englishUS();
    const LocaleInfo de = LocaleInfo::germanDE();
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {0.5, "0.5"},
        {1234.56, "1234.56"},
        {-0.2, "-0.2"},
        {100, "100"},
        {0.1 + 0.2, "0.3"},
        {1e20, "1E20"},
        {1.5e-7, "1.5E-7"},
        {0.00001, "0.00001"},
        {123456789012345.0, "123456789012345"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(app::FloatToStr(value, us), text);
        EXPECT_DOUBLE_EQ(app::StrToFloat(app::FloatToStr(value, de), de),
                         app::StrToFloat(text, us));
    }
    EXPECT_EQ(app::FloatToStr(1234.56, de), "1234,56");
}

// The symbol and thousands separators are removed and the decimal separator is kept. The German
// text keeps the blank that stood before the euro sign. StripParentheses drops only the enclosing
// pair and leaves the dollar sign.
TEST(NumberTextTest, StripMoneyTextAndParentheses) {
    EXPECT_EQ(app::StripMoneyText("$1,234.50", LocaleInfo::englishUS()), "1234.50");
    EXPECT_EQ(app::StripMoneyText("1.234,50 \xE2\x82\xAC", LocaleInfo::germanDE()), "1234,50 ");
    EXPECT_EQ(app::StripParentheses("($12.00)"), "$12.00");
}

// Locales whose separators are no-break spaces and whose symbols have several letters.
TEST(NumberTextTest, StripMoneyTextTakesNoBreakSpacesAndLongSymbols) {
    // Both derived locales are built from the German one, so both keep the comma as decimal
    // separator.
    LocaleInfo swedish = LocaleInfo::germanDE();
    swedish.thousandsSeparator = "\xC2\xA0";  // U+00A0
    swedish.currencySymbol = "kr";
    LocaleInfo polish = swedish;
    polish.thousandsSeparator = "\xE2\x80\xAF";  // U+202F
    polish.currencySymbol = "z\xC5\x82";
    struct Case {
        const LocaleInfo* locale;
        const char* text;
        std::optional<double> value;
    };
    // Plain blanks are accepted where the locale's separator is a no-break space. "zl" without the
    // Polish letter is not the symbol, so that text is rejected.
    for (const Case& c : {
             Case{&swedish,
                  "1\xC2\xA0"
                  "234,50\xC2\xA0kr",
                  1234.5},
             Case{&swedish, "1 234,50 kr", 1234.5},  // typed with plain blanks
             Case{&polish,
                  "2\xE2\x80\xAF"
                  "000,00 z\xC5\x82",
                  2000.0},
             Case{&polish, "12 zl", std::nullopt},
         }) {
        // Every value here is positive, so the signed and non-negative readers must agree, nullopt
        // included.
        EXPECT_EQ(app::readSignedAmount(c.text, *c.locale), c.value) << c.text;
        EXPECT_EQ(app::readNonNegativeAmount(c.text, *c.locale), c.value) << c.text;
    }
    LocaleInfo swiss = LocaleInfo::englishUS();
    swiss.thousandsSeparator = ".";
    swiss.decimalSeparator = ",";
    swiss.currencySymbol = "Fr.";
    // The Swiss symbol contains the thousands separator; the expected 1250.5 shows that its point
    // does not spoil the number.
    EXPECT_EQ(app::readSignedAmount("Fr. 1.250,5", swiss), 1250.5);
}

TEST(TypedTextTest, TrimmedDropsBlanksAndControlCharactersAtBothEnds) {
    // Tab, CR, LF and \x01 all count as blanks at either end; the double blank inside is kept.
    EXPECT_EQ(app::Trimmed(" \t Smith  Bank \r\n"), "Smith  Bank");
    EXPECT_EQ(app::Trimmed(" \x01 "), "");
    EXPECT_EQ(app::Trimmed("Caf\xC3\xA9"), "Caf\xC3\xA9") << "bytes above 127 are kept";
}

TEST(TypedTextTest, SignedAmounts) {
    const LocaleInfo us = LocaleInfo::englishUS();
    const LocaleInfo de = LocaleInfo::germanDE();
    // Empty text reads as 0.0 rather than nullopt.
    EXPECT_EQ(app::readSignedAmount("", us), 0.0);
    EXPECT_EQ(app::readSignedAmount(" $1,234.50 ", us), 1234.5);
    EXPECT_EQ(app::readSignedAmount("1.234,50 \xE2\x82\xAC", de), 1234.5);
    EXPECT_EQ(app::readSignedAmount("1,5.0", us),
              15.0);  // commas are grouping, wherever they stand
    EXPECT_EQ(app::readSignedAmount("12a", us), std::nullopt);
    EXPECT_EQ(app::readSignedAmount("-5", us), -5.0);
    std::string error;
    // With an error pointer, a failure also fills in the same wording that StrToFloat's exception
    // carries.
    EXPECT_EQ(app::readSignedAmount("12x", us, &error), std::nullopt);
    EXPECT_EQ(error, "'12x' is not a valid floating point value");
}

// Unlike the amount readers, empty text gives nullopt here. A minus sign is allowed, while
// decimals, a trailing comma and the ten-digit value are rejected rather than cut.
TEST(TypedTextTest, WholeNumbers) {
    EXPECT_EQ(app::readWholeNumber(" 28 "), 28);
    EXPECT_EQ(app::readWholeNumber("0"), 0);
    EXPECT_EQ(app::readWholeNumber("-3"), -3);
    EXPECT_EQ(app::readWholeNumber(""), std::nullopt);
    EXPECT_EQ(app::readWholeNumber("1.5"), std::nullopt);
    EXPECT_EQ(app::readWholeNumber("1,"), std::nullopt);
    EXPECT_EQ(app::readWholeNumber("9999999999"), std::nullopt);
}

TEST(TypedTextTest, NonNegativeAmounts) {
    const LocaleInfo us = LocaleInfo::englishUS();
    // The third argument decides whether accounting parentheses are read as the plain amount. A
    // minus sign is rejected, and blank text reads as 0.0.
    EXPECT_EQ(app::readNonNegativeAmount("(1,234.50)", us, true), 1234.50);
    EXPECT_EQ(app::readNonNegativeAmount("(1,234.50)", us, false), std::nullopt);
    EXPECT_EQ(app::readNonNegativeAmount(" $1,234.50 ", us), 1234.50);
    EXPECT_EQ(app::readNonNegativeAmount("", us), 0.0);
    EXPECT_EQ(app::readNonNegativeAmount("   ", us), 0.0);
    EXPECT_EQ(app::readNonNegativeAmount("12a", us), std::nullopt);
    EXPECT_EQ(app::readNonNegativeAmount("-5", us), std::nullopt);
    EXPECT_EQ(app::readNonNegativeAmount("1.234,50 \xE2\x82\xAC", LocaleInfo::germanDE()), 1234.50);
}

TEST(Utf8TextTest, CountsCutsAndDropsWholeCharacters) {
    // Length counts characters, not bytes: "Cafés" is six bytes and five characters, and the euro
    // sign's three bytes are one character. A stray continuation byte joins the character before
    // it.
    EXPECT_EQ(5u, app::utf8Length("Caf\xC3\xA9s"));
    EXPECT_EQ(1u, app::utf8Length("\xE2\x82\xAC"));
    EXPECT_EQ(1u, app::utf8Length("a\x80")) << "a continuation byte is part of a character";

    // utf8Left takes whole characters: two characters of "März" are the three bytes of M and ä.
    // Asking for more than there are returns the whole text.
    EXPECT_EQ(app::utf8Left("M\xC3\xA4rz", 2), "M\xC3\xA4");
    EXPECT_EQ(app::utf8Left("M\xC3\xA4rz", 1), "M") << "never cut inside a character";
    EXPECT_EQ(app::utf8Left("abc", 10), "abc");
    EXPECT_EQ(app::utf8Left("abc", 0), "");

    // utf8DropLast removes all three bytes of the final euro sign, and leaves an empty string as
    // it is.
    std::string euro = "5\xE2\x82\xAC";
    app::utf8DropLast(euro);
    EXPECT_EQ("5", euro);
    std::string empty;
    app::utf8DropLast(empty);
    EXPECT_EQ("", empty);
}

// In left mode the first button sits at 11, and each following one sits 83 further on (75 wide
// plus 8 apart), giving 11, 94, 177. The row state carries the last position between calls, so the
// calls must run in order. The fifth argument, 300, does not affect a first button.
TEST(PlaceButtonTest, LeftModeRowOfThree) {
    app::ButtonRowState row;
    row.mode = app::ButtonAlignment::Left;
    EXPECT_EQ(app::PlaceButton(row, app::kFirstFromLeft, 75, 300, 400, 3, 1.0), 11);
    EXPECT_EQ(app::PlaceButton(row, app::kFollowing, 75, 300, 400, 3, 1.0), 94);
    EXPECT_EQ(app::PlaceButton(row, app::kFollowing, 75, 300, 400, 3, 1.0), 177);
}

TEST(PlaceButtonTest, RightModeRunsRightToLeft) {
    app::ButtonRowState row;  // right is the initial mode
    // The first button's left edge is 400 - 11 - 75 = 314. Each following button moves left by 75
    // + 8, so the next is at 314 - 83 = 231.
    EXPECT_EQ(app::PlaceButton(row, app::kFirstFromRight, 75, 0, 400, 2, 1.0), 314);
    EXPECT_EQ(app::PlaceButton(row, app::kFollowing, 75, 0, 400, 2, 1.0), 231);
    // With a scale the margins grow and results are truncated.
    app::ButtonRowState scaled;
    // At scale 1.25 the margin is 13.75, so 400 - 13.75 - 75 = 311.25 is truncated to 311. The gap
    // grows to 10, giving 311 - 85 = 226.
    EXPECT_EQ(app::PlaceButton(scaled, app::kFirstFromRight, 75, 0, 400, 2, 1.25), 311);
    EXPECT_EQ(app::PlaceButton(scaled, app::kFollowing, 75, 0, 400, 2, 1.25), 226);
}

TEST(PlaceButtonTest, CentreModeCountsElevenBetweenButtonsButPlacesThemEightApart) {
    app::ButtonRowState row;
    row.mode = app::ButtonAlignment::Centre;
    // 400/2 - (2*11 + 3*75)/2 = 200 - 123.5 = 76.5
    EXPECT_EQ(app::PlaceButton(row, app::kFirstFromLeft, 75, 0, 400, 3, 1.0), 76);
    // The second button is placed 75 + 8 after the first, at 76 + 83 = 159, although the centring
    // used gaps of 11.
    EXPECT_EQ(app::PlaceButton(row, app::kFollowing, 75, 0, 400, 3, 1.0), 159);
}

TEST(PlaceButtonTest, AFollowingButtonStaysWhileNoneWasPlaced) {
    for (auto mode :
         {app::ButtonAlignment::Left, app::ButtonAlignment::Centre, app::ButtonAlignment::Right}) {
        app::ButtonRowState row;
        row.mode = mode;
        // With no first button placed in the row, a following one returns the fifth argument
        // unchanged, in every mode.
        EXPECT_EQ(app::PlaceButton(row, app::kFollowing, 75, 42, 400, 3, 1.0), 42);
    }
}

}  // namespace
