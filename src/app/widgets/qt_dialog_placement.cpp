/*
 * Centres a dialog's outer frame, title bar included, on the screen it is on, or on the primary
 * screen when it has none. With no screen at all the dialog stays where it is.
 */
#include "app/widgets/qt_dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace app {

void centreOnScreen(QWidget& dialog) {
    const QScreen* screen =
        dialog.screen() != nullptr ? dialog.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->geometry();
    const QSize size = dialog.frameGeometry().size();
    dialog.move(area.left() + (area.width() - size.width()) / 2,
                area.top() + (area.height() - size.height()) / 2);
}

}  // namespace app
