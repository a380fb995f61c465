/*
 * Finds accessibility gaps in a Qt window by reading its QAccessibleInterface tree, as a screen
 * reader would. unnamedControls walks the window from its root, then walks each QMenu's items
 * separately, because closed menus are invisible and are not descended into from the window. walk
 * recurses, collecting a description of each control whose name is blank and naming it after the
 * nearest ancestor with an object name. controlsOutsideTheTabChain works on widgets rather than
 * the tree, checking focus policy. accessibleRowNames drops Qt's cached interface first, so that
 * it reads the current rows.
 */
#include "accessibility_walk.h"

#include <QAccessible>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

namespace testing_support {
namespace {

// The roles of things a user operates or reads item by item.
bool isControl(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::Dial:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::List:
        case QAccessible::ListItem:
        case QAccessible::Table:
        case QAccessible::Cell:
        case QAccessible::Tree:
        case QAccessible::TreeItem:
        case QAccessible::PageTab:
        case QAccessible::MenuItem:
        case QAccessible::Link:
            return true;
        default:
            return false;
    }
}

// Uses the object name when one is set, else the owner and index, with the role in hexadecimal;
// e.g. the third child of "toolbar" becomes "toolbar item 2 (role 0x…)".
QString describe(QAccessibleInterface* item, const QString& owner, int index) {
    QObject* object = item->object();
    QString what = object != nullptr && !object->objectName().isEmpty()
                       ? object->objectName()
                       : QStringLiteral("%1 item %2").arg(owner).arg(index);
    return QStringLiteral("%1 (role 0x%2)").arg(what).arg(int(item->role()), 0, 16);
}

void walk(QAccessibleInterface* item, const QString& owner, int index, bool rootOfMenu,
          QStringList& unnamed) {
    // A null or invalid child ends only its own branch.
    if (item == nullptr || !item->isValid())
        return;
    // A closed menu is invisible but its items are what the user will read when it opens.
    if (item->state().invisible && !rootOfMenu)
        return;
    // The name is trimmed, so a name made only of spaces counts as empty.
    if (isControl(item->role()) && item->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << describe(item, owner, index);
    // Items of a menu are reached through their menu; a submenu is walked on its own.
    if (item->role() == QAccessible::MenuItem && !rootOfMenu)
        return;
    // Children take this item's object name as their owner when it has one; otherwise they keep
    // the inherited owner, so every description points at a named ancestor.
    const QString name = item->object() != nullptr && !item->object()->objectName().isEmpty()
                             ? item->object()->objectName()
                             : owner;
    // Children are walked with rootOfMenu false, so below the first level invisible items and menu
    // items stop the descent.
    for (int i = 0; i < item->childCount(); ++i)
        walk(item->child(i), name, i, false, unnamed);
}

}  // namespace

QStringList unnamedControls(QWidget* window) {
    QStringList unnamed;
    // From the window itself, menu items are checked for a name but not descended into; their
    // menus are walked in the loop below.
    walk(QAccessible::queryAccessibleInterface(window), QStringLiteral("window"), 0, false,
         unnamed);
    // findChildren is recursive, so submenus are found and walked with their items treated as menu
    // roots: a closed menu's invisible items are still checked.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(menu);
        if (item == nullptr)
            continue;
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), menu->objectName().isEmpty() ? menu->title() : menu->objectName(),
                 i, true, unnamed);
    }
    return unnamed;
}

QStringList controlsOutsideTheTabChain(QWidget* window) {
    QStringList outside;
    // findChildren is recursive, so each nested widget is checked once.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Visibility is judged relative to the window, so this works before the window is shown;
        // menus are skipped.
        if (!w->isVisibleTo(window) || !w->isEnabled() || qobject_cast<QMenu*>(w) != nullptr)
            continue;
        bool inToolBar = false;
        // Looks at every ancestor up to the window; any QToolBar among them excludes the widget.
        for (QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget())
            inToolBar = inToolBar || qobject_cast<QToolBar*>(p) != nullptr;
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(w);
        // A read-only edit only shows a value (it is read out all the same).
        if (inToolBar || item == nullptr || !isControl(item->role()) ||
            item->role() == QAccessible::MenuItem || item->state().readOnly)
            continue;
        // A widget without the Tab bit in its focus policy still counts as reachable when it has a
        // focus proxy.
        if ((w->focusPolicy() & Qt::TabFocus) == 0 && w->focusProxy() == nullptr)
            outside << w->objectName();
    }
    return outside;
}

QStringList accessibleRowNames(QWidget* list) {
    QStringList rows;
    // Deleting the cached interface makes the next query build new children, instead of rows
    // handed out before.
    if (QAccessibleInterface* stale = QAccessible::queryAccessibleInterface(list))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(stale));
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(list);
    if (item == nullptr)
        return rows;
    for (int i = 0; i < item->childCount(); ++i) {
        QAccessibleInterface* child = item->child(i);
        // Only list items and cells count, in child index order; other children are skipped.
        if (child != nullptr &&
            (child->role() == QAccessible::ListItem || child->role() == QAccessible::Cell))
            rows << child->text(QAccessible::Name);
    }
    return rows;
}

}  // namespace testing_support
