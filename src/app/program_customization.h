#pragma once

// What a distributor's customization changes below the windows: it is read before any
// setting (its name names the INI root section and the version value), and once the
// settings are loaded its crash-log folder may replace the default one.

#include <string>

#include "app/common/process_state.h"
#include "platform/registry.h"
#include "settings/config_manager.h"

namespace app {

// Fills state.Custom from the machine's customization key and the pictures in
// `programFolder`; a customised program name becomes the display name.
void ReadProgramCustomization(ProcessState& state, platform::Registry& registry,
                              const std::string& programFolder);

// The crash-log folder "CRP" names: the temporary folder, a separator, CRP and a separator
// ("\" read as "/"). Empty when CRP is empty or would lead out of the temporary folder (an
// absolute path, a ".." level).
std::string CustomCrashLogFolder(const std::string& crp);

// When CRP names a folder and "Error Path v" still holds its default, the setting takes
// that folder and its section is saved. The CRP folder, whenever it is the one in use, is
// made for the user alone (0700); when it cannot be (another user's folder in its place)
// the setting is left as it was.
void ApplyCustomCrashLogFolder(settings::TConfigManager& config, const Customization& custom);

}  // namespace app
