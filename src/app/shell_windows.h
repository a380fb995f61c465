#pragma once

// Connects the windows that present the program to the main window: the splash screen
// at its creation, the about box of "&About..." and the diagnostics window of the hot
// key, with the location chooser that window starts.

#include <QPointer>
#include <functional>
#include <string>

#include "app/help/show_help.h"
#include "app/program_session.h"
#include "ui/main_win_services.h"
#include "ui/monitor/frm_monitor.h"

namespace app {

// What the shell windows take from the system besides the session; tests replace them.
struct ShellSystem {
    // The diagnostics window's "Save Memory Information" file choice; empty: a file
    // dialog.
    std::function<std::optional<std::string>(QWidget* parent)> chooseSaveFile;
    // Starts the location chooser and waits for it; empty: the program beside this one.
    std::function<ui::LocationChooserRun(QWidget* mainWindow)> runLocationChooser;
    // The printers and the report output's devices; empty: the system's.
    std::function<std::vector<std::string>()> printers;
};

// Sets window.splash, window.about and window.onDiagnosticsHotKey.
void ConnectShellWindows(ui::MainWinServices& window, ProgramSession& session, HelpViewer& help,
                         ShellSystem system = {});

// The location chooser's file name, beside the program.
inline constexpr const char* kLocationChooserName = "debt-prefs-location";

// Starts `program` with "/T<top> /L<left> /PrefsLocation" for the main window's corner and
// runs the event loop until it ends.
ui::LocationChooserRun RunLocationChooser(const std::string& program, QWidget* mainWindow);

}  // namespace app
