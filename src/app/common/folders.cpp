/*
 * Finds the program's standard folders from the platform's special-folder look-ups, falling back
 * to registry values and then to fixed paths. Folder creation names the folder in the current
 * activity while it runs and clears it afterwards, whatever the outcome.
 */
#include "app/common/folders.h"

#include <filesystem>

#include "app/common/activity_trail.h"
#include "platform/file_access.h"

namespace app {
namespace {

// Reads a string under the LocalMachine root. A key that does not open, a missing or non-string
// value, or a RegistryError each give an empty text, which callers treat as "no value".
std::string machineValue(platform::Registry& registry, const char* key, const char* name) {
    try {
        platform::RegistryKey reg(registry, platform::RegRoot::LocalMachine);
        if (!reg.openKeyReadOnly(key))
            return {};
        const auto v = reg.value(name);
        return v && v->type == platform::RegType::String ? v->text : std::string();
    } catch (const platform::RegistryError&) {
        return {};
    }
}

}  // namespace

std::string IncludeTrailingSeparator(std::string folder) {
    // An empty folder stays empty rather than becoming "/", so callers can still test it for
    // blank.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// The order of fallbacks is shared documents, then personal documents, then "/tmp/".
std::string GetDocumentsFolder(bool shared) {
    std::string folder;
    if (shared)
        folder = GetSpecialFolder(platform::csidl::CommonDocuments);
    if (folder.empty())
        folder = GetSpecialFolder(platform::csidl::Personal);
    if (folder.empty())
        folder = "/tmp/";
    return folder;
}

std::string GetDesktopFolder() {
    return GetSpecialFolder(platform::csidl::Desktop);
}

std::string GetTempFolder() {
    return platform::systemTempFolder();
}

std::string GetCommonFilesDir(platform::Registry& registry) {
    ScopedActivity activity("Globals.GetCommonFilesDir ");
    std::string folder = GetSpecialFolder(platform::csidl::ProgramFilesCommon);
    const std::string stored =
        machineValue(registry, "Software\\Microsoft\\Windows\\CurrentVersion", "CommonFilesDir");
    // A stored CommonFilesDir overrides the special folder even when the special folder was found.
    if (!stored.empty())
        folder = IncludeTrailingSeparator(stored);
    return folder;
}

std::string GetCommonAppDataDir(platform::Registry& registry) {
    ScopedActivity activity("Globals.GetCommonAppDataDir ");
    std::string folder = GetSpecialFolder(platform::csidl::CommonAppData);
    // The registry is read only when the special folder is blank; an empty registry value stays
    // empty after IncludeTrailingSeparator, so the "/etc/xdg/" fallback still applies.
    if (folder.empty()) {
        folder = IncludeTrailingSeparator(machineValue(
            registry, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
            "Common AppData"));
    }
    if (folder.empty())
        folder = "/etc/xdg/";
    return folder;
}

bool ForceDirectoriesEx(const std::string& folder) {
    if (folder.empty())
        return false;
    CurrentActivity().set("ForceDirectoriesEx(" + folder + ")");
    std::error_code ec;
    // The error_code overloads keep failures from throwing. Success is judged by checking again,
    // not by create_directories' result, which is false when nothing needed creating.
    bool ok = std::filesystem::is_directory(folder, ec);
    if (!ok) {
        std::filesystem::create_directories(folder, ec);
        ok = std::filesystem::is_directory(folder, ec);
    }
    CurrentActivity().clear();
    return ok;
}

bool ForcePrivateDirectories(const std::string& folder, std::string* error) {
    if (folder.empty())
        return false;
    CurrentActivity().set("ForceDirectoriesEx(" + folder + ")");
    const bool ok = platform::makeMissingFoldersPrivate(folder, error);
    CurrentActivity().clear();
    return ok;
}

}  // namespace app
