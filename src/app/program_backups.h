#pragma once

// The backups of one program run: the data file backed up as the settings ask (with the
// backing-up window and "Last Backup"), the File menu's backup and restore, and the offer
// to convert the data file of an earlier release at a start without a data file.

#include <QString>
#include <functional>
#include <string>

#include "app/common/process_state.h"
#include "plan/backup_files.h"
#include "platform/message_boxes.h"
#include "settings/config_manager.h"

class QWidget;

namespace app {

// Asks for the backup to restore; an empty text when the user cancels. The program shows
// an open dialog; tests answer directly.
using RestoreFileChooser =
    std::function<QString(QWidget* owner, const plan::RestoreDialogSetup& setup)>;

// The program's open dialog for the restore (an existing file, the designed title,
// filter, proposed name and folder).
QString chooseRestoreFile(QWidget* owner, const plan::RestoreDialogSetup& setup);

class ProgramBackups {
  public:
    // All three must outlive this object.
    ProgramBackups(ProcessState& state, settings::TConfigManager& config,
                   platform::MessageBoxes& boxes);

    // The window the backing-up window is centred on; none: the screen.
    void setMainWindow(QWidget* window) { mainWindow_ = window; }

    // The backup settings as a backup uses them.
    plan::BackupSettings backupSettings() const;

    // BackupDataFile of the data file. Nothing happens once the program has crashed. A
    // completed backup sets "Last Backup" to today and saves the backup settings.
    plan::BackupOutcome backUp(bool onlyIfChanged);

    // The File menu's restore: asks for a backup, warns, backs the current data file up
    // into the rotation, keeps it as "Debts4.TMP" and puts the backup in its place. True
    // when the data file was replaced (the window then loads the plan of "Last Index").
    bool restore(QWidget* owner, const RestoreFileChooser& choose = chooseRestoreFile);

    // At a start without a data file: the offer to convert an older release's data file.
    void offerConversion(const std::string& dataFilePath);

  private:
    ProcessState& state_;
    settings::TConfigManager& config_;
    platform::MessageBoxes& boxes_;
    QWidget* mainWindow_ = nullptr;
};

}  // namespace app
