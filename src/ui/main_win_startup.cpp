// The main window's start-up and shutdown steps.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolBar>
#include <algorithm>

#include "app/common/environment_text.h"
#include "app/widgets/qt_button_row.h"
#include "app/widgets/qt_form_position.h"
#include "app/widgets/qt_program_icon.h"
#include "app/widgets/qt_screen_fonts.h"
#include "plan/data_file_check.h"
#include "plan/plan_file_store.h"
#include "settings/toolbar_layouts.h"
#include "ui/debt_list_delegate.h"
#include "ui/forms/menu_appearance.h"
#include "ui/main_win.h"
#include "ui/main_win_support.h"
#include "ui/new_plan_defaults.h"
#include "plan/plan_password.h"

namespace ui {

using namespace main_win_detail;

// ---------------------------------------------------------------- start-up and shutdown

// The program's session has already read the settings, counted the run, prepared the
// data file and started the quick start guide; the window's own steps follow.
void TMainWin::FormCreate() {
    // 3. The program customization: the session has read it and named the program.
    setWindowTitle(qs(state_.DisplayName));
    applyCustomization();

    // A fixed single border around the designed client area.
    // The toolbar folds what does not fit behind its extension button, so the width is
    // the client's.
    adjustSize();
    setFixedSize(std::max(client_->width(), minimumSizeHint().width()), sizeHint().height());

    // 10. Window position.
    app::LoadFormPosition(*config_, this);

    // 11. The splash screen, over the window's place.
    if (services_.splash)
        services_.splash(this);

    // 12. The quick start guide's menu item.
    mnuQuickStart->setVisible(services_.quickStartAvailable);

    // 13. The diagnostics hot key; an application-wide shortcut works only while the
    // program is active, as the hot key is registered only then.
    auto* hotKey =
        new QShortcut(QKeySequence(Qt::ALT | Qt::CTRL | Qt::SHIFT | Qt::META | Qt::Key_3), this);
    hotKey->setContext(Qt::ApplicationShortcut);
    connect(hotKey, &QShortcut::activated, this, [this] {
        if (services_.onDiagnosticsHotKey)
            services_.onDiagnosticsHotKey(this);
    });
}

void TMainWin::applyCustomization() {
    const QIcon icon = app::CustomIcon(state_.Custom);
    if (!icon.isNull())
        setWindowIcon(icon);
    const CustomizedMenuItems items = CustomizedMenus(state_.Custom);
    const std::pair<const char*, bool> visible[] = {
        {"mnuRestoreProgDefaults", items.restoreProgramDefaults},
        {"mnuHomePage", items.homePage},
        {"mnuKnowledgebase", items.knowledgebase},
        {"mnuSupport", items.support},
        {"mnuConfigureBugReporter", items.configureBugReporter},
    };
    for (const auto& [name, shown] : visible) {
        if (QAction* item = findChild<QAction*>(QString::fromLatin1(name)))
            item->setVisible(shown);
    }
}

void TMainWin::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TMainWin::layoutAtFirstShowing() {
    const int clientWidth = client_->width();
    ScaleX = clientWidth / static_cast<double>(kDesignedWidth);
    if (ScaleX == 0)
        ScaleX = 1.0;

    // The window's own button row is always laid out the same way.
    app::ButtonRowState& row = state_.ButtonRow;
    row.mode = app::ButtonAlignment::Left;
    row.lastLeft = -1;
    app::PlaceButton(row, btnAdd, app::kFirstFromLeft, clientWidth, 4, ScaleX);
    for (QPushButton* b : {btnEdit, btnDelete, btnRemoveAll})
        app::PlaceButton(row, b, app::kFollowing, clientWidth, 4, ScaleX);
    row.mode = app::ButtonAlignment::Right;
    app::PlaceButton(row, btnReports, app::kFirstFromRight, clientWidth, 2, ScaleX);
    app::PlaceButton(row, btnCalc, app::kFollowing, clientWidth, 2, ScaleX);
    // Every other dialog follows "Button Alignment".
    row.mode = config_->ButtonAlignment == 0   ? app::ButtonAlignment::Left
               : config_->ButtonAlignment == 1 ? app::ButtonAlignment::Centre
                                               : app::ButtonAlignment::Right;
    row.lastLeft = -1;

    const QSignalBlocker b1(cmbxReductionPlan), b2(cmbxPriorityMethod), b3(cmbxConMethod),
        b4(cmbxConAPREff);
    cmbxReductionPlan->setCurrentIndex(clampIndex(config_->LastReductionPlan, 3));
    cmbxPriorityMethod->setCurrentIndex(clampIndex(config_->LastPriorityMethod, 11));
    cmbxConMethod->setCurrentIndex(clampIndex(config_->LastConsolidationMethod, 3));
    cmbxConAPREff->setCurrentIndex(clampIndex(config_->LastConsolidationRateMethod, 2));
}

void TMainWin::FormShow() {
    layoutAtFirstShowing();

    // 14. A new plan, shown.
    InitializeValues();
    plan_.PlanPassword = plan_.SavedPlan.Password.bytes();
    plan_.ActivePlan = plan_.SavedPlan;
    PutClientToScreen();

    // 15. The plan of the last run.
    loadLastPlan();

    // 16. The password prompt: a wrong password or Cancel ends the program at once.
    if (!passwordAccepted()) {
        endAtPasswordPrompt();
        return;
    }

    // 17. Toolbar layout, discarded first when a newer version ran last.
    settings::ToolbarLayoutStore layouts(*config_);
    layouts.discardIfNewer(config_->PreviousVersion, services_.version);
    if (const auto layout = layouts.load(kMainWindowName)) {
        restoreState(QByteArray(reinterpret_cast<const char*>(layout->data()),
                                static_cast<qsizetype>(layout->size())));
    }

    // 18. Apply the configuration.
    ApplyConfig();
}

void TMainWin::loadLastPlan() {
    // A data file that cannot give a plan is named, with the reason; the new plan stays,
    // and the file is left as it is.
    const plan::DataFileCheck check =
        plan::checkDataFile(state_.DataFilePath, config_->LastIndex >= 0, state_.DisplayName);
    if (check.message)
        platform::showMessage(*services_.boxes, *check.message, static_cast<QWidget*>(this));
    dataFileUnusable_ = !check.usable && check.message.has_value();
    if (config_->LastIndex < 0)
        return;
    // When nothing can be loaded the index stays, so "Last Index" brings the plan back at
    // the next run once the file is there again; the new plan has no name, so a Save of it
    // still goes to Save As and appends.
    plan_.PlanIndex = config_->LastIndex;
    if (!check.usable)
        return;
    try {
        const plan::LoadResult result = plan::PlanFileStore(state_.DataFilePath)
                                            .GetTheClient(plan_.PlanIndex, plan_, newPlanRecord());
        if (result != plan::LoadResult::Loaded && result != plan::LoadResult::LoadedRecordZero)
            return;
        if (result == plan::LoadResult::LoadedRecordZero) {
            platform::showMessage(*services_.boxes,
                                  plan::firstPlanInsteadMessage(state_.DataFilePath,
                                                                config_->LastIndex,
                                                                check.recordCount,
                                                                state_.DisplayName),
                                  static_cast<QWidget*>(this));
        }
        PutClientToScreen();
        setPlanTitle();
        config_->LastReductionPlan = std::clamp<int>(plan_.ActivePlan.ReductionPlan, 1, 3) - 1;
        EnableDisable();
        reportRepairsOnLoad();
    } catch (const std::exception&) {
        config_->LastIndex = 0;
    }
}

bool TMainWin::passwordAccepted() {
    // Any plan of the file with a password guards the program, also when the plan loaded
    // (or none) has none: a plan imported without one must not open the others.
    if (plan_.PlanPassword.empty()) {
        const plan::StoreResult<std::string> found =
            plan::FirstPlanPassword(state_.DataFilePath, state_.DisplayName);
        // A file the start has already named as unusable is not named a second time.
        if (!found.ok() && !dataFileUnusable_)
            platform::showMessage(*services_.boxes, *found.failure, this);
        plan_.PlanPassword = found.value;
    }
    if (plan_.PlanPassword.empty() || !services_.passwordPrompt)
        return true;
    return services_.passwordPrompt(this, plan_.PlanPassword);
}

void TMainWin::endAtPasswordPrompt() {
    // Nothing of this run is stored: no settings, no window position, no backup.
    // The window closes as soon as the event loop runs, which ends the program; closing a
    // hidden window would not.
    ShutdownDone = true;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TMainWin::setPlanTitle() {
    setWindowTitle(qs(state_.DisplayName + "  (" + plan_.ActivePlan.PlanName.text() + ")"));
}

plan::TClientRec TMainWin::newPlanRecord() const {
    const plan::Date today = services_.today ? services_.today() : systemToday();
    return plan::newPlan(NewPlanDefaultsFrom(*config_), today, plan_.PlanPassword);
}

void TMainWin::reportRepairsOnLoad() {
    if (plan_.RepairsOnLoad.empty())
        return;
    platform::showMessage(*services_.boxes,
                          plan::repairedPlanMessage(plan_.ActivePlan.PlanName.text(),
                                                    plan_.RepairsOnLoad, state_.DisplayName),
                          static_cast<QWidget*>(this));
}

void TMainWin::InitializeValues() {
    const plan::Date today = services_.today ? services_.today() : systemToday();
    plan_.InitializeValues(NewPlanDefaultsFrom(*config_), today);
    if (services_.newPlanStarted)
        services_.newPlanStarted();
}

void TMainWin::ApplyConfig() {
    if (services_.errorLogFolder)
        services_.errorLogFolder(app::ExpandEnvironmentText(config_->ErrorPathV));
    app::ApplyScreenFonts(this, *config_);
    if (auto* heading = findChild<QLabel*>(QStringLiteral("lblDebtPlanInformation"))) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    delegate_->setRowHeight(QFontMetrics(lstbxDebt->font()).height() + 4);
    const QString helpCaption = qs(state_.DisplayName + " &Help...");
    mnuHelp->setText(helpCaption);
    mnuHelp->setToolTip(helpCaption);
    mnuHelp->setStatusTip(helpCaption);
    ui::applyMenuAppearance(*this, config_->MenuStyle, config_->MenuAnimation);
    update();
    ChangeReduction();
    AdjustDebtTitles();
    EnableDisable();
}

void TMainWin::requestBackup() {
    if (services_.requestBackup)
        services_.requestBackup();
}

void TMainWin::Shutdown() {
    if (ShutdownDone)
        return;
    ShutdownDone = true;
    app::SaveFormPosition(*config_, this);
    config_->LastIndex = plan_.PlanIndex;
    config_->SaveSettings(settings::kMainForm);
}

void TMainWin::FormClose() {
    Shutdown();
    settings::ToolbarLayoutStore(*config_).save(kMainWindowName, toBytes(saveState()));
    // The backup at close and the help window are the program's.
    if (services_.onClosed)
        services_.onClosed();
}

void TMainWin::closeEvent(QCloseEvent* event) {
    if (!ShutdownDone && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    if (!ShutdownDone)
        FormClose();
    event->accept();
}

void TMainWin::ExitNow() {
    close();
}

void TMainWin::bringToFront() {
    // A request that arrives after the session end must not show the closed window again
    // (it would keep the program running).
    if (ShutdownDone || state_.SessionEnding)
        return;
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TMainWin::endSession() {
    state_.SessionEnding = true;
    close();
}

}  // namespace ui
