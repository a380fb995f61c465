/*
 * Turns the numeric "Menu Style" and "Menu Animation" settings into Qt style sheets and
 * application-wide menu effects. menuStyleSheetsFor maps a style number to one sheet for the menu
 * bar, one for toolbars and a background flag, and menuAnimationFrom maps the animation number to
 * an enum. Both applyMenuAppearance overloads use these. The main-window overload styles the menu
 * bar and every toolbar found under the window, and the menu-bar overload styles only the bar.
 * Both then set the global menu effects, so the last call made sets the animation for the whole
 * application.
 */
#include "ui/forms/menu_appearance.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace ui {

// Values outside 1..3, including 0 and negatives, fall to None, so an unknown setting leaves menus
// unanimated.
MenuAnimation menuAnimationFrom(int setting) {
    switch (setting) {
        case 1:
            return MenuAnimation::Slide;
        case 2:
            return MenuAnimation::Unfold;
        case 3:
            return MenuAnimation::Fade;
        default:
            return MenuAnimation::None;
    }
}

// The sheets start empty and background starts false. Setting an empty sheet leaves the running Qt
// style in place, which is what style 2 relies on by breaking out without assigning anything.
MenuStyleSheets menuStyleSheetsFor(int menuStyle) {
    MenuStyleSheets s;
    switch (menuStyle) {
        case 1:  // enhanced: raised items with a highlighted hover
            s.menuBar = QStringLiteral(
                "QMenuBar::item:selected { background: palette(highlight);"
                " color: palette(highlighted-text); border-radius: 2px; }");
            s.toolBar = QStringLiteral(
                "QToolBar { border-bottom: 1px solid palette(mid); }"
                " QToolButton:hover { background: palette(highlight);"
                " color: palette(highlighted-text); }");
            break;
        case 2:  // standard: the Qt style as it is
            break;
        case 3:  // Office 2003: light blue bars, orange hover
            s.menuBar = QStringLiteral(
                "QMenuBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                " stop:0 #e3efff, stop:1 #afd2ff); }"
                " QMenuBar::item:selected { background: #ffeec2; border: 1px solid #000080; }");
            s.toolBar = QStringLiteral(
                "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                " stop:0 #ddecfe, stop:1 #81a9e2); border: none; }"
                " QToolButton:hover { background: #ffeec2; border: 1px solid #000080; }");
            break;
        case 4:  // Windows XP: beige bars, blue hover
        // Styles 4 and 5 share the vertical-gradient sheets assigned below. For 5, the if then
        // overwrites both sheets with left-to-right gradients and sets the background flag.
        case 5:
            s.menuBar = QStringLiteral(
                "QMenuBar { background: #ece9d8; }"
                " QMenuBar::item:selected { background: #316ac5; color: white; }");
            s.toolBar = QStringLiteral(
                "QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                " stop:0 #fefefb, stop:1 #e3e2d6); border: none; }"
                " QToolButton:hover { background: #c1d2ee; border: 1px solid #316ac5; }");
            if (menuStyle == 5) {
                // The bars' backgrounds run across the whole row.
                s.background = true;
                s.menuBar = QStringLiteral(
                    "QMenuBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                    " stop:0 #ece9d8, stop:1 #c9d7ef); }"
                    " QMenuBar::item { background: transparent; }"
                    " QMenuBar::item:selected { background: #316ac5; color: white; }");
                s.toolBar = QStringLiteral(
                    "QToolBar { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                    " stop:0 #fefefb, stop:1 #c9d7ef); border: none; }"
                    " QToolButton:hover { background: #c1d2ee; border: 1px solid #316ac5; }");
            }
            break;
        // Any value not listed above, such as 0, 6 or a negative number, lands here, so flat is
        // the fallback style.
        default:  // flat: no frames, no gradients
            s.menuBar = QStringLiteral(
                "QMenuBar { background: palette(window); border: none; }"
                " QMenuBar::item:selected { background: palette(midlight); }");
            s.toolBar = QStringLiteral(
                "QToolBar { background: palette(window); border: none; }"
                " QToolButton { border: none; } QToolButton:hover { background: palette(midlight); "
                "}");
            break;
    }
    return s;
}

namespace {

// Qt's menu effects are application-wide.
void applyMenuAnimation(int menuAnimation) {
    // None turns off both menu effects through the two calls below but leaves UI_General as it was
    // before.
    const MenuAnimation animation = menuAnimationFrom(menuAnimation);
    // Qt's menu effects run only while its general effects are on.
    if (animation != MenuAnimation::None)
        QApplication::setEffectEnabled(Qt::UI_General, true);
    // Qt has one sliding effect; it stands in for both slide and unfold.
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, animation == MenuAnimation::Slide ||
                                                           animation == MenuAnimation::Unfold);
    // Each call sets both menu effects explicitly, so switching from Fade to Slide clears the fade
    // flag. The two effects are never left on together.
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, animation == MenuAnimation::Fade);
}

}  // namespace

void applyMenuAppearance(QMainWindow& window, int menuStyle, int menuAnimation) {
    const MenuStyleSheets sheets = menuStyleSheetsFor(menuStyle);
    window.menuBar()->setStyleSheet(sheets.menuBar);
    // findChildren searches the whole child tree, so every toolbar under the window gets the same
    // sheet. A toolbar created after this call gets no sheet from it.
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        bar->setStyleSheet(sheets.toolBar);
    applyMenuAnimation(menuAnimation);
}

// Used where there is no toolbar. The toolBar sheet and the background flag of the chosen style
// are discarded.
void applyMenuAppearance(QMenuBar& menuBar, int menuStyle, int menuAnimation) {
    menuBar.setStyleSheet(menuStyleSheetsFor(menuStyle).menuBar);
    applyMenuAnimation(menuAnimation);
}

}  // namespace ui
