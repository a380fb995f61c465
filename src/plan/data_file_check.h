#pragma once

// What the program tells the user at start when the data file cannot give the plan of
// the last run: a folder, a named pipe or a device at its path, a loop of symbolic links,
// a link to nothing, a file that cannot be read, an empty file, a file that ends in bytes
// that make no whole plan, or a "Last Index" beyond the file's plans. Each message follows
// the file-error convention: caption display name + " Error", the reason, the path.
// Nothing here writes to the file.

#include <optional>
#include <string>
#include <string_view>

#include "platform/box_message.h"

namespace plan {

struct DataFileCheck {
    // The plan of the last run can be looked for in the file (also when there is no file:
    // nothing is loaded then, and nothing is said).
    bool usable = true;
    int recordCount = 0;       // whole plans in the file
    std::optional<platform::BoxMessage> message;
};

// Looks at the data file before the plan of the last run is loaded. `planWanted`: "Last
// Index" names a plan; only then is an empty file worth a word.
DataFileCheck checkDataFile(const std::string& dataFilePath, bool planWanted,
                            std::string_view displayName);

// The message after the plan of "Last Index" could not be loaded and the first plan was
// loaded in its place.
platform::BoxMessage firstPlanInsteadMessage(const std::string& dataFilePath, int lastIndex,
                                             int recordCount, std::string_view displayName);

}  // namespace plan
