#include "app/program_start.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include "app/application_identity.h"
#include "app/common/folders.h"
#include "app/common/version_info.h"
#include "app/connect_main_window.h"
#include "app/crash/bug_reporter.h"
#include "app/crash/crash_guard_application.h"
#include "app/crash/fatal_error.h"
#include "app/termination_signals.h"
#include "app/widgets/qt_program_icon.h"
#include "platform/qt/qt_locale.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_program_launcher.h"
#include "platform/qt/single_instance.h"
#include "platform/special_folders.h"
#include "reports/render/report_fonts.h"
#include "ui/main_win.h"

#ifndef DEBT_VERSION
#define DEBT_VERSION "0.0.0"
#endif

namespace app {
namespace {

settings::ProgramLocation runningProgram() {
    settings::ProgramLocation program;
    program.folder =
        QFileInfo(QCoreApplication::applicationDirPath()).absoluteFilePath().toStdString();
    if (program.folder.empty() || program.folder.back() != '/')
        program.folder += '/';
    program.exeName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    program.driveRoot = platform::mountPointOf(program.folder);
    return program;
}

}  // namespace

int RunProgram(int argc, char** argv) {
    // The crash log names every argument, also those the application object takes.
    CrashLogHeader crashHeader =
        CollectCrashLogHeader(argc, argv, ThisProgramVersion(), platform::systemLocaleInfo());
    CrashGuardApplication application(argc, argv);
    // From here on a SIGTERM waits in the event loop for the normal close path.
    TerminationSignals termination;

    // A later copy asks the running one to come forward and ends without a window.
    platform::SingleInstance instance;
    if (instance.acquire() != platform::SingleInstance::Result::First)
        return 0;

    ProcessState state;
    QApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quorvale.debt"));
    reports::registerReportFonts();

    platform::Registry registry = platform::Registry::fromEnvironment();
    platform::QtMessageBoxes boxes;
    platform::QtProgramLauncher launcher;

    // From here on an error that nothing handles ends the program through the crash log.
    FatalErrorServices crashServices;
    crashServices.state = &state;
    crashServices.launcher = &launcher;
    crashServices.bugReporterFolder = GetCommonFilesDir(registry) + "Quorvale/";
    crashServices.reporterNotStarted = [&boxes, &state](const std::string& logPath,
                                                        const std::string& failure) {
        platform::showMessage(boxes,
                              ReporterNotStartedMessage(state.DisplayName, logPath, failure));
    };
    FatalError fatalError(std::move(crashHeader), std::move(crashServices));
    fatalError.install();
    application.setFatalError(&fatalError);
    // The application outlives the crash handling: it lets go of it first.
    struct LetGo {
        CrashGuardApplication& application;
        ~LetGo() { application.setFatalError(nullptr); }
    } letGo{application};

    SessionServices services;
    services.registry = &registry;
    services.boxes = &boxes;
    services.launcher = &launcher;
    services.locale = platform::systemLocaleInfo();
    services.program = runningProgram();
    services.version = DEBT_VERSION;
    ProgramSession session(state, services);
    // The session has read the customization: the application takes its name and icon.
    SetApplicationIdentity(application, state, QStringLiteral(DEBT_VERSION));
    QApplication::setWindowIcon(ProgramIcon(state.Custom));

    // The help window lives as long as the main window and closes with it.
    HelpViewer help(boxes, defaultHelpFolder(), state.DisplayName);
    MainWindowConnections connections(session, help);
    connections.connectCrashHandling(fatalError);
    // Events are already handled while the window is being made (the splash screen's
    // first showing lets the platform flush its events), so a SIGTERM may arrive before the
    // window can take it: it is kept until the window is up.
    ui::TMainWin* running = nullptr;
    bool terminationPending = false;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &application,
                     [&running, &terminationPending] {
                         if (running)
                             running->endSession();
                         else
                             terminationPending = true;
                     });
    ui::TMainWin window(connections.services());
    fatalError.setBeforeReport([w = QPointer<ui::TMainWin>(&window)] {
        if (!w)
            return;
        w->Shutdown();
        for (QTimer* timer : w->findChildren<QTimer*>())
            timer->stop();
    });
    session.attachWindow(&window);
    QObject::connect(&instance, &platform::SingleInstance::raiseRequested, &window,
                     &ui::TMainWin::bringToFront);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.endSession(); });
    window.show();
    running = &window;
    if (terminationPending)
        window.endSession();
    const int status = QApplication::exec();
    running = nullptr;
    fatalError.setBeforeReport({});
    return status;
}

}  // namespace app
