#pragma once

// The font choice window's rules, without widgets: which families it lists and which one it
// selects, the size it shows within the limits of the font being edited, the style flags of
// its check boxes, and the font and colour that OK hands back.

#include <cstdint>
#include <string>
#include <vector>

#include "settings/config_manager.h"

namespace ui {

// The smallest and largest point size a font may be given.
struct FontSizeLimits {
    int smallest = 8;
    int largest = 12;
};

// `size` within the limits; limits given the wrong way round count from `smallest`.
int clampFontSize(int size, FontSizeLimits limits);

// What the font database says about one installed family.
struct FontFamilyFacts {
    std::string name;
    bool latin = false;          // writes the Latin script
    bool privateFamily = false;  // the system's own, not for applications to offer
    bool symbol = false;         // a symbol or dingbat font, whatever else it claims
};

// Only text fonts of the Latin script that applications may offer are listed.
bool familyOffered(const FontFamilyFacts& family);

// The family as users know it: the font database names a family that several foundries
// make with the foundry in brackets ("Nimbus Sans [urw]"), which is left off.
std::string familyWithoutFoundry(const std::string& name);

// The family list and the row to select.
struct FamilyList {
    std::vector<std::string> names;  // sorted without regard to case
    int selected = -1;               // -1 when nothing is selected
};

// The offered families, sorted. The stored family selects the row that names it (an exact
// match first, else one that differs only in case); a stored family that is not offered
// (not installed, or not Latin) gets a row of its own, so it can be kept. An empty stored
// name selects nothing.
FamilyList familyList(const std::vector<FontFamilyFacts>& installed, const std::string& stored);

// The family OK hands back: the stored spelling while the selected row names it in another
// case, so a font taken unchanged stays byte for byte the same.
std::string chosenFamily(const std::string& stored, const std::string& selected);

// The style flags of the Bold, Italic and Underline check boxes; strike-out is never set.
std::uint8_t styleFlags(bool bold, bool italic, bool underline);

// A colour 0x00BBGGRR from its parts (0..255 each).
std::int32_t storedColour(int red, int green, int blue);

// The colour OK hands back for `chosen` (red, green, blue) when the choice opened on
// `stored`: `stored` itself while the chosen parts are the ones it shows, so a value with
// bits beyond 0x00FFFFFF survives an unchanged choice; otherwise the chosen colour.
std::int32_t chosenColour(std::int32_t stored, int red, int green, int blue);

// What the window shows for a stored font: the size clamped, the style as check marks.
struct FontChoiceState {
    std::string family;  // as selected in the list
    int size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::int32_t colour = 0;  // 0x00BBGGRR
};

FontChoiceState initialFontChoice(const settings::TFontRec& stored, FontSizeLimits limits);

// The font OK hands back: the state of the window on the stored font, never with
// strike-out.
settings::TFontRec chosenFont(const settings::TFontRec& stored, const FontChoiceState& state);

}  // namespace ui
