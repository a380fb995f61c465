/*
 * Builds the rows and texts that the monitor window shows and saves, from a MonitorProfile or from
 * compile-time limits, and provides two readers of system state. The row builders feed the
 * window's table. memoryInformationText reuses constantRows, printerRows and
 * printerColumnCaptions, so the saved file and the table agree on those parts. The message
 * builders return a title, a text and an icon for the platform message boxes, all worded around
 * the display name passed in.
 */
#include "ui/monitor/monitor_rules.h"

#include <algorithm>
#include <filesystem>

#include "app/common/folders.h"
#include "plan/client_rec.h"

namespace ui {
namespace {

// Booleans appear as "True" and "False" in both the table and the saved text.
std::string yesNo(bool value) {
    return value ? "True" : "False";
}

// Pads with blanks but never cuts: a label as long as width, or longer, gets no blank before its
// value.
std::string padRight(std::string text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// One item line: two blanks, the label padded, the value.
void item(std::string& out, const std::string& label, const std::string& value,
          std::size_t width = 22) {
    // At the default width of 22, "Program Name:" (13 characters) gets nine blanks, and the
    // longest label used, "Preferences Location:" with 21, still keeps one.
    out += "  " + padRight(label, width) + value + "\n";
}

// An index past the end gives an empty string, which lets two lists of different lengths be
// paired.
std::string at(const std::vector<std::string>& list, std::size_t i) {
    return i < list.size() ? list[i] : std::string();
}

}  // namespace

// The numbers are passed to GetSpecialFolder as they stand; the "#2" rows come from the
// registry-based helpers instead.
MonitorRows systemFolderRows(platform::Registry& registry) {
    return {
        {"My Documents", app::GetDocumentsFolder(false)},
        {"Shared Documents", app::GetDocumentsFolder(true)},
        {"Common Documents", app::GetSpecialFolder(0x2E)},
        {"Application Data", app::GetSpecialFolder(0x1A)},
        {"Local Application Data", app::GetSpecialFolder(0x1C)},
        {"Common Application Data", app::GetSpecialFolder(0x23)},
        {"Common Application Data #2", app::GetCommonAppDataDir(registry)},
        {"Program Files", app::GetSpecialFolder(0x26)},
        {"Common Program Files", app::GetSpecialFolder(0x2B)},
        {"Common Program Files #2", app::GetCommonFilesDir(registry)},
        {"Temporary directory", app::GetTempFolder()},
        {"Desktop", app::GetDesktopFolder()},
    };
}

// Reads the report number from the program's key under the current user. A missing key, a missing
// value or a read that throws std::exception all give 1.
std::int32_t crashReportNumber(platform::Registry& registry) {
    try {
        platform::RegistryKey key(registry, platform::RegRoot::CurrentUser);
        if (key.openKeyReadOnly("Software\\Quorvale\\Zelvane") && key.valueExists("Report Number"))
            return key.readInteger("Report Number");
    } catch (const std::exception&) {
        // A hive or value that cannot be read counts as missing.
    }
    return 1;
}

MonitorRows globalVariableRows(const MonitorProfile& p) {
    return {
        {"Crashed", yesNo(p.crashed)},
        {"Number of Uses", std::to_string(p.uses)},
        {"AboutBoxInUse", yesNo(p.aboutBoxInUse)},
        {"DebugMonitorInuse", yesNo(p.debugMonitorInUse)},
        {"ClientIndex", std::to_string(p.clientIndex)},
        {"NumClients", std::to_string(p.numClients)},
        {"NumPrinters", std::to_string(p.numPrinters)},
    };
}

// The values are the plan module's compile-time limits, written in decimal.
MonitorRows constantRows() {
    return {
        {"MaxDebts", std::to_string(plan::kMaxDebts)},
        {"MaxExtraPay", std::to_string(plan::kScheduleMonths)},
        {"MaxBudgetItems", std::to_string(plan::kBudgetLines)},
    };
}

MonitorRows printerRows(const MonitorProfile& p) {
    MonitorRows rows;
    // The count is the length of the longer list: 3 printers and 2 devices give 3 rows, and the
    // last one has an empty device.
    const std::size_t count = std::max(p.printers.size(), p.devices.size());
    for (std::size_t i = 0; i < count; ++i)
        rows.emplace_back(at(p.printers, i), at(p.devices, i));
    return rows;
}

std::pair<std::string, std::string> printerColumnCaptions(const MonitorProfile& p) {
    // Positions are one-based: printerIndex 0 among 4 printers gives "Printers (1 of 4):".
    return {"Printers (" + std::to_string(p.printerIndex + 1) + " of " +
                std::to_string(p.printers.size()) + "):",
            "Devices (" + std::to_string(p.deviceIndex + 1) + " of " +
                std::to_string(p.devices.size()) + "):"};
}

std::string memoryInformationText(const MonitorProfile& p) {
    std::string out;
    out += "Program Information:\n";
    item(out, "Program Name:", p.programName);
    item(out, "Program Version:", p.programVersion);
    item(out, "Program Path:", p.programPath);
    item(out, "Debt Data File Path:", p.dataFilePath);
    item(out, "Preferences Location:", p.preferencesLocation);
    out += "\n";
    out += "Computer Information:\n";
    item(out, "OS Version:", p.osVersion);
    out += "\n";
    out += "Crash Reports\n";
    item(out, "Report Number:", std::to_string(p.reportNumber));
    item(out, "Crash Report Path:", p.crashReportPath);
    out += "\n";
    out += "Global Variables:\n";
    item(out, "Crashed:", yesNo(p.crashed));
    item(out, "Number of Uses:", std::to_string(p.uses));
    item(out, "AboutBoxInUse:", yesNo(p.aboutBoxInUse));
    item(out, "DebugMonitorInuse:", yesNo(p.debugMonitorInUse));
    item(out, "ClientIdx:", std::to_string(p.clientIndex));
    item(out, "NumClients:", std::to_string(p.numClients));
    item(out, "NumPrinters:", std::to_string(p.numPrinters));
    out += "\n";
    out += "Constants:\n";
    for (const auto& [label, value] : constantRows())
        item(out, label + ":", value);
    out += "\n";
    out += "Windows Variables:\n";
    for (const auto& [label, value] : p.folders)
        item(out, label + ":", value, 28);

    // With both lists empty, the whole printer section, heading included, is left out.
    if (p.printers.empty() && p.devices.empty())
        return out;
    std::size_t longest = 0;
    for (const std::string& name : p.printers)
        longest = std::max(longest, name.size());
    // The column width is the longest printer name plus 2; a longest name of 10 characters gives
    // 12. Device names are not measured.
    const std::size_t width = longest + 2;
    const auto [printersCaption, devicesCaption] = printerColumnCaptions(p);
    out += "\n";
    // The heading line has no indent, while each row below starts with two blanks before its
    // padded printer name.
    out += padRight(printersCaption, width) + devicesCaption + "\n";
    for (const auto& [printer, device] : printerRows(p))
        out += "  " + padRight(printer, width) + device + "\n";
    return out;
}

std::string withTextExtension(const std::string& path) {
    // Only the last component's extension counts: "notes.log" stays as it is. std::filesystem
    // treats ".hidden" as having no extension, so it becomes ".hidden.txt".
    if (std::filesystem::path(path).extension().empty())
        return path + ".txt";
    return path;
}

std::string monitorCaption(const std::string& displayName) {
    return displayName + " Program Information";
}

std::string crashExplanation(const std::string& displayName) {
    return "When a crash occurs " + displayName +
           " offers to send us information about the crash. "
           "By sending this information you can help us improve the quality of " +
           displayName +
           ". "
           "The crash information is collected and sent using the QVL Bug Reporter program."
           "\n\n"
           "Click on this button to generate a crash to ensure that the crash reporting feature "
           "is working properly.";
}

platform::BoxMessage monitorHelpMessage(const std::string& displayName) {
    const std::string caption = monitorCaption(displayName);
    return {displayName + " " + caption,
            "The " + caption + " window displays operating information and diagnostics " +
                "that may be used \r\nwhen providing technical support for " + displayName +
                ".\r\n\r\nYou should only access these diagnostics when resolving specific "
                "problems with " +
                displayName + ".",
            platform::MsgIcon::Information};
}

platform::BoxMessage chooserFailureMessage(const std::string& displayName,
                                           const std::string& systemText) {
    // An empty system text gives the generic "An error" wording; otherwise the system's words are
    // quoted.
    const std::string start =
        systemText.empty() ? std::string("An error ") : "The error '" + systemText + "'";
    return {displayName + " Preferences Location",
            start + " prevented changing the " + displayName + " preferences location. ",
            platform::MsgIcon::None};
}

platform::BoxMessage saveFailureMessage(const std::string& displayName, const std::string& error,
                                        const std::string& path) {
    // The error and the path each go on their own line after the fixed first sentence.
    return {displayName + " Error",
            "Unable to save the program information due to the following error:\r\n" + error +
                "\r\n" + path,
            platform::MsgIcon::Warning};
}

}  // namespace ui
