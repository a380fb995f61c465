// The main window's menu bar and toolbar: every item with its shortcut and hint, each
// connected to the command it runs. Toolbar buttons are the menu items' own actions, so
// both are enabled and disabled together.

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>

#include "app/common/quick_start.h"
#include "ui/main_win.h"

namespace ui {
namespace {

// Creates a named action in the menu. The hint becomes both the tooltip, seen on the toolbar
// button, and the status-bar text, and a shortcut is set only when keys are given.
QAction* addItem(QMenu* menu, const char* name, const char* text, const char* hint = nullptr,
                 QKeySequence keys = {}) {
    QAction* a = menu->addAction(QString::fromLatin1(text));
    a->setObjectName(QString::fromLatin1(name));
    if (hint) {
        a->setToolTip(QString::fromLatin1(hint));
        a->setStatusTip(QString::fromLatin1(hint));
    }
    if (!keys.isEmpty())
        a->setShortcut(keys);
    return a;
}

// A toolbar picture: the desktop theme's icon of that name, else the Qt style's own.
QIcon barIcon(const QWidget& window, const char* themeName, QStyle::StandardPixmap fallback) {
    // For example "document-new" comes from the icon theme, or the style's file icon where the
    // theme lacks it.
    return QIcon::fromTheme(QString::fromLatin1(themeName), window.style()->standardIcon(fallback));
}

}  // namespace

void TMainWin::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    // The toolbar and the actions carry object names; saveState and restoreState find toolbars by
    // them, and the toolbar buttons are named from them below.
    toolbar_ = new QToolBar(QStringLiteral("Toolbar"), this);
    toolbar_->setObjectName(QStringLiteral("MainToolbar"));
    // The bars cannot be customised by the user.
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);
    // The window gets no context menu either, since QMainWindow's own context menu would offer to
    // hide the toolbar.
    setContextMenuPolicy(Qt::NoContextMenu);
    addToolBar(Qt::TopToolBarArea, toolbar_);

    // Connects an action to a command that takes no arguments; the lambda drops the checked flag
    // of triggered.
    auto on = [this](QAction* a, void (TMainWin::*command)()) {
        connect(a, &QAction::triggered, this, [this, command] { (this->*command)(); });
    };

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* newPlan =
        addItem(file, "mnuNew", "&New Plan", "New Debt Plan", QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* open =
        addItem(file, "mnuOpen", "&Open Plan...", "Open Plan", QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* save =
        addItem(file, "mnuSave", "&Save Plan", "Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* saveAsItem = addItem(file, "mnuSaveAs", "Save  Plan &As...");
    file->addSeparator();
    QAction* backup = addItem(file, "mnuBackup", "&Back Up Debt Plan");
    QAction* restore = addItem(file, "mnuRestore", "&Restore Debt Plan...");
    file->addSeparator();
    mnuPrint = addItem(file, "mnuPrint", "&Print...", "Print", QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    // Exit runs ExitNow, the normal close path, so unsaved changes are asked about as on any
    // close.
    QAction* exitItem = addItem(file, "mnuExit", "E&xit");
    on(newPlan, &TMainWin::DoNew);
    on(open, &TMainWin::DoOpen);
    // DoSave and DoSaveAs return bool, and DoSave takes an argument, so they do not fit `on` and
    // are wrapped, and their results are discarded.
    connect(save, &QAction::triggered, this, [this] { DoSave(); });
    connect(saveAsItem, &QAction::triggered, this, [this] { DoSaveAs(); });
    on(backup, &TMainWin::mnuBackupClick);
    on(restore, &TMainWin::mnuRestoreClick);
    // Print and Create Report both run DoReports.
    on(mnuPrint, &TMainWin::DoReports);
    on(exitItem, &TMainWin::ExitNow);

    QMenu* debts = bar->addMenu(QStringLiteral("&Debts"));
    debts->setObjectName(QStringLiteral("mnuDebts"));
    // The debt items are kept in members so they can be enabled and disabled later; their toolbar
    // buttons follow because they share the actions.
    mnuAddDebt = addItem(debts, "mnuAddDebt", "&Add Debt...", "Add a Debt");
    mnuEditDebt = addItem(debts, "mnuEditDebt", "&Edit Debt...", "Edit a Debt");
    mnuDeleteDebt = addItem(debts, "mnuDeleteDebt", "&Delete Debt...", "Delete a Debt");
    mnuRemoveAllDebts = addItem(debts, "mnuRemoveAllDebts", "&Remove All Debts...");
    on(mnuAddDebt, &TMainWin::DoAdd);
    on(mnuEditDebt, &TMainWin::DoEdit);
    on(mnuDeleteDebt, &TMainWin::DoDelete);
    on(mnuRemoveAllDebts, &TMainWin::DoClear);
    // The Re-Order items run only the ascending sorts.
    QMenu* order = debts->addMenu(QStringLiteral("Re-&Order"));
    order->setObjectName(QStringLiteral("mnuReOrder"));
    on(addItem(order, "mnuOrderAlpha", "&Alphabetically"), &TMainWin::mnuOrderAlphaClick);
    on(addItem(order, "mnuOrderPrior", "By &Priority"), &TMainWin::mnuOrderPriorClick);
    on(addItem(order, "mnuOrderPayDay", "By Payment &Due Day"), &TMainWin::mnuOrderPayDayClick);
    debts->addSeparator();
    // Calculate works on the selected debt, and DoCalcSingle reports an error when none is
    // selected.
    QAction* calculate = addItem(debts, "mnuCalculate", "&Calculate...", "Calculate");
    on(calculate, &TMainWin::DoCalcSingle);

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    on(addItem(options, "mnuPassword", "Set P&assword..."), &TMainWin::mnuPasswordClick);
    on(addItem(options, "mnuConfigureBugReporter", "Configure &Bug Reporter..."),
       &TMainWin::mnuConfigureBugReporterClick);
    on(addItem(options, "mnuOptionsPrefs", "&Preferences..."), &TMainWin::mnuOptionsPrefsClick);

    QMenu* reports = bar->addMenu(QStringLiteral("&Reports"));
    reports->setObjectName(QStringLiteral("mnuReports"));
    on(addItem(reports, "mnuTempFooter", "Temporary &Footer..."), &TMainWin::mnuTempFooterClick);
    QAction* createReport =
        addItem(reports, "mnuCreateReport", "&Create Report...", "Create Report");
    on(createReport, &TMainWin::DoReports);
    mnuCompareMethods = addItem(reports, "mnuCompareMethods", "Compare &Priority Methods...",
                                "Compare Priority Methods");
    on(mnuCompareMethods, &TMainWin::DoCompareMethods);

    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    on(addItem(tools, "mnuRestoreToolbars", "Restore &Toolbars"),
       &TMainWin::mnuRestoreToolbarsClick);
    on(addItem(tools, "mnuRestoreProgDefaults", "Restore Program &Defaults"),
       &TMainWin::mnuRestoreProgDefaultsClick);
    // From the menu, the budget's result is used only while the extra payment source is Budget,
    // whereas the window's button always uses it.
    QAction* budget = addItem(tools, "mnuBudget", "Enter &Budget...", "Enter Budget");
    on(budget, &TMainWin::mnuBudgetClick);

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelpMenu"));
    // F1 on the window is its own help key (the main window's topic); the item shows F1
    // and takes it only while its menu is open.
    mnuHelp = addItem(help, "mnuHelp", "Zelvane &Help...", nullptr, QKeySequence(Qt::Key_F1));
    // WidgetShortcut limits the item's F1 to its open menu, so it does not clash with the
    // window-wide F1 shortcut made at the end; two active bindings of one key would be ambiguous
    // and neither would fire.
    mnuHelp->setShortcutContext(Qt::WidgetShortcut);
    on(mnuHelp, &TMainWin::mnuHelpClick);
    mnuQuickStart = addItem(help, "mnuQuickStart", "&Quick Start Guide...");
    // Built hidden; nothing in this method makes it visible.
    mnuQuickStart->setVisible(false);
    on(mnuQuickStart, &TMainWin::mnuQuickStartClick);
    help->addSeparator();
    on(addItem(help, "mnuHomePage", "Home &Page..."), &TMainWin::mnuHomePageClick);
    on(addItem(help, "mnuKnowledgebase", "&Knowledgebase..."), &TMainWin::mnuKnowledgebaseClick);
    on(addItem(help, "mnuSupport", "&Support..."), &TMainWin::mnuSupportClick);
    help->addSeparator();
    on(addItem(help, "mnuAbout", "&About..."), &TMainWin::mnuAboutClick);

    // Each toolbar action with its theme icon name and the style icon used when the theme has
    // none.
    const std::pair<QAction*, std::pair<const char*, QStyle::StandardPixmap>> icons[] = {
        {newPlan, {"document-new", QStyle::SP_FileIcon}},
        {open, {"document-open", QStyle::SP_DialogOpenButton}},
        {save, {"document-save", QStyle::SP_DialogSaveButton}},
        {mnuPrint, {"document-print", QStyle::SP_ComputerIcon}},
        {mnuAddDebt, {"list-add", QStyle::SP_FileDialogNewFolder}},
        {mnuEditDebt, {"document-properties", QStyle::SP_FileDialogDetailedView}},
        {mnuDeleteDebt, {"list-remove", QStyle::SP_TrashIcon}},
        {budget, {"x-office-spreadsheet", QStyle::SP_FileDialogListView}},
        {calculate, {"accessories-calculator", QStyle::SP_BrowserReload}},
        {createReport, {"x-office-document", QStyle::SP_FileDialogContentsView}},
        {mnuCompareMethods, {"view-sort-ascending", QStyle::SP_ArrowUp}},
    };
    for (const auto& [a, icon] : icons)
        a->setIcon(barIcon(*this, icon.first, icon.second));
    // Buttons show only the icon; the hint remains as their tooltip.
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);

    // Three groups, split by separators: plan files and printing, the debt commands, then budgets,
    // calculation and reports.
    for (QAction* a : {newPlan, open, save, mnuPrint})
        toolbar_->addAction(a);
    toolbar_->addSeparator();
    for (QAction* a : {mnuAddDebt, mnuEditDebt, mnuDeleteDebt})
        toolbar_->addAction(a);
    toolbar_->addSeparator();
    for (QAction* a : {budget, calculate, createReport, mnuCompareMethods})
        toolbar_->addAction(a);
    // Toolbar buttons find their command by the action's name too.
    for (QAction* a : toolbar_->actions()) {
        // Separators have no button and are skipped. Each button is named "tb" plus the action's
        // name without its first three characters, so "mnuAddDebt" gives "tbAddDebt".
        if (QWidget* w = toolbar_->widgetForAction(a); w && !a->isSeparator())
            w->setObjectName(QStringLiteral("tb") + a->objectName().mid(3));
    }

    // The window's buttons run the same commands.
    auto onClick = [this](QPushButton* b, void (TMainWin::*command)()) {
        // Like `on`, but for a push button's clicked signal.
        connect(b, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
    };
    // These buttons must already exist when buildMenus runs; a null pointer here would leave the
    // button with no command.
    onClick(btnReports, &TMainWin::DoReports);
    onClick(btnCalc, &TMainWin::DoCalcSingle);
    onClick(btnBudget, &TMainWin::btnBudgetClick);
    onClick(btnVariablePayment, &TMainWin::DoVariablePmt);

    // F1 anywhere in the window opens the main window's help topic through WMHelp.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setContext(Qt::WindowShortcut);
    connect(helpKey, &QShortcut::activated, this, [this] { WMHelp(); });

    // Taken last, once the menu bar and toolbar are complete, so that Restore Toolbars returns to
    // exactly this layout.
    designedLayout_ = saveState();
}

}  // namespace ui
