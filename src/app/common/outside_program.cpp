/*
 * Finds an outside program by checking candidate paths for regular files. Each path is tried as
 * given and, when it ends in ".exe" in any letter case, also without that ending.
 */
#include "app/common/outside_program.h"

#include <filesystem>

namespace app {
namespace {

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool endsWithExe(const std::string& path) {
    if (path.size() < 4)
        return false;
    // The ending is compared in lower case, so "Onramp.EXE" also tries "Onramp".
    std::string ending = path.substr(path.size() - 4);
    for (char& c : ending)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ending == ".exe";
}

}  // namespace

std::string ExistingProgram(const std::string& path) {
    if (isFile(path))
        return path;
    if (!endsWithExe(path))
        return {};
    const std::string bare = path.substr(0, path.size() - 4);
    return isFile(bare) ? bare : std::string();
}

std::string FirstExistingProgram(const std::vector<std::string>& candidates) {
    // Candidates are searched in order, each in both forms before the next is tried.
    for (const std::string& c : candidates) {
        if (std::string found = ExistingProgram(c); !found.empty())
            return found;
    }
    return {};
}

}  // namespace app
