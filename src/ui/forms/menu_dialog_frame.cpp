/*
 * Implements the shared modal frame. The constructor only keeps a reference to the services, the
 * add* builders put in menus, toolbars, timers and buttons, and the event overrides run the life
 * cycle. The first showEvent calls restoreFrame and then the form's FormShow. closeEvent calls
 * FormClose, stores the toolbar layout and position through the services, and emits closed, which
 * ends the local event loop that exec() waits in. Each service callback is checked before use and
 * skipped when empty, and beep falls back to the system beep.
 */
#include "ui/forms/menu_dialog_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

namespace ui {

MenuDialogFrame::MenuDialogFrame(const FormServices& services, QWidget* parent)
    : QMainWindow(parent), frameServices_(services) {
    // Closing only hides the frame and does not delete it, so the code that called exec() still
    // holds a live object after exec returns.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

MenuDialogFrame::~MenuDialogFrame() = default;

QAction* MenuDialogFrame::addMenuItem(QMenu* menu, const char* name, const std::string& caption,
                                      std::function<void()> slot) {
    auto* action = menu->addAction(QString::fromStdString(caption));
    action->setObjectName(QString::fromUtf8(name));
    // The slot is moved into the lambda, and the connection uses this frame as its context, so it
    // is dropped when the frame is destroyed.
    connect(action, &QAction::triggered, this, [slot = std::move(slot)] { slot(); });
    return action;
}

void MenuDialogFrame::addFileMenu(std::function<void()> saveAndExit) {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    // In Qt a doubled & shows a literal ampersand, so the item reads "Save & Exit" with x as its
    // mnemonic.
    addMenuItem(file, "mnuSaveExit", "Save && E&xit", std::move(saveAndExit));
}

void MenuDialogFrame::addToolsAndHelpMenus() {
    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    addMenuItem(tools, "mnuRestoreToolbars", "Restore &Toolbars", [this] { RestoreToolbars(); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* helpAction = addMenuItem(help, "mnuHelp", frameServices_.displayName + " &Help...",
                                      [this] { ShowHelp(); });
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    // WindowShortcut makes F1 work from any focused widget in this window, not only while the Help
    // menu is open.
    helpAction->setShortcutContext(Qt::WindowShortcut);
}

QToolBar* MenuDialogFrame::addFormToolBar(const char* name, const QString& title) {
    QToolBar* bar = addToolBar(title);
    bar->setObjectName(QString::fromUtf8(name));
    // Only bars recorded here are moved back by RestoreToolbars. A bar added with plain addToolBar
    // is left where the user put it.
    toolbars_.append(bar);
    return bar;
}

void MenuDialogFrame::addEditMenu(const std::vector<EditItem>& items) {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    QToolBar* bar = addFormToolBar("tbEdit", QStringLiteral("Edit"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const EditItem& item : items) {
        // item.slot is copied because items is const, so the caller's vector keeps its own
        // callables.
        QAction* action = addMenuItem(edit, item.name, item.caption, item.slot);
        // The theme icon is tried first. Where the desktop theme has no icon of that name, the
        // style's standard pixmap is used.
        action->setIcon(
            QIcon::fromTheme(QString::fromUtf8(item.icon), style()->standardIcon(item.fallback)));
        bar->addAction(action);
    }
}

std::vector<MenuDialogFrame::EditItem> MenuDialogFrame::defaultsItems(
    std::function<void()> setDefaults, std::function<void()> loadDefaults,
    std::function<void()> clearAll) {
    return {
        {"mnuSetDefaults", "&Set Defaults", "document-save", QStyle::SP_DialogSaveButton,
         std::move(setDefaults)},
        {"mnuLoadDefaults", "&Load Defaults", "document-open", QStyle::SP_DialogOpenButton,
         std::move(loadDefaults)},
        {"mnuClearAll", "&Clear All", "edit-clear", QStyle::SP_DialogResetButton,
         std::move(clearAll)},
    };
}

QTimer* MenuDialogFrame::addTidyTimer(const char* name, int ms, std::function<void()> tidy) {
    // The timer is parented to the frame and deleted with it. Because it is single-shot, each
    // start() schedules one tidy call, and a restart before the timeout pushes that call back by
    // the full ms.
    auto* timer = new QTimer(this);
    timer->setObjectName(QString::fromUtf8(name));
    timer->setInterval(ms);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [tidy = std::move(tidy)] { tidy(); });
    return timer;
}

void MenuDialogFrame::setDialogButtons(QPushButton* ok, QPushButton* cancel) {
    ok_ = ok;
    cancel_ = cancel;
}

bool MenuDialogFrame::askYesNo(const std::string& caption, const std::string& text) {
    return platform::ask(*frameServices_.boxes, caption, text, platform::MsgButtons::YesNo,
                         platform::MsgIcon::Question, this) == platform::MsgAnswer::Yes;
}

void MenuDialogFrame::keyPressEvent(QKeyEvent* event) {
    // The Escape and Enter handling applies only once both buttons have been set. Before that,
    // every key goes to QMainWindow.
    if (ok_ != nullptr && cancel_ != nullptr) {
        if (event->key() == Qt::Key_Escape) {
            cancel_->click();
            return;
        }
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier) {
            // Enter is swallowed when the focus is elsewhere, for example in a line edit. Only a
            // focused OK or Cancel is clicked. Enter with any modifier skips this branch and
            // reaches QMainWindow.
            if (focusWidget() == ok_ || focusWidget() == cancel_)
                static_cast<QPushButton*>(focusWidget())->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void MenuDialogFrame::RestoreToolbars() {
    for (QToolBar* bar : toolbars_) {
        removeToolBar(bar);
        // Removing and re-adding a bar puts a dragged or floating bar back in the top area, in the
        // order the bars were created.
        addToolBar(Qt::TopToolBarArea, bar);
        bar->show();
    }
    menuBar()->show();
}

void MenuDialogFrame::exec() {
    // The frame is modal to its parent window when it has one, and to the whole application
    // otherwise.
    setWindowModality(parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
    show();
    // If the window is not visible after show(), the loop is skipped, since waiting would depend
    // on a closed signal that may not come.
    if (!isVisible())
        return;
    QEventLoop loop;
    connect(this, &MenuDialogFrame::closed, &loop, &QEventLoop::quit);
    loop.exec();
}

void MenuDialogFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // shown_ makes the restore and FormShow run only once. Later show events, such as after
    // minimising, skip them.
    if (shown_)
        return;
    shown_ = true;
    restoreFrame();
    FormShow();
}

void MenuDialogFrame::restoreFrame() {
    if (frameServices_.loadToolbarLayout) {
        const QByteArray layout = frameServices_.loadToolbarLayout();
        // An empty stored layout is ignored, so a first run keeps the designed toolbar
        // arrangement.
        if (!layout.isEmpty())
            restoreState(layout);
    }
    if (frameServices_.applyAppearance)
        frameServices_.applyAppearance(*this);
    // The window is sized before it is positioned, so centring uses the final size. Example: with
    // a 1920x1040 available area at the origin and a 600x400 window, the centres are (959,519) and
    // (299,199), so the window moves to (660,320).
    adjustSize();
    // A true result from loadFormPosition ends here. A false result, or no service at all, falls
    // through to centring.
    if (frameServices_.loadFormPosition && frameServices_.loadFormPosition(*this))
        return;
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void MenuDialogFrame::closeEvent(QCloseEvent* event) {
    // FormClose runs first so the form's timers stop before anything is stored. Nothing here
    // ignores the event, and closed is emitted last, so exec() returns only after the layout and
    // position are saved.
    FormClose();
    if (frameServices_.saveToolbarLayout)
        frameServices_.saveToolbarLayout(saveState());
    if (frameServices_.saveFormPosition)
        frameServices_.saveFormPosition(*this);
    QMainWindow::closeEvent(event);
    Q_EMIT closed();
}

void MenuDialogFrame::ShowHelp() {
    // helpTopic is asked for when help is requested, so a form can return a different topic
    // depending on its current state.
    if (frameServices_.showHelp)
        frameServices_.showHelp(helpTopic());
}

void MenuDialogFrame::beep() {
    if (frameServices_.beep)
        frameServices_.beep();
    else
        QApplication::beep();
}

}  // namespace ui
