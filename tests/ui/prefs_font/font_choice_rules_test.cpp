// The font choice's rules without windows: sizes within the limits, the style flags, the
// family list, the stored colour form and the font OK hands back.

#include "ui/prefs/font_choice_rules.h"

#include <gtest/gtest.h>

#include <QColor>
#include <climits>

#include "app/widgets/qt_screen_fonts.h"
#include "font_rec_printing.h"

namespace {

using settings::TFontRec;
using ui::FontFamilyFacts;
using ui::FontSizeLimits;

// Stored sizes are pulled into the limits: 7 gives 8, 15 gives 14, 0 and -12 give 8, and INT_MAX
// gives 14. With limits reversed, {12, 8}, a size of 10 gives 12, the smallest.
TEST(FontChoiceSize, IsClampedToTheLimitsOfTheFontBeingEdited) {
    struct Case {
        FontSizeLimits limits;
        int stored;
        int shown;
    };
    const Case cases[] = {
        {{8, 14}, 11, 11},      {{8, 14}, 8, 8},   {{8, 14}, 14, 14},
        {{8, 14}, 7, 8},        {{8, 14}, 15, 14}, {{8, 14}, 0, 8},
        {{8, 14}, -12, 8},      {{8, 14}, INT_MAX, 14},
        {{6, 10}, 5, 6},        {{6, 10}, 11, 10}, {{8, 24}, 18, 18},
        {{12, 8}, 10, 12},  // limits the wrong way round give the smallest
    };
    for (const Case& c : cases) {
        // The trace labels each failure with its limits and stored size; otherwise every row would
        // report the same line.
        SCOPED_TRACE(testing::Message() << c.limits.smallest << ".." << c.limits.largest << " "
                                        << c.stored);
        EXPECT_EQ(ui::clampFontSize(c.stored, c.limits), c.shown);
    }
}

// Bold is 1, italic 2 and underline 4, summed. All eight combinations are listed, and none yields
// the strike-out bit.
TEST(FontChoiceStyle, TheCheckBoxesGiveTheStoredFlagsAndNeverStrikeOut) {
    struct Case {
        bool bold, italic, underline;
        std::uint8_t style;
    };
    const Case cases[] = {
        {false, false, false, 0}, {true, false, false, 1}, {false, true, false, 2},
        {false, false, true, 4},  {true, true, false, 3},  {true, false, true, 5},
        {false, true, true, 6},   {true, true, true, 7},
    };
    for (const Case& c : cases) {
        // Unary plus promotes the uint8_t to int, so the trace prints a number instead of a
        // character.
        SCOPED_TRACE(+c.style);
        EXPECT_EQ(ui::styleFlags(c.bold, c.italic, c.underline), c.style);
    }
}

TEST(FontChoiceResult, AFontTakenUnchangedComesBackWithoutStrikeOutOnly) {
    const FontSizeLimits limits{8, 14};
    // Sixteen values cover every combination of the four style bits, strike-out included. A choice
    // opened on the record and taken back unchanged must return the record with only strike-out
    // cleared.
    for (std::uint8_t style = 0; style < 16; ++style) {
        for (const TFontRec& stored :
             {TFontRec{"Tahoma", 0, 11, style}, TFontRec{"Lucida Console", 128, 8, style},
              TFontRec{"", 0x00800000, 14, style},
              // A system colour (high byte set) is kept as it is.
              TFontRec{"Arial", static_cast<std::int32_t>(0xFF00000Fu), 9, style}}) {
            SCOPED_TRACE(testing::Message() << stored.Name << " style " << +style);
            TFontRec expected = stored;
            // ~kStrikeOut yields an int, so the result is cast back to Style's uint8_t type.
            expected.Style = static_cast<std::uint8_t>(style & ~TFontRec::kStrikeOut);
            EXPECT_EQ(ui::chosenFont(stored, ui::initialFontChoice(stored, limits)), expected);
        }
    }
}

TEST(FontChoiceResult, CarriesTheWindowsChoicesAndTheClampedSize) {
    // A stored size of 30 over the limits 8 to 24 opens at 24 and comes back as 24. Bold survives
    // and strike-out is dropped.
    const TFontRec stored{"Tahoma", 0, 30, TFontRec::kBold | TFontRec::kStrikeOut};
    ui::FontChoiceState state = ui::initialFontChoice(stored, {8, 24});
    EXPECT_EQ(state.size, 24);
    EXPECT_TRUE(state.bold);
    EXPECT_FALSE(state.italic);
    EXPECT_EQ(ui::chosenFont(stored, state), (TFontRec{"Tahoma", 0, 24, TFontRec::kBold}));

    // With every state field changed, chosenFont takes family, size, styles and colour from the
    // state rather than from the stored record.
    state.family = "Verdana";
    state.size = 9;
    state.bold = false;
    state.italic = true;
    state.underline = true;
    state.colour = 0x0000FF00;
    EXPECT_EQ(ui::chosenFont(stored, state),
              (TFontRec{"Verdana", 0x0000FF00, 9, TFontRec::kItalic | TFontRec::kUnderline}));
}

TEST(FontChoiceFamilies, ListsLatinFamiliesAndKeepsTheStoredOne) {
    // The installed list mixes a duplicate, an empty name, a family without Latin, the system's
    // own family and a symbol family. Only the three plain Latin families are offered, each once,
    // sorted ignoring case so that "arial" comes before "Courier New".
    const std::vector<FontFamilyFacts> installed = {
        {"Verdana", true, false},
        {"arial", true, false},
        {"Noto Sans CJK JP", false, false},  // no Latin script
        {".SystemUI", true, true},           // the system's own
        {"Courier New", true, false},
        {"Verdana", true, false},  // reported twice
        {"", true, false},
        {"Standard Symbols PS", true, false, true},  // symbols, though it claims Latin too
    };
    struct Case {
        const char* stored;
        std::vector<std::string> names;
        int selected;
    };
    // selected indexes names. A stored name equal to an offered family ignoring case selects that
    // row in its installed spelling. Any other stored name is inserted in sorted place. An empty
    // stored name adds no row and gives -1.
    const Case cases[] = {
        {"Verdana", {"arial", "Courier New", "Verdana"}, 2},
        // A stored name in another case selects the installed family.
        {"Arial", {"arial", "Courier New", "Verdana"}, 0},
        {"COURIER NEW", {"arial", "Courier New", "Verdana"}, 1},
        // Not installed, or installed but not offered: a row of its own, shown as stored.
        {"Tahoma", {"arial", "Courier New", "Tahoma", "Verdana"}, 2},
        {"Noto Sans CJK JP", {"arial", "Courier New", "Noto Sans CJK JP", "Verdana"}, 2},
        {".SystemUI", {".SystemUI", "arial", "Courier New", "Verdana"}, 0},
        {"Standard Symbols PS", {"arial", "Courier New", "Standard Symbols PS", "Verdana"}, 2},
        {"", {"arial", "Courier New", "Verdana"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const ui::FamilyList list = ui::familyList(installed, c.stored);
        EXPECT_EQ(list.names, c.names);
        EXPECT_EQ(list.selected, c.selected);
    }
}

// A trailing bracketed foundry, one with a space inside included, is removed with the space before
// it. It is kept when nothing precedes it, as in "[urw]", or when the bracket never closes, as in
// "Odd [name".
TEST(FontChoiceFamilies, AreNamedWithoutTheFoundry) {
    struct Case {
        const char* database;
        const char* shown;
    };
    const Case cases[] = {
        {"Nimbus Sans [urw]", "Nimbus Sans"},
        {"Standard Symbols PS [URW ]", "Standard Symbols PS"},
        {"DejaVu Sans", "DejaVu Sans"},
        {"[urw]", "[urw]"},
        {"Odd [name", "Odd [name"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::familyWithoutFoundry(c.database), c.shown) << c.database;
}

// When the selected row equals the stored name ignoring case, the stored spelling is kept, so
// selecting "arial" still gives "Arial". Any other row is taken as it is; "Arial Black" is another
// family, not a case variant.
TEST(FontChoiceFamilies, TheStoredSpellingSurvivesWhileItsRowIsSelected) {
    EXPECT_EQ(ui::chosenFamily("Arial", "arial"), "Arial");
    EXPECT_EQ(ui::chosenFamily("Arial", "Arial"), "Arial");
    EXPECT_EQ(ui::chosenFamily("Arial", "Arial Black"), "Arial Black");
    EXPECT_EQ(ui::chosenFamily("", "Verdana"), "Verdana");
}

// Red goes in the low byte, green in the next and blue in the third. For example (0xCB, 0x7C,
// 0x4D) gives 0x4D7CCB = 5078219. colorFromStored reverses this.
TEST(FontChoiceColour, PartsMakeTheStoredFormBlueGreenRed) {
    struct Case {
        int red, green, blue;
        std::int32_t stored;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {255, 0, 0, 0x000000FF},
        {0, 255, 0, 0x0000FF00},
        {0, 0, 255, 0x00FF0000},
        {128, 0, 0, 128},              // dark red
        {0, 0, 128, 8388608},          // navy
        {0xCB, 0x7C, 0x4D, 5078219},   // the page-information footer's colour
        {255, 255, 255, 0x00FFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ui::storedColour(c.red, c.green, c.blue), c.stored);
        const QColor shown = app::colorFromStored(c.stored);
        EXPECT_EQ(shown, QColor(c.red, c.green, c.blue));
    }
}

TEST(FontChoiceColour, EveryValueOfEveryPartSurvivesTheWayThroughTheColourDialog) {
    // Each channel through all its values while the others hold odd ones: every bit of
    // the stored form goes to its own part of the colour and back.
    for (int shift : {0, 8, 16}) {
        for (std::uint32_t value = 0; value < 256; ++value) {
            // Clears the byte under test from a fixed pattern, so each pass varies one channel
            // alone; for shift 8 the others are 0x00A5005A.
            const std::uint32_t others = 0x00A53C5Au & ~(0xFFu << shift);
            const auto stored = static_cast<std::int32_t>(others | (value << shift));
            const QColor colour = app::colorFromStored(stored);
            // ASSERT stops at the first mismatch instead of reporting up to 768 failures.
            ASSERT_EQ(ui::storedColour(colour.red(), colour.green(), colour.blue()), stored)
                << std::hex << stored;
        }
    }
}

// When the picked parts equal what the stored value shows, the stored value comes back whole. A
// system colour 0xFF00000F, shown as (0x0F, 0, 0), therefore keeps its high byte. Any change gives
// the plain packed form, so a red of 0x10 gives 0x10.
TEST(FontChoiceColour, AnUnchangedChoiceKeepsTheStoredValueWhole) {
    struct Case {
        const char* what;
        std::int32_t stored;
        int red, green, blue;
        std::int32_t chosen;
    };
    const Case cases[] = {
        {"plain, unchanged", 0x00123456, 0x56, 0x34, 0x12, 0x00123456},
        {"plain, changed", 0x00123456, 0x56, 0x34, 0x13, 0x00133456},
        {"system colour, unchanged", static_cast<std::int32_t>(0xFF00000Fu), 0x0F, 0, 0,
         static_cast<std::int32_t>(0xFF00000Fu)},
        {"system colour, changed", static_cast<std::int32_t>(0xFF00000Fu), 0x10, 0, 0, 0x10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::chosenColour(c.stored, c.red, c.green, c.blue), c.chosen);
    }
}

}  // namespace
