/*
 * Adapts a Qt window to the settings layer's positioned-form interface, so the shared load and
 * save of form positions can read and set its geometry, sizing and maximised state.
 * LoadFormPosition and SaveFormPosition wrap the window for a single call. They also pass screen
 * metrics taken from the primary screen, with the rectangle of every attached screen.
 */
#include "app/widgets/qt_form_position.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace app {
namespace {

settings::FormRect toRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace

std::string QtPositionedForm::componentName() const {
    return window_->objectName().toStdString();
}

settings::FormRect QtPositionedForm::bounds() const {
    return toRect(window_->geometry());
}

// While maximised or full screen, the geometry is the screen's. The restore geometry is used
// instead when Qt has a valid one; otherwise the current geometry is used.
settings::FormRect QtPositionedForm::normalBounds() const {
    if (window_->isMaximized() || window_->isFullScreen()) {
        const QRect normal = window_->normalGeometry();
        if (normal.isValid())
            return toRect(normal);
    }
    return toRect(window_->geometry());
}

// setPosition keeps the size and setSize keeps the top-left corner; both go through setGeometry,
// which excludes the frame.
void QtPositionedForm::setPosition(int left, int top) {
    QRect g = window_->geometry();
    g.moveTo(left, top);
    window_->setGeometry(g);
}

void QtPositionedForm::setSize(int width, int height) {
    QRect g = window_->geometry();
    g.setSize(QSize(width, height));
    window_->setGeometry(g);
}

// Equal minimum and maximum sizes mean a fixed size; any difference counts as sizeable.
bool QtPositionedForm::isSizeable() const {
    return window_->minimumSize() != window_->maximumSize();
}

bool QtPositionedForm::canMaximize() const {
    const Qt::WindowFlags flags = window_->windowFlags();
    // When the window customizes its hints, the flags alone decide: both the minimize and the
    // maximize hint must be set.
    if (flags.testFlag(Qt::CustomizeWindowHint)) {
        return flags.testFlag(Qt::WindowMinimizeButtonHint) &&
               flags.testFlag(Qt::WindowMaximizeButtonHint);
    }
    // Plain top-level windows get both buttons from the window manager; dialogs do not.
    return window_->windowType() == Qt::Window && isSizeable();
}

bool QtPositionedForm::isMaximized() const {
    return window_->isMaximized();
}

void QtPositionedForm::setMaximized(bool maximized) {
    // Minimised and maximised are both cleared first, so the result is exactly maximised or not,
    // while other states such as full screen are kept.
    Qt::WindowStates state = window_->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (maximized)
        state |= Qt::WindowMaximized;
    window_->setWindowState(state);
}

settings::ScreenMetrics currentScreenMetrics() {
    settings::ScreenMetrics m;
    QScreen* primary = QGuiApplication::primaryScreen();
    // With no primary screen, every metric keeps its default and no monitors are listed.
    if (!primary)
        return m;
    m.screenWidth = primary->geometry().width();
    m.screenHeight = primary->geometry().height();
    const QRect virtualDesktop = primary->virtualGeometry();
    m.virtualWidth = virtualDesktop.width();
    m.virtualHeight = virtualDesktop.height();
    // Logical DPI is rounded to the nearest whole number, so 95.6 becomes 96.
    m.ppiX = static_cast<int>(std::lround(primary->logicalDotsPerInchX()));
    m.ppiY = static_cast<int>(std::lround(primary->logicalDotsPerInchY()));
    for (QScreen* s : QGuiApplication::screens())
        m.monitors.push_back(toRect(s->geometry()));
    return m;
}

bool LoadFormPosition(settings::TConfigBase& config, QWidget* window, const std::string& name) {
    QtPositionedForm form(window);
    return settings::LoadFormPosition(config, form, currentScreenMetrics(), name);
}

void SaveFormPosition(settings::TConfigBase& config, QWidget* window, const std::string& name) {
    QtPositionedForm form(window);
    settings::SaveFormPosition(config, form, currentScreenMetrics(), name);
}

}  // namespace app
