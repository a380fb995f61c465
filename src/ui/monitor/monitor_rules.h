#pragma once

// The diagnostics window's rules without widgets: what it shows (one profile of the
// running program), the rows of its lists, the text file that "&Save" writes, and its
// fixed texts.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/box_message.h"
#include "platform/registry.h"

namespace ui {

using MonitorRows = std::vector<std::pair<std::string, std::string>>;

// Everything the window shows, read when it opens (and again after a location change).
struct MonitorProfile {
    std::string programName;          // the display name when customised, else ProductName
    std::string programVersion;       // FileVersion
    std::string programPath;          // the executable's folder, with "/"
    std::string dataFilePath;
    std::string preferencesLocation;  // "Registry", "File", "On USB", "Registry Classic"
    std::string osVersion;
    std::int32_t reportNumber = 1;
    std::string crashReportPath;      // "Error Path v"
    bool crashed = false;
    std::int32_t uses = 0;
    bool aboutBoxInUse = false;
    bool debugMonitorInUse = false;
    int clientIndex = -1;
    int numClients = 0;
    int numPrinters = 0;
    MonitorRows folders;  // "My Documents" ... "Desktop", as systemFolderRows gives them
    std::vector<std::string> printers;  // the system's printers
    std::vector<std::string> devices;   // the report output's devices
    int printerIndex = -1;              // the current one of each list (0-based)
    int deviceIndex = -1;
};

// The twelve system folders under their labels.
MonitorRows systemFolderRows(platform::Registry& registry);

// "Report Number" of the bug reporter below the product key; 1 when missing.
std::int32_t crashReportNumber(platform::Registry& registry);

MonitorRows globalVariableRows(const MonitorProfile& p);
MonitorRows constantRows();
// Row i pairs the i-th printer with the i-th device; the shorter list leaves blanks.
MonitorRows printerRows(const MonitorProfile& p);
// "Printers (1 of 2):" and "Devices (1 of 2):".
std::pair<std::string, std::string> printerColumnCaptions(const MonitorProfile& p);

// The file "&Save" writes.
std::string memoryInformationText(const MonitorProfile& p);
// ".txt" appended to a file name without an extension.
std::string withTextExtension(const std::string& path);

// "<display name> Program Information".
std::string monitorCaption(const std::string& displayName);
// The explanation beside "Generate Crash".
std::string crashExplanation(const std::string& displayName);
// The F1 box.
platform::BoxMessage monitorHelpMessage(const std::string& displayName);
// The box when the location chooser could not be started: `systemText` is why, empty
// when the user cancelled it.
platform::BoxMessage chooserFailureMessage(const std::string& displayName,
                                           const std::string& systemText);
// The box when the text file could not be written.
platform::BoxMessage saveFailureMessage(const std::string& displayName, const std::string& error,
                                        const std::string& path);

}  // namespace ui
