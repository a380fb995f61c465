/*
 * Looks up each listed object name among all of the window's descendants and sets that control's
 * accessible name, reading both strings as Latin-1.
 */
#include "app/widgets/qt_accessible_names.h"

#include <QWidget>

namespace app {

void SetAccessibleNames(QWidget& window, std::initializer_list<AccessibleName> names) {
    for (const AccessibleName& entry : names) {
        if (auto* control = window.findChild<QWidget*>(QString::fromLatin1(entry.control)))
            control->setAccessibleName(QString::fromLatin1(entry.name));
    }
}

}  // namespace app
