/*
 * Makes temporary folders for tests and small binary file helpers. Folders come from mkdtemp under
 * TMPDIR, or /tmp when it is unset or empty. TempHome points HOME, the XDG variables and TMPDIR at
 * subfolders of its root, saving each previous value, and its destructor restores or unsets them
 * and removes the tree. TempDir only creates its folder and removes it.
 */
#include "temp_home.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace testing_support {
namespace {

std::filesystem::path makeTempFolder() {
    const char* base = std::getenv("TMPDIR");
    // mkdtemp replaces the XXXXXX in place, so afterwards `pattern` holds the created path.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/debt-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
    }
    return pattern;
}

}  // namespace

TempDir::TempDir() : path_(makeTempFolder()) {}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TempHome::TempHome() : root_(makeTempFolder()) {
    // The values are built before TMPDIR changes; afterwards TMPDIR points inside this root, so a
    // later TempDir is created and removed within it.
    const std::map<std::string, std::filesystem::path> vars = {
        {"HOME", home()},
        {"XDG_CONFIG_HOME", home() / ".config"},
        {"XDG_DATA_HOME", home() / ".local/share"},
        {"XDG_STATE_HOME", home() / ".local/state"},
        {"XDG_CACHE_HOME", home() / ".cache"},
        {"XDG_CONFIG_DIRS", root_ / "etc/xdg"},
        {"XDG_DATA_DIRS", root_ / "usr/share"},
        {"XDG_RUNTIME_DIR", root_ / "run"},
        {"XDG_DOCUMENTS_DIR", home() / "Documents"},
        {"XDG_DESKTOP_DIR", home() / "Desktop"},
        {"TMPDIR", root_ / "tmp"},
    };
    for (const auto& [name, value] : vars) {
        const char* old = std::getenv(name.c_str());
        // nullopt records that the variable was unset, so the destructor unsets it instead of
        // setting it to an empty value.
        saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        std::filesystem::create_directories(value);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    // The runtime folder is made owner-only, as the XDG base directory specification requires.
    std::filesystem::permissions(root_ / "run", std::filesystem::perms::owner_all);
}

TempHome::~TempHome() {
    for (const auto& [name, value] : saved_) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode with trunc writes bytes such as NUL and 0xff unchanged and drops any old
    // content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failing ASSERT here returns from writeFile only, not from the calling test.
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

std::string readFile(const std::filesystem::path& path) {
    // A named pipe would block the open: only regular files are read.
    std::error_code ec;
    // False also for a missing path, which therefore reads as empty.
    if (!std::filesystem::is_regular_file(path, ec))
        return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace testing_support
