// The main window's commands behind the menus, the toolbar and the window's buttons.
// Windows that belong to other work are reached through `hooks`; an empty hook leaves its
// command without effect.

#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QUrl>
#include <algorithm>

#include "app/common/quick_start.h"
#include "calc/amount_format.h"
#include "plan/plan_file_store.h"
#include "ui/main_win.h"
#include "ui/open_save/frm_open_debt.h"

namespace ui {
namespace {

// Gives the message boxes the window as their owner, typed as a QWidget*.
QWidget* asOwner(TMainWin* window) {
    return window;
}

}  // namespace

// The screen is read and checked first, so a failing field stops the command before any question
// about changes. The new plan is made in SavedPlan and copied into ActivePlan, so both start equal
// and the plan counts as unchanged. EnableDisable runs even when the user stops.
void TMainWin::DoNew() {
    if (PutScreenToClient() && CheckForChanges()) {
        InitializeValues();
        plan_.ActivePlan = plan_.SavedPlan;
        PutClientToScreen();
        setWindowTitle(QString::fromStdString(state_.DisplayName));
    }
    EnableDisable();
}

void TMainWin::DoOpen() {
    if (!PutScreenToClient() || !CheckForChanges() || !services_.openPlan)
        return;
    const std::optional<int> record = services_.openPlan(this, plan_);
    if (!record)
        return;
    const plan::LoadResult result = loadPlan(*record);
    // Only a plan that really loaded is shown here; any other result is not shown by this method.
    if (result == plan::LoadResult::Loaded || result == plan::LoadResult::LoadedRecordZero)
        showLoadedPlan();
}

plan::LoadResult TMainWin::loadPlan(int record) {
    // The store is made for DataFilePath at each call, so a load after the data file moved reads
    // the new file; a damaged field takes its value from a fresh new plan.
    return loadChosenPlan(record, plan_, plan::PlanFileStore(state_.DataFilePath), newPlanRecord());
}

void TMainWin::showLoadedPlan() {
    setPlanTitle();
    // The stored reduction plan runs 1 to 3, while the setting is a 0-based index: 2 gives 1, and
    // an out-of-range 0 or 5 is clamped to 1 or 3 first, giving 0 or 2.
    config_->LastReductionPlan = std::clamp<int>(plan_.ActivePlan.ReductionPlan, 1, 3) - 1;
    PutClientToScreen();
    ReloadDebtBox();
    ChangeReduction();
    reportRepairsOnLoad();
}

bool TMainWin::DoSaveAs() {
    if (!PutScreenToClient())
        return false;
    // A missing saveAs hook counts as not stored, and the title changes only when the plan was
    // stored.
    const bool stored = services_.saveAs && services_.saveAs(this, plan_);
    if (stored)
        setPlanTitle();
    return stored;
}

void TMainWin::DoReports() {
    if (plan_.NumDebts == 0) {
        platform::showOk(*services_.boxes, "Error", "No debts have been entered yet.",
                         platform::MsgIcon::Warning, asOwner(this));
        return;
    }
    if (!PutScreenToClient())
        return;
    if (services_.reports)
        services_.reports(this, plan_, std::clamp<int>(plan_.ActivePlan.ReductionPlan, 1, 3));
}

void TMainWin::DoCalcSingle() {
    const int row = lstbxDebt->currentRow();
    if (row < 0) {
        platform::showOk(*services_.boxes, "Error", "No debt is currently selected.",
                         platform::MsgIcon::Warning, asOwner(this));
        return;
    }
    if (services_.whatIf)
        services_.whatIf(this, plan_, row + 1);
}

void TMainWin::DoBudget(bool useResult) {
    if (!services_.budget)
        return;
    const std::optional<double> amount = services_.budget(this, plan_, useResult);
    // Only a result the budget form returned reaches the field, and only when it is to be used; a
    // negative amount is written as 0, in services_.locale. CheckVariable runs in every case.
    if (useResult && amount) {
        cxedtExtraPayment->setText(QString::fromStdString(
            calc::FormatAmount(std::max(*amount, 0.0), 2, false, services_.locale)));
    }
    CheckVariable();
}

void TMainWin::btnBudgetClick() {
    if (PutScreenToClient())
        DoBudget(true);
}

void TMainWin::mnuBudgetClick() {
    if (PutScreenToClient())
        DoBudget(cmbxExtraPmtSrc->currentIndex() == 1);
}

void TMainWin::cxedtExtraPaymentClick() {
    // Source index 1 is the "Budget" source; a click while another source is chosen does nothing.
    if (cmbxExtraPmtSrc->currentIndex() != 1 || !PutScreenToClient())
        return;
    DoBudget(true);
    btnBudget->setFocus();
}

void TMainWin::DoVariablePmt() {
    if (services_.variablePayment)
        services_.variablePayment(this, plan_);
    CheckVariable();
}

void TMainWin::DoCompareMethods() {
    if (!PutScreenToClient() || !services_.compareMethods)
        return;
    const int method = services_.compareMethods(this, plan_);
    // A result below 1 means no method was taken over; a method m selects combo index m - 1, so
    // method 1 is index 0.
    if (method < 1)
        return;
    // The plan's method and its priorities changed: show them as choosing it here would.
    {
        // The blocker keeps setCurrentIndex from emitting the combo's change signal, so
        // priorityMethodChanged runs once, called directly below, and the status bar is then
        // recomputed as after any edit.
        const QSignalBlocker block(cmbxPriorityMethod);
        cmbxPriorityMethod->setCurrentIndex(method - 1);
    }
    priorityMethodChanged();
    planStatusChanged();
}

void TMainWin::mnuBackupClick() {
    if (services_.backupNow)
        services_.backupNow(this);
}

void TMainWin::mnuRestoreClick() {
    if (services_.restoreBackup && services_.restoreBackup(this))
        reloadAfterRestore();
}

void TMainWin::reloadAfterRestore() {
    // LastIndex names the plan that was open at the last stored shutdown; reloadPlan turns a
    // record that cannot be loaded into a new plan.
    reloadPlan(config_->LastIndex);
}

bool TMainWin::readyForDataFileChange() {
    return PutScreenToClient() && CheckForChanges();
}

void TMainWin::dataFileChanged() {
    reloadPlan(plan_.PlanIndex);
}

void TMainWin::reloadPlan(int index) {
    // A new plan first, so that a plan that cannot be loaded is never saved over another.
    InitializeValues();
    plan_.ActivePlan = plan_.SavedPlan;
    plan_.PlanIndex = -1;
    if (index >= 0) {
        try {
            const plan::LoadResult result = loadPlan(index);
            if (result == plan::LoadResult::Loaded || result == plan::LoadResult::LoadedRecordZero) {
                showLoadedPlan();
                return;
            }
        } catch (const std::exception&) {
            // A load that throws also resets LastIndex to 0 in the settings.
            config_->LastIndex = 0;
        }
        // After any failure the index stays -1, so the new plan shown belongs to no record of the
        // file.
        plan_.PlanIndex = -1;
    }
    PutClientToScreen();
    ReloadDebtBox();
    setWindowTitle(QString::fromStdString(state_.DisplayName));
    ChangeReduction();
}


void TMainWin::mnuConfigureBugReporterClick() {
    if (services_.bugReporter)
        services_.bugReporter(state_.DisplayName, kSiteAddress);
}

void TMainWin::mnuOptionsPrefsClick() {
    if (!services_.preferences)
        return;
    // The reload is posted whatever the preferences form did, so the settings are applied again
    // after it closes.
    services_.preferences(this);
    postReloadMessage();
}

void TMainWin::mnuTempFooterClick() {
    if (services_.tempFooter)
        services_.tempFooter(this);
}

void TMainWin::mnuAboutClick() {
    if (services_.about)
        services_.about(this);
}

void TMainWin::mnuRestoreToolbarsClick() {
    // The menu bar is shown again and the designed layout restored; adding the toolbar again puts
    // it back in the top area, wherever it stood.
    menuBar()->show();
    restoreState(designedLayout_);
    addToolBar(Qt::TopToolBarArea, toolbar_);
    toolbar_->show();
}

void TMainWin::mnuRestoreProgDefaultsClick() {
    const std::string path = state_.ProgramFolder + "Pellory.exe";
    std::string program;
    // Two candidates are tried, the full path and the same path without its last four characters;
    // the first one that is an existing file is started.
    for (const std::string& candidate : {path, path.substr(0, path.size() - 4)}) {
        if (QFileInfo(QString::fromStdString(candidate)).isFile()) {
            program = candidate;
            break;
        }
    }
    if (program.empty()) {
        platform::showOk(*services_.boxes, "Error",
                         "The file, \"" + path +
                             ",\" does not exist.\r\n"
                             "Please reinstall the program in order to recreate this file.",
                         platform::MsgIcon::Error, asOwner(this));
        return;
    }
    // The tool is told which window to come back to.
    if (services_.launcher)
        services_.launcher->startDetached(program, {std::to_string(winId())});
}

void TMainWin::mnuHelpClick() {
    if (services_.showHelp)
        services_.showHelp("About_Zelvane.htm");
}

void TMainWin::mnuQuickStartClick() {
    if (services_.launcher)
        app::LaunchQuickStart(*services_.registry, *services_.launcher, state_.ProgramFolder,
                              app::QuickStartTitle(state_.Custom), app::kQuickStartDocument);
}

void TMainWin::openWebPage(WebPage page) {
    // A customised program opens the distributor's address, the maker's page otherwise.
    const std::optional<std::string> custom = CustomizedAddress(state_.Custom, page);
    // A customised address is used as it stands; otherwise the site address is followed by the
    // page name and then the order ID, so Knowledgebase gives the site address, then "kb.htm",
    // then the ID.
    const std::string address =
        custom ? *custom : kSiteAddress + std::string(SitePage(page)) +
                               app::GetOrderID(*services_.registry);
    if (address.empty())
        return;
    // A browser that does not start is not reported.
    if (services_.openUrl)
        services_.openUrl(address);
    else
        QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void TMainWin::mnuHomePageClick() {
    openWebPage(WebPage::HomePage);
}

void TMainWin::mnuKnowledgebaseClick() {
    openWebPage(WebPage::Knowledgebase);
}

void TMainWin::mnuSupportClick() {
    openWebPage(WebPage::Support);
}

void TMainWin::postReloadMessage() {
    // Queued, so reloadSettings runs from the event loop after the current command has returned,
    // not inside it.
    QMetaObject::invokeMethod(this, &TMainWin::reloadSettings, Qt::QueuedConnection);
}

void TMainWin::reloadSettings() {
    // The reduction plan and priority method of the open plan are this session's, kept in
    // the settings only until shutdown stores them: the stored ones must not replace them.
    const std::int32_t reductionPlan = config_->LastReductionPlan;
    const std::int32_t priorityMethod = config_->LastPriorityMethod;
    config_->LoadSettings(settings::kAllSections);
    config_->LastReductionPlan = reductionPlan;
    config_->LastPriorityMethod = priorityMethod;
    ApplyConfig();
}

}  // namespace ui
