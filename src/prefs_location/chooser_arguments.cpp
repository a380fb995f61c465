/*
 * Turns the chooser's argument list into a ChooserArguments by matching each argument against the
 * three switches and skipping any it does not recognise. The text after /T or /L goes through
 * number(), which accepts only a whole decimal integer. A switch that appears again overwrites the
 * earlier result.
 */
#include "prefs_location/chooser_arguments.h"

#include <charconv>

#include "platform/text_compare.h"

namespace prefs_location {
namespace {

std::optional<int> number(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts a leading '-' but not '+', and reports out-of-range values as an error.
    // For example, "-5" gives -5, while "+5" and "99999999999" give no value.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Trailing text counts as failure, so "/T12x" leaves top empty rather than taking 12.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

ChooserArguments parseChooserArguments(const std::vector<std::string>& arguments) {
    ChooserArguments parsed;
    for (const std::string& argument : arguments) {
        if (platform::equalsIgnoreCase(argument, "/PrefsLocation")) {
            parsed.prefsLocation = true;
        } else if (argument.size() > 2 && argument[0] == '/' &&
                   (argument[1] == 'T' || argument[1] == 't')) {
            // A later /T with a bad number clears a top that an earlier /T had set, because the
            // nullopt from number() is assigned as well.
            parsed.top = number(argument.substr(2));
        } else if (argument.size() > 2 && argument[0] == '/' &&
                   (argument[1] == 'L' || argument[1] == 'l')) {
            parsed.left = number(argument.substr(2));
        }
    }
    return parsed;
}

}  // namespace prefs_location
