/*
 * Names the application after the process state's display name, sets the given version and stores
 * the help file name as a property of the application object.
 */
#include "app/application_identity.h"

namespace app {

void SetApplicationIdentity(QApplication& application, const ProcessState& state,
                            const QString& version) {
    QApplication::setApplicationName(QString::fromStdString(state.DisplayName));
    QApplication::setApplicationVersion(version);
    application.setProperty("helpFile", QStringLiteral("debt.chm"));
}

}  // namespace app
