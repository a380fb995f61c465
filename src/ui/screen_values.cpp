/*
 * Turns edit texts into whole numbers the way the main window's checks expect, with one strict
 * parser shared by the months reader and the start year reader.
 */
#include "ui/screen_values.h"

#include <algorithm>
#include <charconv>

#include "app/common/typed_text.h"

namespace ui {
namespace {

// Trims the text, drops one leading '+' and then needs std::from_chars to consume every character.
// " 12" and "+12" give 12, "-3" gives -3, while "12a", "1.5", "" and values past long long's range
// give nothing.
std::optional<long long> readWholeNumber(const std::string& text) {
    std::string t = app::Trimmed(text);
    if (!t.empty() && t.front() == '+')
        t.erase(0, 1);
    if (t.empty())
        return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (error != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ReadMonths(const std::string& text) {
    const auto value = readWholeNumber(text);
    // A negative count such as "-3" parses but is refused here, as is 361.
    if (!value || *value < 0 || *value > 360)
        return std::nullopt;
    return static_cast<int>(*value);
}

int ReadStartYear(const std::string& text) {
    const auto value = readWholeNumber(text);
    if (!value)
        return 0;
    return static_cast<int>(std::clamp<long long>(*value, 0, 65535));
}

}  // namespace ui
