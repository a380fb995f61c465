#pragma once

// One run of the debt program below its windows: it owns the settings read at the start
// and works on the process state. Its creation runs the start-up steps that need no window
// (the customization, settings, run count, data file, backup at start, screen size,
// printers, quick start guide); it hands all of that to the main window and backs the data
// file up when the window has closed.

#include <QWidget>
#include <memory>
#include <string>

#include "app/common/process_state.h"
#include "app/common/startup_steps.h"
#include "app/program_backups.h"
#include "platform/locale_info.h"
#include "platform/message_boxes.h"
#include "platform/program_launcher.h"
#include "platform/registry.h"
#include "settings/config_manager.h"
#include "ui/main_win_services.h"

namespace app {

// What a run takes from the system; the program fills it, tests point it at temporary
// folders and scripted message boxes.
struct SessionServices {
    platform::Registry* registry = nullptr;   // required
    platform::MessageBoxes* boxes = nullptr;  // required
    // Starts the quick start guide; none: it is not started.
    platform::ProgramLauncher* launcher = nullptr;
    platform::LocaleInfo locale;
    settings::ProgramLocation program;
    std::string version;  // the running program's version ("4.0.0")
    // Empty hooks are the program's own: the conversion offer and the backup of
    // ProgramBackups. Tests put in recorders.
    DataFileHooks dataFileHooks;
    // The restore's file choice; empty: the program's open dialog.
    RestoreFileChooser restoreChooser;
};

class ProgramSession {
  public:
    // `state`, the registry and the boxes must outlive the session.
    ProgramSession(ProcessState& state, SessionServices services);
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    ProcessState& state() { return state_; }
    settings::TConfigManager& config() { return *config_; }
    platform::MessageBoxes& boxes() { return *services_.boxes; }
    ProgramBackups& backups() { return *backups_; }

    // The main window's services over this run: state, settings, boxes, system services;
    // closing the window runs windowClosed. The program adds the windows of other parts.
    ui::MainWinServices windowServices();
    // The boxes of the settings belong to `window` from now on.
    void attachWindow(QWidget* window);
    // The main window has stored its state: the backup at close, when "Backup On Close"
    // is on or a scheduled backup is due.
    void windowClosed();
    // Whether a scheduled backup is due today.
    bool IsBackupNeeded() const;

    // Backs the data file up through the data file hooks, unless the program crashed.
    void requestBackup();

  private:

    ProcessState& state_;
    SessionServices services_;
    std::unique_ptr<settings::TConfigManager> config_;
    std::unique_ptr<ProgramBackups> backups_;
    bool quickStartAvailable_ = false;
};

}  // namespace app
