#pragma once

// Everything the main window uses that it does not make itself: the program run's state
// and settings, the system services, and the windows of other parts. The program fills it
// (app::ProgramSession and app::MainWindowServices); tests fill it with fakes. A window of
// a new command gets one member here, and an empty member makes its command do nothing
// (the menu item is still there).

#include <functional>
#include <optional>
#include <string>

#include "app/common/process_state.h"
#include "plan/plan_state.h"
#include "platform/locale_info.h"
#include "platform/message_boxes.h"
#include "platform/program_launcher.h"
#include "platform/registry.h"
#include "settings/config_manager.h"

class QWidget;

namespace ui {

struct MainWinServices {
    // ---- the program run (required; they outlive the window)
    // DisplayName, ProgramFolder, DataFilePath, PrinterCount, the button row, the session end.
    app::ProcessState* state = nullptr;
    // Every setting, read at the start of the run.
    settings::TConfigManager* config = nullptr;
    platform::MessageBoxes* boxes = nullptr;
    // The quick start guide's and the order number's entries.
    platform::Registry* registry = nullptr;

    // ---- the system
    // Starts other programs (the quick start guide, the defaults tool); none: nothing starts.
    platform::ProgramLauncher* launcher = nullptr;
    platform::LocaleInfo locale;
    // The running program's version ("4.0.0"); a newer stored one discards the toolbar layout.
    std::string version;
    // Today's date for a new plan; empty: the system's date.
    std::function<plan::Date()> today;
    // Whether the quick start guide is installed (the Help menu shows its item).
    bool quickStartAvailable = false;

    // Backs the data file up unless the newest backup equals it (after a save with
    // "Backup On Save"); empty: no backup.
    std::function<void()> requestBackup;

    // ---- the window's close
    // Called once the window has closed and stored its state: the scheduled backup and the
    // help window follow it.
    std::function<void()> onClosed;
    // Alt+Ctrl+Shift+Meta+3 while the program is active: the diagnostics window over the
    // main window.
    std::function<void(QWidget* owner)> onDiagnosticsHotKey;

    // ---- the window's creation
    // The splash screen over the main window, once it has its position; it decides itself
    // whether it is shown and closes itself.
    std::function<void(QWidget* mainWindow)> splash;

    // ---- windows of other parts
    // The debt entry form, modal over `owner`, for debt `plan.CurrentDebt` of
    // `plan.ActivePlan`; `debtEntryMode` is 1 to add a debt, 2 to edit one. The form changes
    // ActivePlan, NumDebts and CurrentDebt itself and calls `debtsChanged` after each change
    // of the debts. Returns whether it was closed with OK.
    std::function<bool(QWidget* owner, plan::PlanState& plan, int debtEntryMode,
                       const std::function<void()>& debtsChanged)>
        debtEntry;
    // Opens a topic of the help ("Main_Window.htm").
    std::function<void(const std::string& topic)> showHelp;
    // The Open dialog: the record chosen to open, nothing when it was cancelled. Records
    // deleted in the dialog have already renumbered `plan.PlanIndex`; the window loads and
    // shows the chosen record itself.
    std::function<std::optional<int>(QWidget* owner, plan::PlanState& plan)> openPlan;
    // Save As (names and stores the plan); true when it stored the plan.
    std::function<bool(QWidget* owner, plan::PlanState& plan)> saveAs;
    // Report selection for `plan`: `reductionPlan` 1 or 3 the debt elimination reports
    // (timed when not 1), 2 the consolidation reports. Runs after the screen checks passed;
    // the sections and options chosen are left in `plan.ActivePlan`.
    std::function<void(QWidget* owner, plan::PlanState& plan, int reductionPlan)> reports;
    // The temporary footer lines of the reports.
    std::function<void(QWidget* owner)> tempFooter;
    // A new plan was set up: the reports' temporary footer lines are cleared.
    std::function<void()> newPlanStarted;
    // "Compare Priority Methods" for `plan.ActivePlan`, after the screen checks passed.
    // Returns the priority method "Use This Method" set last (1..11; the plan's
    // PriorityMethod and priorities are then changed), or 0.
    std::function<int(QWidget* owner, plan::PlanState& plan)> compareMethods;
    // The what-if calculator ("Debt Manipulation") for debt `debtNumber` (1-based) of
    // `plan.ActivePlan`; it never changes the plan.
    std::function<void(QWidget* owner, const plan::PlanState& plan, int debtNumber)> whatIf;
    // The budget form over `plan.ActivePlan`; `useResult` tells it that its amount is
    // wanted. Returns the amount left for the debts when the flag was set.
    std::function<std::optional<double>(QWidget* owner, plan::PlanState& plan, bool useResult)>
        budget;
    // The variable extra payments of `plan.ActivePlan`.
    std::function<void(QWidget* owner, plan::PlanState& plan)> variablePayment;
    // "Change Password" over `owner` with the password in force (Windows-1252 bytes): the
    // new password when it closed with OK after its checks (empty removes the protection).
    std::function<std::optional<std::string>(QWidget* owner, const std::string& current)>
        password;
    // The password prompt at start: true when `expected` was typed. Empty: no prompt.
    std::function<bool(QWidget* owner, const std::string& expected)> passwordPrompt;
    // The preferences dialog; the window reloads its settings afterwards.
    std::function<void(QWidget* owner)> preferences;
    // The about box.
    std::function<void(QWidget* owner)> about;
    // Back up the data file now, also when it is unchanged.
    std::function<void(QWidget* owner)> backupNow;
    // Restore a backup; true when it replaced the data file (the window then loads the plan
    // of "Last Index" from it, dropping unsaved changes).
    std::function<bool(QWidget* owner)> restoreBackup;
    // The bug reporter's configuration with the display name and the web site's address.
    std::function<void(const std::string& displayName, const std::string& siteAddress)> bugReporter;
    // The crash log's folder ("Error Path" with environment references expanded).
    std::function<void(const std::string& folder)> errorLogFolder;
    // Opens a web address; empty: the desktop's browser.
    std::function<void(const std::string& address)> openUrl;
};

}  // namespace ui
