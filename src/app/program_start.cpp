#include "app/program_start.h"

#include <QApplication>
#include <QFileInfo>

#include "app/application_identity.h"
#include "app/connect_main_window.h"
#include "app/termination_signals.h"
#include "app/widgets/qt_program_icon.h"
#include "ui/main_win.h"
#include "platform/qt/qt_locale.h"
#include "platform/qt/qt_message_boxes.h"
#include "platform/qt/qt_program_launcher.h"
#include "platform/qt/single_instance.h"
#include "platform/special_folders.h"
#include "reports/render/report_fonts.h"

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
    QApplication application(argc, argv);
    // From here on a SIGTERM waits in the event loop for the normal close path.
    TerminationSignals termination;

    // A later copy asks the running one to come forward and ends without a window.
    platform::SingleInstance instance;
    if (instance.acquire() != platform::SingleInstance::Result::First)
        return 0;

    ProcessState state;
    SetApplicationIdentity(application, state, QStringLiteral(DEBT_VERSION));
    QApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("com.quorvale.debt"));
    reports::registerReportFonts();

    platform::Registry registry = platform::Registry::fromEnvironment();
    platform::QtMessageBoxes boxes;
    platform::QtProgramLauncher launcher;

    SessionServices services;
    services.registry = &registry;
    services.boxes = &boxes;
    services.launcher = &launcher;
    services.locale = platform::systemLocaleInfo();
    services.program = runningProgram();
    services.version = DEBT_VERSION;
    ProgramSession session(state, services);

    // The help window lives as long as the main window and closes with it.
    HelpViewer help(boxes, defaultHelpFolder(), state.DisplayName);
    MainWindowConnections connections(session, help);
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
    return status;
}

}  // namespace app
