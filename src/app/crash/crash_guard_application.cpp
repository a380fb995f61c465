/*
 * Every event passes through notify(), so an exception escaping Qt's delivery reaches the
 * installed FatalError before it is rethrown.
 */
#include "app/crash/crash_guard_application.h"

#include "app/crash/fatal_error.h"

namespace app {

CrashGuardApplication::CrashGuardApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CrashGuardApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (fatalError_)
            fatalError_->handleCurrentException();
        throw;
    }
}

}  // namespace app
