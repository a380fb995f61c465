/*
 * Applies a distributor's customization to the running program: its product name becomes the
 * display name, and its crash-log path can become the error-log folder. CustomCrashLogFolder
 * accepts only a relative path without ".." segments and places it under the temp folder.
 */
#include "app/program_customization.h"

#include <algorithm>

#include "app/common/customization_reader.h"
#include "app/common/folders.h"
#include "platform/file_access.h"

namespace app {

void ReadProgramCustomization(ProcessState& state, platform::Registry& registry,
                              const std::string& programFolder) {
    state.Custom = ReadCustomization(registry, programFolder);
    // An empty PN keeps the existing display name even when the customization is active.
    if (state.Custom.customised && !state.Custom.PN.empty())
        state.DisplayName = state.Custom.PN;
}

std::string CustomCrashLogFolder(const std::string& crp) {
    std::string name = crp;
    std::replace(name.begin(), name.end(), '\\', '/');
    // An empty or absolute path is refused.
    if (name.empty() || name.front() == '/')
        return {};
    std::size_t start = 0;
    // Using `<=` lets the last segment be checked too, so "a/.." is refused just like "a/../b".
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0 && end - start == 2)
            return {};
        start = end + 1;
    }
    // "Logs\\Crash" becomes "Logs/Crash/" under the temp folder.
    if (name.back() != '/')
        name += '/';
    return GetTempFolder() + name;
}

void ApplyCustomCrashLogFolder(settings::TConfigManager& config, const Customization& custom) {
    if (!custom.customised)
        return;
    const std::string folder = CustomCrashLogFolder(custom.CRP);
    if (folder.empty())
        return;
    const bool takeOver = config.ErrorPathV == settings::DefaultErrorPath();
    // The customization takes over only from the default path; a folder already equal to it still
    // gets its privacy enforced.
    if (!takeOver && config.ErrorPathV != folder)
        return;  // the user's own choice stays
    if (!platform::forcePrivateFolder(folder))
        return;
    if (takeOver) {
        config.ErrorPathV = folder;
        // Settings are saved only when the path actually changed.
        config.SaveSettings(settings::kFilePaths);
    }
}

}  // namespace app
