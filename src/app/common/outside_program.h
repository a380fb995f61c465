#pragma once

// Outside programs of the maker (the quick start guide viewer, the bug reporter) are named
// as on Windows ("Onramp.exe"); on Linux they may also be installed without the ending.

#include <string>
#include <vector>

namespace app {

// `path` when it is a file, else the same path without its ".exe" ending when that is a
// file; empty when neither is.
std::string ExistingProgram(const std::string& path);

// The first of `candidates` that exists (in either form); empty when none does.
std::string FirstExistingProgram(const std::vector<std::string>& candidates);

}  // namespace app
