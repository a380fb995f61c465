#pragma once

// TfrmMonitor: the hidden diagnostics window for technical support. It shows where the
// program, its data file and its preferences live, the crash-report settings, a few
// internal values and limits, the system folders and the printers; it saves all of it as
// a text file, raises a test crash, and changes where the preferences live.

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "platform/message_boxes.h"
#include "settings/config_manager.h"
#include "ui/monitor/monitor_rules.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;

namespace ui {

// How a run of the preferences-location chooser went.
struct LocationChooserRun {
    bool started = false;
    // Why it did not start (the system's words); empty when the user cancelled the start.
    std::string error;
};

struct MonitorServices {
    platform::MessageBoxes* boxes = nullptr;     // required
    settings::TConfigManager* config = nullptr;  // required: positions and the location
    std::string displayName = "Zelvane";
    std::string programFolder;  // with "/": where the portable data file lives
    int buttonAlignment = 2;
    // What the window shows, read when it opens; required.
    std::function<MonitorProfile()> profile;
    // The configured screen fonts; nothing when empty.
    std::function<void(QWidget&)> applyScreenFonts;
    // "Save Memory Information": the chosen file; nothing when cancelled.
    std::function<std::optional<std::string>(QWidget* parent)> chooseSaveFile;
    // Starts the location chooser at the main window's corner and waits until it ends.
    std::function<LocationChooserRun(QWidget* mainWindow)> runLocationChooser;
    // Before the location may change: the question about unsaved plan changes; false
    // stops the change. Empty: nothing to ask.
    std::function<bool()> beforeLocationChange;
    // The data file now lives at this path: the program takes it and reloads its plan.
    std::function<void(const std::string& dataFilePath)> dataFileChanged;
};

class TfrmMonitor : public QDialog {
    Q_OBJECT
  public:
    // `mainWindow` owns the boxes and places the chooser; the window itself has no parent.
    TfrmMonitor(const MonitorServices& services, QWidget* mainWindow);

    void btnSaveClick();
    void btnChangeClick();
    // Raises the test crash (EAccessViolation) for the program's crash handling.
    [[noreturn]] void btnGenerateCrashClick();
    // Fills the variables list with the structure of that row (0 global variables,
    // 1 constants, 2 system folders, 3 printers).
    void showStructure(int row);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

  private:
    void FormShow();
    void fillFields();
    void setRows(const MonitorRows& rows);

    MonitorServices services_;
    QWidget* mainWindow_;
    MonitorProfile profile_;
    bool shown_ = false;
    bool chooserRunning_ = false;

    QTabWidget* pgcMonitor = nullptr;
    QLineEdit *edtProgramName = nullptr, *edtProgramVersion = nullptr, *edtProgramPath = nullptr,
              *edtDataFilePath = nullptr, *edtPrefLocation = nullptr, *edtOSVersion = nullptr,
              *edtReportNumber = nullptr, *edtCrashReportPath = nullptr;
    QPushButton *btnChange = nullptr, *btnGenerateCrash = nullptr, *btnOK = nullptr,
                *btnSave = nullptr;
    QLabel* lblCrashText = nullptr;
    QListWidget* lstStructures = nullptr;
    QTableView* tblVariables = nullptr;
    QStandardItemModel* variables_ = nullptr;
};

// Shows the diagnostics window modally unless it is open already (`inUse`, set while it
// is open).
void runMonitor(QWidget* mainWindow, const MonitorServices& services, bool& inUse);

}  // namespace ui
