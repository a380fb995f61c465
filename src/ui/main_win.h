#pragma once

// The program's main window: the debts of the plan being edited with their totals, the
// panel of the chosen reduction plan and the texts printed on the reports. It receives the
// program run's settings and services in one MainWinServices; its creation sizes and
// places it, its first showing loads the plan of the last run, and its closing asks about
// unsaved changes and then stores the window position, "Last Index" and the toolbar layout.

#include <QByteArray>
#include <QMainWindow>
#include <string>

#include "plan/plan_file_store.h"
#include "plan/plan_state.h"
#include "ui/main_win_customization.h"
#include "ui/main_win_services.h"
#include "ui/screen_reading.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;

namespace ui {

class DebtListDelegate;

class TMainWin : public QMainWindow {
    Q_OBJECT
  public:
    // `services.state`, `services.config` and `services.boxes` are required and must
    // outlive the window.
    explicit TMainWin(MainWinServices services, QWidget* parent = nullptr);
    ~TMainWin() override;

    // ActivePlan, SavedPlan, PlanIndex, NumDebts, CurrentDebt, PlanPassword.
    plan::PlanState& planState() { return plan_; }

    // Label of the field that failed the last check; empty after a successful one.
    const std::string& errorFieldName() const { return ErrorFieldName; }
    // Whether variable extra payments are in use (source "Variable" and one above 0).
    bool varExtraInUse() const { return VarExtraInUse; }

    // Controls <-> ActivePlan.
    void PutClientToScreen();
    bool PutScreenToClient();
    void ReloadDebtBox();
    void AdjustDebtTitles();
    void EnableDisable();
    void ChangeReduction() { EnableDisable(); }
    void CheckConFields();
    void CheckVariable();
    void SetPriorities();
    // Asks whether to save unsaved changes; true when the caller may go on.
    bool CheckForChanges();
    // The close question; true when the window may close.
    bool FormCloseQuery();
    // SavedPlan becomes a new plan with the settings' defaults.
    void InitializeValues();
    void ApplyConfig();

    // Commands.
    void DoAdd();
    void DoEdit();
    void DoDelete();
    void DoClear();
    // Saves the plan (Save As for one never stored); true also after a reported failed
    // write. `written` says whether the plan really reached the file.
    bool DoSave(bool* written = nullptr);
    void DoNew();
    void DoOpen();
    bool DoSaveAs();
    void DoReports();
    void DoCalcSingle();
    void DoBudget(bool useResult);
    void DoVariablePmt();
    // "Compare Priority Methods": a method taken over from it is shown and counts as an
    // edit of the plan.
    void DoCompareMethods();
    void btnBudgetClick();
    void mnuBudgetClick();
    // A click into the extra payment while its source is "Budget": the budget with its
    // result used.
    void cxedtExtraPaymentClick();
    void mnuBackupClick();
    void mnuRestoreClick();
    void mnuPasswordClick();
    // Saves the plan, then writes `password` into every record and reloads the plan.
    void UpdateAllClients(const std::string& password);
    void mnuConfigureBugReporterClick();
    void mnuOptionsPrefsClick();
    void mnuTempFooterClick();
    void mnuRestoreToolbarsClick();
    void mnuRestoreProgDefaultsClick();
    void mnuHelpClick();
    void mnuQuickStartClick();
    void mnuHomePageClick();
    void mnuKnowledgebaseClick();
    void mnuSupportClick();
    void mnuAboutClick();
    void mnuOrderAlphaClick();
    void MenuOrderAlphaUp();
    void mnuOrderPriorClick();
    void MenuOrderPriorUp();
    void mnuOrderPayDayClick();
    void MenuOrderPayDayUp();
    void WMHelp();

    // Window position, "Last Index" and its section; runs at most once.
    void Shutdown();
    // The File menu's "Exit": the normal close path.
    void ExitNow();

    // Before the data file moves to another place: the screen is read and checked, and
    // unsaved changes are saved or dropped as the user says. False: it must not move.
    bool readyForDataFileChange();
    // The data file is now the one at DataFilePath: the open plan is loaded again from
    // it (a plan it does not hold gives a new plan), so that no later Save writes into
    // the record of another file.
    void dataFileChanged();

    // The reload message: every setting is read again and applied, in a queued call.
    void postReloadMessage();

    // The maker's web site; the Help menu's pages are below it.
    static constexpr const char* kSiteAddress = "https://debt.example.org/";

  public Q_SLOTS:
    // The handler of the reload message.
    void reloadSettings();
    // Another copy of the program was started: restore and raise this window.
    void bringToFront();
    // The session ends (logout, SIGTERM): close through the normal path.
    void endSession();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void requestBackup();
    void buildControls();
    void buildMenus();
    void showLoadedPlan();
    // "Home &Page...", "&Knowledgebase...", "&Support...".
    void openWebPage(WebPage page);
    // The distributor's customization: items hidden, the icon.
    void applyCustomization();
    // The new plan a damaged field of a loaded plan takes its value from.
    plan::TClientRec newPlanRecord() const;
    // Loads `record` as the active plan (loadChosenPlan with this window's new plan).
    plan::LoadResult loadPlan(int record);
    // Tells the user which fields of the plan just shown were repaired on loading.
    void reportRepairsOnLoad();
    void layoutAtFirstShowing();
    void loadLastPlan();
    // After a restore: the plan of "Last Index" from the restored file, or a new plan.
    void reloadAfterRestore();
    // Plan `index` of the data file as it is now, or a new plan when it holds none there.
    void reloadPlan(int index);
    // The start-up password prompt; true when there is none or the password was right.
    bool passwordAccepted();
    // Ends the program at the password prompt, storing nothing.
    void endAtPasswordPrompt();
    void setPlanTitle();
    void enableDebtCommands();
    void sortBy(int key, bool descending);
    void reductionPlanChanged(int index);
    void priorityMethodChanged();
    // The controls as they stand, for the checks.
    ScreenFields screenFields() const;
    // The status bar: recomputed shortly after the last edit.
    void planStatusChanged();
    void updatePlanStatus();
    bool keyAccepted(QObject* edit, char32_t key) const;
    bool consolidationOnScreen() const;

    MainWinServices services_;
    app::ProcessState& state_;
    settings::TConfigManager* config_;
    plan::PlanState plan_;
    bool shown_ = false;
    bool ShutdownDone = false;
    // The start found a data file that cannot be read and has said so.
    bool dataFileUnusable_ = false;

    // 1 while the debt entry form adds a debt, 2 while it edits the selected one.
    int DebtEntryMode = 0;
    std::string ErrorFieldName;
    bool VarExtraInUse = false;
    double ScaleX = 1.0;

    // The last values read by the field checks.
    double conMonthlyPayment_ = 0, conFee_ = 0, conNewRate_ = 0;
    int conMonthsInLoan_ = 0, timedMonths_ = 0;

    // Controls, named as the window's design names them (objectName too).
    QWidget* client_ = nullptr;
    QComboBox* cmbxReductionPlan = nullptr;
    QLabel *lblDebtName = nullptr, *lblBalance = nullptr, *lblMinimum = nullptr,
           *lblMinPayment = nullptr, *lblCurrent = nullptr, *lblCurPayment = nullptr,
           *lblInterest = nullptr, *lblRate = nullptr, *lblPriority = nullptr, *lblPay = nullptr,
           *lblDate = nullptr, *imgSortUp = nullptr, *imgSortDown = nullptr;
    QListWidget* lstbxDebt = nullptr;
    DebtListDelegate* delegate_ = nullptr;
    QLabel *lblTotals = nullptr, *lblDebtCount = nullptr, *lblTotalBalance = nullptr,
           *lblTotalMinPayment = nullptr, *lblTotalCurPayment = nullptr;
    QFrame *pnlDebtReductionSchedule = nullptr, *pnlLoanConsolidation = nullptr,
           *pnlTimedDebtElimination = nullptr;
    QComboBox *cmbxExtraPmtSrc = nullptr, *cmbxPriorityMethod = nullptr;
    QLineEdit* cxedtExtraPayment = nullptr;
    QPushButton *btnBudget = nullptr, *btnVariablePayment = nullptr;
    QCheckBox* ckbxUseMinimumPayment = nullptr;
    QComboBox *cmbxConMethod = nullptr, *cmbxConAPREff = nullptr;
    QLabel *lblConMonthlyPayment = nullptr, *lblConMonthsInLoan = nullptr;
    QLineEdit *edtConMonthlyPayment = nullptr, *edtConMonthsInLoan = nullptr,
              *edtConNewRate = nullptr, *edtConFee = nullptr, *edtTimedMonths = nullptr;
    QLineEdit *edtReportTitle = nullptr, *edtProvidedFor = nullptr, *edtProvidedBy = nullptr,
              *edtStartYear = nullptr;
    QComboBox* cmbxStartMonth = nullptr;
    QPushButton *btnAdd = nullptr, *btnEdit = nullptr, *btnDelete = nullptr,
                *btnRemoveAll = nullptr, *btnReports = nullptr, *btnCalc = nullptr;
    QAction *mnuAddDebt = nullptr, *mnuEditDebt = nullptr, *mnuDeleteDebt = nullptr,
            *mnuRemoveAllDebts = nullptr, *mnuHelp = nullptr, *mnuPrint = nullptr,
            *mnuQuickStart = nullptr, *mnuCompareMethods = nullptr;
    QLabel* lblPlanStatus = nullptr;
    QTimer* planStatusTimer_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    // The bars as designed, for "Restore Toolbars".
    QByteArray designedLayout_;
};

}  // namespace ui
