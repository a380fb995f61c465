#pragma once

// Writes a distributor's customization into a machine hive file, as `debtplan customize`
// does: texts enciphered, numbers as DWORD values, in the key the program reads.

#include <string>
#include <vector>

#include "platform/registry.h"

namespace app {

// The reason the first of `assignments` cannot be stored (not NAME=VALUE, an unknown name,
// a number that is none), or "" when all can.
std::string CheckCustomization(const std::vector<std::string>& assignments);

// Stores every "NAME=VALUE" of `assignments` (names as customization_reader.h lists them,
// in any letter case; a number in decimal, or hexadecimal after "0x") in the machine
// hive of `registry`, keeping the hive's other keys and values. Everything is checked
// first: on a bad assignment nothing is written. Returns the reason of a failure, or "".
std::string WriteCustomization(platform::Registry& registry,
                               const std::vector<std::string>& assignments);

}  // namespace app
