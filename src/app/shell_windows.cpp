/*
 * Fills the main window's services with functions that open the splash screen, the about box and
 * the diagnostics window. Each function reads the session's state and settings when it is called,
 * not when it is connected. The diagnostics window builds a profile of the run (program, data
 * file, crash log, printers, client count) each time it asks for one. It can also start the
 * location chooser as a separate process and wait for it inside a nested event loop. ShellSystem
 * members left empty fall back to a file dialog, the system's printers and the chooser program
 * beside this one.
 */
#include "app/shell_windows.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <cstring>

#include "app/common/data_files.h"
#include "app/common/os_version.h"
#include "app/common/quick_start.h"
#include "app/common/version_info.h"
#include "app/widgets/qt_program_icon.h"
#include "app/widgets/qt_screen_fonts.h"
#include "plan/client_rec.h"
#include "ui/about/frm_about_box.h"
#include "ui/main_win.h"
#include "ui/splash/frm_splash.h"

namespace app {
namespace {

// The printer names Qt reports, in its order; with none installed the list is empty.
std::vector<std::string> systemPrinters() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(name.toStdString());
    return names;
}

// Position of `name` in `list`. A name that is not found, the empty name included, falls back to
// the first entry (0). The result is -1 only when the list is empty.
int indexOf(const std::vector<std::string>& list, const std::string& name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name)
            return static_cast<int>(i);
    return list.empty() ? -1 : 0;
}

// A cancelled dialog returns an empty path, which becomes no value.
std::optional<std::string> chooseTextFile(QWidget* parent) {
    const QString path = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Save Memory Information"), QString(),
        QStringLiteral("Text files (*.txt *.TXT);;All files (*)"));
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

// Built each time the diagnostics window asks, so it shows the data file, settings and flags as
// they are at that moment, also after a location change.
ui::MonitorProfile monitorProfile(ProgramSession& session, platform::Registry& registry,
                                  QWidget* mainWindow, const ShellSystem& system) {
    const ProcessState& state = session.state();
    const settings::TConfigManager& config = session.config();
    const TVersionInfo version = ThisProgramVersion();
    ui::MonitorProfile p;
    // A customised program shows its display name; otherwise the product name from the version
    // information is shown.
    p.programName = state.Custom.customised ? state.DisplayName : version.ProductName;
    p.programVersion = version.FileVersion;
    p.programPath = state.ProgramFolder;
    p.dataFilePath = state.DataFilePath;
    p.preferencesLocation = settings::locationName(config.prefLocation());
    p.osVersion = OsVersionText();
    p.reportNumber = ui::crashReportNumber(registry);
    p.crashReportPath = config.ErrorPathV;
    p.crashed = state.Crashed;
    p.uses = config.Uses;
    p.aboutBoxInUse = state.AboutBoxInUse;
    p.debugMonitorInUse = state.DebugMonitorInUse;
    // The client index is filled in only when the owner is the main window; otherwise it keeps its
    // default.
    if (auto* main = qobject_cast<ui::TMainWin*>(mainWindow))
        p.clientIndex = main->planState().PlanIndex;
    // Client count is the data file's size divided by the fixed record size. Three records' worth
    // of bytes gives 3, and a partial trailing record is dropped by the integer division.
    p.numClients = static_cast<int>(FileSizeOf(state.DataFilePath) /
                                    static_cast<std::int64_t>(plan::kClientRecSize));
    p.numPrinters = state.PrinterCount;
    p.folders = ui::systemFolderRows(registry);
    // Reports go to the same printers the system lists.
    p.printers = system.printers ? system.printers() : systemPrinters();
    p.devices = p.printers;
    // Printers supplied through ShellSystem have no system default, so the empty name makes
    // indexOf pick the first entry, or -1 when the list is empty.
    const std::string defaultPrinter =
        system.printers ? std::string() : QPrinterInfo::defaultPrinterName().toStdString();
    p.printerIndex = p.deviceIndex = indexOf(p.printers, defaultPrinter);
    return p;
}

}  // namespace

// The file is checked before it is started, so a missing chooser reports the ENOENT text and a
// non-executable one the EACCES text, with started left false.
ui::LocationChooserRun RunLocationChooser(const std::string& program, QWidget* mainWindow) {
    ui::LocationChooserRun run;
    const QFileInfo file(QString::fromStdString(program));
    if (!file.isFile()) {
        run.error = std::strerror(ENOENT);
        return run;
    }
    if (!file.isExecutable()) {
        run.error = std::strerror(EACCES);
        return run;
    }
    // The chooser is told the main window's top-left corner; with no window it gets 0,0.
    const QPoint corner = mainWindow ? mainWindow->pos() : QPoint();
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // Only errors after which the process will not run on end the wait. Other errors, such as read
    // or write failures, leave the loop waiting for the finish.
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart || e == QProcess::Crashed)
            loop.quit();
    });
    process.start(file.absoluteFilePath(),
                  {QStringLiteral("/T%1").arg(corner.y()), QStringLiteral("/L%1").arg(corner.x()),
                   QStringLiteral("/PrefsLocation")});
    // Blocks until the process has started or has failed to start; on failure the error text comes
    // from QProcess.
    if (!process.waitForStarted()) {
        run.error = process.errorString().toStdString();
        return run;
    }
    run.started = true;
    // The program's windows keep painting while the chooser is open.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    return run;
}

void ConnectShellWindows(ui::MainWinServices& window, ProgramSession& session, HelpViewer& help,
                         ShellSystem system) {
    platform::Registry* registry = window.registry;

    // The splash reads the display name, customization and splash settings when the main window
    // asks for it. The services are copied into the timer's callback, so they outlive this
    // function.
    window.splash = [&session](QWidget* mainWindow) {
        const settings::TConfigManager& config = session.config();
        ui::SplashServices services;
        services.displayName = session.state().DisplayName;
        services.version = ThisProgramVersion();
        services.custom = session.state().Custom;
        services.splashScreenTime = config.SplashScreenTime;
        services.mainWindow = mainWindow->geometry();
        services.owner = mainWindow;
        services.background = QPixmap(QStringLiteral(":/pictures/splash-background.png"));
        services.programIcon = ProgramIcon();
        // Shown once the event loop runs: showing a window handles events, and the window
        // under construction must not take any yet (a SIGTERM, a second copy's request).
        // A question at start that is open by then keeps it away.
        QTimer::singleShot(0, mainWindow, [services, show = config.ShowSplashScreen, mainWindow] {
            if (QApplication::activeModalWidget() != nullptr)
                return;
            // A null result means no splash is shown, and nothing is connected.
            if (ui::TfrmSplash* splash = ui::showSplash(show, services)) {
                // It never outlives the main window; closed earlier, it is gone already.
                QObject::connect(mainWindow, &QObject::destroyed, splash,
                                 [splash] { delete splash; });
            }
        });
    };

    // openUrl is taken from the window services when this is connected. When it is empty, the
    // desktop's default handler opens the address.
    window.about = [&session, &help, registry, openUrl = window.openUrl](QWidget* owner) {
        ui::AboutServices services;
        services.displayName = session.state().DisplayName;
        services.version = ThisProgramVersion();
        services.custom = session.state().Custom;
        services.buttonAlignment = session.config().ButtonAlignment;
        services.applyScreenFonts = [&config = session.config()](QWidget& form) {
            ApplyScreenFonts(&form, config);
        };
        services.showHelp = help.function();
        services.openUrl = openUrl ? openUrl : [](const std::string& address) {
            QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
        };
        // Without a registry the order ID is empty.
        services.orderId = registry ? GetOrderID(*registry) : std::string();
        services.programIcon = ProgramIcon();
        services.logo = QPixmap(QStringLiteral(":/pictures/logo.png"));
        // The about box gets the same AboutBoxInUse flag that the diagnostics profile reports.
        ui::runAboutBox(owner, services, session.state().AboutBoxInUse);
    };

    // `system` is copied into the callback, so replacements given at connection stay in force for
    // every later opening of the window.
    window.onDiagnosticsHotKey = [&session, registry, system](QWidget* owner) {
        ProcessState& state = session.state();
        ui::MonitorServices services;
        services.boxes = &session.boxes();
        services.config = &session.config();
        services.displayName = state.DisplayName;
        services.programFolder = state.ProgramFolder;
        services.buttonAlignment = session.config().ButtonAlignment;
        services.applyScreenFonts = [&config = session.config()](QWidget& form) {
            ApplyScreenFonts(&form, config);
        };
        services.profile = [&session, registry, owner, system] {
            return monitorProfile(session, *registry, owner, system);
        };
        services.chooseSaveFile = system.chooseSaveFile ? system.chooseSaveFile : chooseTextFile;
        services.runLocationChooser =
            system.runLocationChooser
                ? system.runLocationChooser
                : [folder = state.ProgramFolder](QWidget* mainWindow) {
                      return RunLocationChooser(folder + kLocationChooserName, mainWindow);
                  };
        // Only a main window is asked before a data file change and told after it. With another
        // owner, beforeLocationChange stays empty and no window is told.
        auto* main = qobject_cast<ui::TMainWin*>(owner);
        if (main) {
            services.beforeLocationChange = [main] { return main->readyForDataFileChange(); };
        }
        services.dataFileChanged = [&state, main](const std::string& path) {
            // The state's path changes even without a main window, so later profiles and backups
            // use the new file.
            state.DataFilePath = path;
            if (main)
                main->dataFileChanged();
        };
        // DebugMonitorInUse is the flag the profile later reports as debugMonitorInUse.
        ui::runMonitor(owner, services, state.DebugMonitorInUse);
    };
}

}  // namespace app
