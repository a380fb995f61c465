#pragma once

// The frame the plan dialogs with a menu bar and a toolbar share: shown modally with
// exec(); at first showing the stored toolbar layout, the screen fonts and menu style, and
// the stored position (or the centre of the screen) are restored; at closing the layout
// and position are stored again. "&File" / "Save && E&xit", "&Tools" / "Restore &Toolbars"
// and "&Help" / "<display name> &Help..." (F1) are built here; the form adds its own menus
// between them.

#include <QMainWindow>
#include <QStyle>
#include <functional>
#include <string>
#include <vector>

#include "ui/forms/form_services.h"

class QAction;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;

namespace ui {

class MenuDialogFrame : public QMainWindow {
    Q_OBJECT

  public:
    // The services must outlive the form.
    MenuDialogFrame(const FormServices& services, QWidget* parent);
    ~MenuDialogFrame() override;

    // Shows the form modally (to its parent window) and returns when it closes.
    void exec();
    // Puts the toolbars back to their designed place and shows the menu bar.
    void RestoreToolbars();
    // The help topic F1 opens now.
    virtual std::string helpTopic() const = 0;

  Q_SIGNALS:
    void closed();

  protected:
    // The form's own part of showing, after the frame is restored.
    virtual void FormShow() = 0;
    // The form's own part of closing (stopping its timers), before the frame is stored.
    virtual void FormClose() {}

    // A menu item named `name` that runs `slot`.
    QAction* addMenuItem(QMenu* menu, const char* name, const std::string& caption,
                         std::function<void()> slot);
    // "&File" with "Save && E&xit" running `saveAndExit`.
    void addFileMenu(std::function<void()> saveAndExit);
    // "&Tools" and "&Help", after the form's own menus.
    void addToolsAndHelpMenus();
    // A toolbar under the menu bar that Restore Toolbars puts back.
    QToolBar* addFormToolBar(const char* name, const QString& title);

    // One item of the form's "&Edit" menu; it is also a button of the "Edit" toolbar.
    struct EditItem {
        const char* name;     // "mnuSetDefaults"
        const char* caption;  // "&Set Defaults"
        const char* icon;     // the desktop theme's icon name, with the style's as fallback
        QStyle::StandardPixmap fallback;
        std::function<void()> slot;
    };
    // "&Edit" with `items` (after "&File"), and the toolbar "tbEdit" with the same items.
    void addEditMenu(const std::vector<EditItem>& items);
    // "&Set Defaults", "&Load Defaults" and "&Clear All", running the three slots.
    static std::vector<EditItem> defaultsItems(std::function<void()> setDefaults,
                                               std::function<void()> loadDefaults,
                                               std::function<void()> clearAll);

    // The single-shot timer that tidies the form's fields `ms` after the user left one.
    QTimer* addTidyTimer(const char* name, int ms, std::function<void()> tidy);

    // The form's OK and Cancel: Escape presses Cancel, Enter the focused one of the two.
    void setDialogButtons(QPushButton* ok, QPushButton* cancel);
    // A Yes/No question with the question icon; true for Yes.
    bool askYesNo(const std::string& caption, const std::string& text);

    void ShowHelp();
    void beep();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void restoreFrame();

    const FormServices& frameServices_;
    bool shown_ = false;
    QList<QToolBar*> toolbars_;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace ui
