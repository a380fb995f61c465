/*
 * Handles the quick start guide. A per-user registry flag decides whether it opens at startup. The
 * viewer is searched for in a common files folder and near the program, and LaunchQuickStart
 * starts it detached with the document and title as switches. The installer's stored path is read
 * from the registry, and an order id is cut from its file name. Registry failures fall back to
 * defaults.
 */
#include "app/common/quick_start.h"

#include <filesystem>

#include "app/common/activity_trail.h"
#include "app/common/folders.h"
#include "app/common/outside_program.h"
#include "app/common/process_state.h"
#include "app/common/typed_text.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using platform::RegistryKey;
using platform::RegRoot;

bool isFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string commonViewer(platform::Registry& registry) {
    return GetCommonFilesDir(registry) + "Quorvale/" + kQuickStartViewer;
}

// This function catches nothing itself; its caller catches RegistryError.
std::string stringValue(platform::Registry& registry, RegRoot root, const char* key,
                        const char* name) {
    RegistryKey reg(registry, root);
    if (!reg.openKeyReadOnly(key))
        return {};
    const auto v = reg.value(name);
    return v && v->type == platform::RegType::String ? v->text : std::string();
}

}  // namespace

bool QuickStartAtStartup(platform::Registry& registry, const std::string& productKeyName) {
    try {
        RegistryKey reg(registry, RegRoot::CurrentUser);
        const std::string key = kQuickStartKeyPrefix + productKeyName;
        // The key is opened for writing, else read-only; when neither opens, the guide is shown.
        if (!reg.openKey(key, true) && !reg.openKeyReadOnly(key))
            return true;
        bool show = true;
        // The stored flag means "don't show", so it is inverted; a missing value means show.
        if (reg.valueExists(kQuickStartValue))
            show = !reg.readBool(kQuickStartValue);
        reg.closeKey();
        return show;
    } catch (const platform::RegistryError&) {
        return true;
    }
}

void SetQuickStartAtStartup(platform::Registry& registry, const std::string& productKeyName,
                            bool show) {
    try {
        RegistryKey reg(registry, RegRoot::CurrentUser);
        // The negation is written, so the stored flag keeps its "don't show" meaning. A key that
        // does not open, or a registry error, leaves the setting as it was without a message.
        if (!reg.openKey(kQuickStartKeyPrefix + productKeyName, true))
            return;
        reg.writeBool(kQuickStartValue, !show);
        reg.closeKey();
    } catch (const platform::RegistryError&) {
    }
}

std::string FindQuickStartViewer(platform::Registry& registry, const std::string& programFolder) {
    try {
        // The search order is the common files folder under "Quorvale", then the program folder,
        // then "Common Files" beside the program folder's parent, with ".." resolved lexically.
        return FirstExistingProgram({
            commonViewer(registry),
            programFolder + kQuickStartViewer,
            (fs::path(programFolder + "../Common Files/") / kQuickStartViewer)
                .lexically_normal()
                .string(),
        });
    } catch (...) {
    }
    return {};
}

bool QuickStartAvailable(platform::Registry& registry, const std::string& programFolder) {
    // Both the guide document in the program folder and the viewer in the common folder are
    // needed. A viewer found only beside the program does not count here, though LaunchQuickStart
    // would use it.
    return isFile(programFolder + kQuickStartDocument) &&
           !ExistingProgram(commonViewer(registry)).empty();
}

void LaunchQuickStart(platform::Registry& registry, platform::ProgramLauncher& launcher,
                      const std::string& programFolder, const std::string& title,
                      const std::string& document) {
    const std::string viewer = FindQuickStartViewer(registry, programFolder);
    if (viewer.empty())
        return;
    // Linux folder names differ by case, so the program folder is used as it is.
    const std::string path =
        document.find('/') == std::string::npos ? programFolder + document : document;
    // A document name without "/" is taken as relative to the program folder.
    launcher.startDetached(viewer, {"/F" + path, "/N" + title});
}

std::string GetInstallPathname(platform::Registry& registry) {
    ScopedActivity activity("Globals.GetInstallPathname ");
    try {
        const char* key = "Software\\Quorvale\\Zelvane";
        // The machine-wide value wins over the user's.
        std::string path = stringValue(registry, RegRoot::LocalMachine, key, "Install File");
        if (path.empty())
            path = stringValue(registry, RegRoot::CurrentUser, key, "Install File");
        return path;
    } catch (const platform::RegistryError&) {
        return {};
    }
}

// With no "/" or "\", find_last_of returns npos, and npos + 1 wraps to 0, so the whole text is the
// name.
std::string OrderIdFromInstallPath(const std::string& installPath) {
    // The installer may have stored a Windows path.
    std::string name = installPath.substr(installPath.find_last_of("/\\") + 1);
    // Only the last extension is removed.
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    // The id is everything after the first "-", e.g. "C:\Setup\setup-AB-12.exe" gives "?ID=AB-12".
    // A name without "-" gives an empty id.
    const std::size_t dash = name.find('-');
    if (dash == std::string::npos)
        return {};
    return "?ID=" + name.substr(dash + 1);
}

std::string GetOrderID(platform::Registry& registry) {
    ScopedActivity activity("Globals.GetOrderID ");
    return OrderIdFromInstallPath(GetInstallPathname(registry));
}

std::string QuickStartTitle(const Customization& custom) {
    // The title is the product name and ":", then the trimmed customised name only when a
    // customization is active.
    return std::string(kProductName) + ":" + (custom.customised ? Trimmed(custom.PN) : "");
}

}  // namespace app
