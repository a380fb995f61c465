#pragma once

// Walks a window as a screen reader does, through Qt's accessibility interfaces, and
// lists every control a user could operate that has no name to read out.

#include <QString>
#include <QStringList>

class QWidget;

namespace testing_support {

// Each visible control (button, edit, combo box, check box, list, list row, menu item, ...)
// of `window` and of its menus whose accessible name is empty, as "objectName (role)" or
// "listName row N (role)". Empty when everything is named.
QStringList unnamedControls(QWidget* window);

// Each visible, enabled control of `window` outside its toolbars (whose buttons repeat menu
// commands) that the Tab key never reaches, as its object name. Read-only edits only show
// a value and are left out.
QStringList controlsOutsideTheTabChain(QWidget* window);

// The accessible names of the rows of a list (or table) control, top to bottom, read afresh:
// a screen reader's view is refreshed by Qt's change notices, which the offscreen platform
// (no accessibility bridge) never sends, so the rows handed out before are dropped first.
QStringList accessibleRowNames(QWidget* list);

}  // namespace testing_support
