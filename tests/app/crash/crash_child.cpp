// A small program with the crash handling of debt, made to fail in the ways a test asks
// for. Its first argument names the failure; the environment gives the rest:
//   CRASH_ERROR_PATH        the crash-log folder set before the failure
//   CRASH_ACTIVITY          an activity label under way when it fails
//   CRASH_HIDE_REPORTER     "1": customised to hide the bug reporter
//   CRASH_REPORTER_FOLDER   the bug reporter folder
//   CRASH_BOX_RECORD        a file that gets a line for each box that would be shown
//   CRASH_READY             a file created once the program waits in its event loop

#include <QPushButton>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/common/activity_trail.h"
#include "app/crash/crash_guard_application.h"
#include "app/crash/fatal_error.h"
#include "platform/qt/qt_program_launcher.h"

namespace {

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

// Named functions, exported, so the stack lines can name them.
extern "C" __attribute__((noinline)) void crashTestThrowingSlot() {
    throw std::runtime_error("boom in a slot");
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wterminate"
extern "C" __attribute__((noinline)) void crashTestThrowInNoexcept() noexcept {
    throw std::logic_error("thrown through noexcept");
}
#pragma GCC diagnostic pop

extern "C" __attribute__((noinline)) void crashTestWriteThroughNull() {
    // An address in the never-mapped first page (not null, so the sanitizers let it pass).
    volatile std::uintptr_t nowhere = 0x10;
    *reinterpret_cast<volatile int*>(nowhere) = 1;
}

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const std::string mode = argv[1];
    app::ProcessState state;
    state.Custom.customised = env("CRASH_HIDE_REPORTER") == "1";
    state.Custom.HBR = state.Custom.customised;

    app::CrashLogHeader header = app::CollectCrashLogHeader(argc, argv, app::ThisProgramVersion(),
                                                            platform::LocaleInfo::englishUS());
    app::CrashGuardApplication application(argc, argv);
    platform::QtProgramLauncher launcher;
    app::FatalErrorServices services;
    services.state = &state;
    services.launcher = &launcher;
    services.bugReporterFolder = env("CRASH_REPORTER_FOLDER");
    const std::string boxRecord = env("CRASH_BOX_RECORD");
    services.reporterNotStarted = [&](const std::string& logPath, const std::string& failure) {
        std::ofstream(boxRecord, std::ios::app) << logPath << '|' << failure << '\n';
        if (mode == "box-then-throw") {
            // A second failure while the first is reported.
            QTimer::singleShot(0, [] { crashTestThrowingSlot(); });
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
    };
    app::FatalError fatalError(std::move(header), services);
    fatalError.install();
    application.setFatalError(&fatalError);
    if (const std::string folder = env("CRASH_ERROR_PATH"); !folder.empty())
        fatalError.SetFatalErrorPath(folder);

    const std::string activity = env("CRASH_ACTIVITY");
    app::ScopedActivity underWay(activity);
    if (mode == "shutdown-fails") {
        fatalError.setBeforeReport([] { crashTestWriteThroughNull(); });
    }

    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, &button, [] { crashTestThrowingSlot(); });
    if (mode == "slot" || mode == "shutdown-fails" || mode == "box-then-throw") {
        QMetaObject::invokeMethod(&button, &QPushButton::click, Qt::QueuedConnection);
    } else if (mode == "terminate") {
        crashTestThrowInNoexcept();
    } else if (mode == "terminate-plain") {
        std::terminate();
    } else if (mode == "segv") {
        crashTestWriteThroughNull();
    } else if (mode == "wait") {
        QTimer::singleShot(0, [] { std::ofstream(env("CRASH_READY")) << "ready\n"; });
    } else {
        return 2;
    }
    return QCoreApplication::exec();
}
