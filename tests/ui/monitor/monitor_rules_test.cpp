// The diagnostics window's rules: the saved text against files of a fixed profile, the
// lists, the file name, and the fixed texts.

#include "ui/monitor/monitor_rules.h"

#include <gtest/gtest.h>

#include "temp_home.h"

namespace {

using testing_support::readFile;

// Every field is fixed so that the text matches the golden files byte for byte; no printers are
// set, so the text ends with the folder list.
ui::MonitorProfile fixedProfile() {
    ui::MonitorProfile p;
    p.programName = "Zelvane";
    p.programVersion = "4.0.0.0";
    p.programPath = "/opt/zelvane/";
    p.dataFilePath = "/home/ann/.local/share/Quorvale/Debts4.dat";
    p.preferencesLocation = "Registry";
    p.osVersion = "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64";
    p.reportNumber = 3;
    p.crashReportPath = "/tmp/Haldrun/Zelvane/";
    p.uses = 12;
    p.debugMonitorInUse = true;
    p.clientIndex = 1;
    p.numClients = 2;
    p.folders = {
        {"My Documents", "/home/ann/Documents/"},
        {"Shared Documents", "/home/ann/.local/share/"},
        {"Common Documents", "/home/ann/.local/share/"},
        {"Application Data", "/home/ann/.config/"},
        {"Local Application Data", "/home/ann/.local/state/"},
        {"Common Application Data", "/etc/xdg/"},
        {"Common Application Data #2", "/etc/xdg/"},
        {"Program Files", "/opt/"},
        {"Common Program Files", "/usr/lib/"},
        {"Common Program Files #2", "/usr/lib/"},
        {"Temporary directory", "/tmp/"},
        {"Desktop", "/home/ann/Desktop/"},
    };
    return p;
}

std::string golden(const char* name) {
    // DEBT_MONITOR_GOLDEN is a macro naming the folder that holds the golden files.
    return readFile(std::string(DEBT_MONITOR_GOLDEN) + "/" + name);
}

TEST(MonitorText, WithoutPrintersItEndsWithTheSystemFolders) {
    EXPECT_EQ(ui::memoryInformationText(fixedProfile()), golden("memory_no_printers.txt"));
}

TEST(MonitorText, PrintersAndDevicesPairedInColumns) {
    ui::MonitorProfile p = fixedProfile();
    p.numPrinters = 2;
    p.printers = {"Office_Laser", "PDF"};
    // Three devices against two printers give three rows, and the third row's printer cell is
    // blank.
    p.devices = {"Office_Laser", "PDF", "Fax"};  // the longer list leaves blank printers
    p.printerIndex = 1;
    p.deviceIndex = 0;
    EXPECT_EQ(ui::memoryInformationText(p), golden("memory_printers.txt"));
}

TEST(MonitorLists, RowsOfTheStructures) {
    ui::MonitorProfile p = fixedProfile();
    // Booleans are shown as "True" and "False", and numbers as decimal text.
    p.crashed = true;
    EXPECT_EQ(ui::globalVariableRows(p), (ui::MonitorRows{
                                             {"Crashed", "True"},
                                             {"Number of Uses", "12"},
                                             {"AboutBoxInUse", "False"},
                                             {"DebugMonitorInuse", "True"},
                                             {"ClientIndex", "1"},
                                             {"NumClients", "2"},
                                             {"NumPrinters", "0"},
                                         }));
    EXPECT_EQ(ui::constantRows(),
              (ui::MonitorRows{{"MaxDebts", "50"}, {"MaxExtraPay", "360"}, {"MaxBudgetItems", "40"}}));
    p.printers = {"A", "B", "C"};
    p.devices = {"X"};
    p.printerIndex = 2;
    p.deviceIndex = 0;
    // The row count follows the longer list: three printers and one device give three rows, with
    // blank device cells after the first.
    EXPECT_EQ(ui::printerRows(p), (ui::MonitorRows{{"A", "X"}, {"B", ""}, {"C", ""}}));
    // Positions are shown counting from 1: printerIndex 2 gives "3 of 3", and deviceIndex 0 gives
    // "1 of 1".
    EXPECT_EQ(ui::printerColumnCaptions(p),
              (std::pair<std::string, std::string>{"Printers (3 of 3):", "Devices (1 of 1):"}));
}

// Only the file-name part is checked: any existing extension is kept whatever its case, a dot in
// the folder does not count, and a name that starts with a dot gets ".txt" added.
TEST(MonitorText, TextExtensionOnlyForANameWithout) {
    const struct {
        const char* chosen;
        const char* saved;
    } cases[] = {
        {"/tmp/info", "/tmp/info.txt"},
        {"/tmp/info.log", "/tmp/info.log"},
        {"/tmp/info.TXT", "/tmp/info.TXT"},
        {"/tmp/v2.0/info", "/tmp/v2.0/info.txt"},  // a dot in the folder is no extension
        {"/tmp/.profile", "/tmp/.profile.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::withTextExtension(c.chosen), c.saved) << c.chosen;
}

TEST(MonitorTexts, CaptionHelpAndChooserFailure) {
    EXPECT_EQ(ui::monitorCaption("Zelvane"), "Zelvane Program Information");
    const platform::BoxMessage help = ui::monitorHelpMessage("Zelvane");
    // The help caption is the program name followed by monitorCaption, which repeats the name.
    EXPECT_EQ(help.caption, "Zelvane Zelvane Program Information");
    EXPECT_EQ(help.text,
              "The Zelvane Program Information window displays operating information and "
              "diagnostics that may be used \r\nwhen providing technical support for Zelvane."
              "\r\n\r\nYou should only access these diagnostics when resolving specific "
              "problems with Zelvane.");
    EXPECT_EQ(ui::chooserFailureMessage("Zelvane", "No such file or directory").text,
              "The error 'No such file or directory' prevented changing the Zelvane "
              "preferences location. ");
    // An empty error text switches to the wording "An error", leaving two spaces where the quoted
    // error would go.
    EXPECT_EQ(ui::chooserFailureMessage("Zelvane", "").text,
              "An error  prevented changing the Zelvane preferences location. ");
    // The name passed in replaces the program name in both places, so "Acme" shows that the text
    // is not tied to one program.
    EXPECT_EQ(ui::crashExplanation("Acme"),
              "When a crash occurs Acme offers to send us information about the crash. By "
              "sending this information you can help us improve the quality of Acme. The crash "
              "information is collected and sent using the QVL Bug Reporter program.\n\nClick on "
              "this button to generate a crash to ensure that the crash reporting feature is "
              "working properly.");
}

}  // namespace
