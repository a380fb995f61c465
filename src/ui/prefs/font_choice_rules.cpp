/*
 * The font choice window's rules, kept apart from the widgets. familyList filters, deduplicates,
 * adds the stored family, sorts without regard to case and finds the stored row. initialFontChoice
 * turns a stored font into the window's state and chosenFont turns that state back. chosenFamily
 * and chosenColour keep the stored spelling or value when the user left it unchanged. Case is
 * compared byte by byte with std::tolower.
 */
#include "ui/prefs/font_choice_rules.h"

#include <algorithm>
#include <cctype>

namespace ui {
namespace {

char lower(char c) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values, such as bytes above 0x7F.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool lessIgnoringCase(const std::string& a, const std::string& b) {
    const bool less = std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return lower(x) < lower(y); });
    // Names equal but for case keep one fixed order.
    return less || (equalIgnoringCase(a, b) && a < b);
}

}  // namespace

int clampFontSize(int size, FontSizeLimits limits) {
    // Reversed limits such as {12, 8} give largest 12, so the range is 12..12 and every size
    // becomes 12. std::clamp must never get a high bound below the low one.
    const int largest = std::max(limits.smallest, limits.largest);
    return std::clamp(size, limits.smallest, largest);
}

bool familyOffered(const FontFamilyFacts& family) {
    return family.latin && !family.symbol && !family.privateFamily && !family.name.empty();
}

std::string familyWithoutFoundry(const std::string& name) {
    const std::size_t open = name.rfind(" [");
    // A name starting with " [" would leave nothing, and one not ending in ']' is not in foundry
    // form. Example: "Nimbus Sans [urw]" finds " [" at 11 and gives "Nimbus Sans".
    if (open == std::string::npos || open == 0 || name.back() != ']')
        return name;
    return name.substr(0, open);
}

FamilyList familyList(const std::vector<FontFamilyFacts>& installed, const std::string& stored) {
    FamilyList list;
    for (const FontFamilyFacts& family : installed) {
        // Names are deduplicated exactly because, once the foundry is removed, several database
        // entries can give the same family name.
        if (familyOffered(family) &&
            std::find(list.names.begin(), list.names.end(), family.name) == list.names.end())
            list.names.push_back(family.name);
    }
    if (!stored.empty()) {
        // The check ignores case, so a stored "arial" with "Arial" installed adds no row of its
        // own.
        const bool listed =
            std::any_of(list.names.begin(), list.names.end(),
                        [&](const std::string& name) { return equalIgnoringCase(name, stored); });
        if (!listed)
            list.names.push_back(stored);
    }
    std::sort(list.names.begin(), list.names.end(), lessIgnoringCase);
    if (stored.empty())
        return list;
    // An exact match is preferred. Because a stored name is either listed ignoring case or was
    // just added exactly, one of the two searches always finds a row.
    auto row = std::find(list.names.begin(), list.names.end(), stored);
    if (row == list.names.end())
        row = std::find_if(list.names.begin(), list.names.end(),
                           [&](const std::string& name) { return equalIgnoringCase(name, stored); });
    list.selected = static_cast<int>(row - list.names.begin());
    return list;
}

std::string chosenFamily(const std::string& stored, const std::string& selected) {
    // Example: stored "arial" with "Arial" selected gives "arial"; stored "arial" with "Verdana"
    // selected gives "Verdana".
    return equalIgnoringCase(stored, selected) ? stored : selected;
}

std::uint8_t styleFlags(bool bold, bool italic, bool underline) {
    using settings::TFontRec;
    return static_cast<std::uint8_t>((bold ? TFontRec::kBold : 0) | (italic ? TFontRec::kItalic : 0) |
                                     (underline ? TFontRec::kUnderline : 0));
}

std::int32_t storedColour(int red, int green, int blue) {
    const auto part = [](int value) { return static_cast<std::uint32_t>(std::clamp(value, 0, 255)); };
    // Example: red 0x12, green 0x34, blue 0x56 give 0x00563412. A part outside 0..255 is clamped,
    // so 300 becomes 0xFF.
    return static_cast<std::int32_t>(part(red) | (part(green) << 8) | (part(blue) << 16));
}

std::int32_t chosenColour(std::int32_t stored, int red, int green, int blue) {
    const std::int32_t chosen = storedColour(red, green, blue);
    // Example: stored 0x7F0000FF with (255, 0, 0) chosen gives 0x000000FF, which equals the low 24
    // bits, so 0x7F0000FF is returned.
    return (stored & 0x00FFFFFF) == chosen ? stored : chosen;
}

FontChoiceState initialFontChoice(const settings::TFontRec& stored, FontSizeLimits limits) {
    using settings::TFontRec;
    FontChoiceState state;
    state.family = stored.Name;
    // The size is clamped so that it lies in the spin box's range and matches a row of the size
    // list.
    state.size = clampFontSize(stored.Size, limits);
    state.bold = (stored.Style & TFontRec::kBold) != 0;
    state.italic = (stored.Style & TFontRec::kItalic) != 0;
    state.underline = (stored.Style & TFontRec::kUnderline) != 0;
    state.colour = stored.Color;
    return state;
}

settings::TFontRec chosenFont(const settings::TFontRec& stored, const FontChoiceState& state) {
    // The font is built fresh, so only the three flags from styleFlags reach Style; any other
    // stored style bits are dropped.
    settings::TFontRec font;
    font.Name = chosenFamily(stored.Name, state.family);
    font.Size = state.size;
    font.Style = styleFlags(state.bold, state.italic, state.underline);
    font.Color = state.colour;
    return font;
}

}  // namespace ui
