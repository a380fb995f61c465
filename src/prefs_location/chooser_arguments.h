#pragma once

// The command line of the preferences-location chooser: "/T<top> /L<left> /PrefsLocation",
// any letter case, each switch its own argument.

#include <optional>
#include <string>
#include <vector>

namespace prefs_location {

struct ChooserArguments {
    std::optional<int> top, left;  // where its window's top left corner goes
    bool prefsLocation = false;    // "/PrefsLocation": choose where the settings live
};

ChooserArguments parseChooserArguments(const std::vector<std::string>& arguments);

}  // namespace prefs_location
