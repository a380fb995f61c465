#pragma once

// Connects the main window to the windows of other parts: the debt entry form for Add
// and Edit, the Open and Save As dialogs, the temporary footer dialog, the report preview,
// the what-if calculator for Calc, the password prompt at start and
// "Change Password", the splash screen, the about box, the diagnostics window, and the
// help window for the help key, closed together with the main window.

#include <memory>

#include "app/help/show_help.h"
#include "app/program_session.h"
#include "app/shell_windows.h"
#include "reports/engine/temp_footer.h"
#include "ui/main_win_services.h"
#include "ui/open_save/file_dialogs.h"

namespace app {

class FatalError;

class MainWindowConnections {
  public:
    // `session`, `help` and `fileDialogs` must outlive this object and the main window.
    // Without `fileDialogs` the export and import file choices are the desktop's own file
    // dialogs.
    // `shell` replaces the system services of the splash screen, the about box and the
    // diagnostics window (tests).
    MainWindowConnections(ProgramSession& session, HelpViewer& help,
                          ui::PlanFileDialogs* fileDialogs = nullptr, ShellSystem shell = {});
    ~MainWindowConnections();
    MainWindowConnections(const MainWindowConnections&) = delete;
    MainWindowConnections& operator=(const MainWindowConnections&) = delete;

    // The crash log's folder follows the settings, and "Configure &Bug Reporter..."
    // starts the bug reporter; `fatalError` must outlive the main window.
    void connectCrashHandling(FatalError& fatalError) { fatalError_ = &fatalError; }

    // The session's services with the windows of other parts connected.
    ui::MainWinServices services();

    // The temporary footer lines of the program run (the temporary footer dialog edits
    // them, a new plan clears them, the reports print them).
    reports::TempFooter& tempFooter();

  private:
    struct ReportContext;
    ProgramSession& session_;
    HelpViewer& help_;
    ui::PlanFileDialogs* fileDialogs_;
    ShellSystem shell_;
    std::unique_ptr<ReportContext> reports_;
    FatalError* fatalError_ = nullptr;
};

}  // namespace app
