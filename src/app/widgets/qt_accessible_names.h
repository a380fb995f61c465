#pragma once

// Names for assistive technology of controls that no label names. A label whose buddy is
// the control names it already; this is for the others (a list under column titles, a
// combo box beside an edit that took the label).

#include <QString>
#include <initializer_list>

class QWidget;

namespace app {

struct AccessibleName {
    const char* control;  // object name
    const char* name;
};

// Sets each name on the child of `window` with that object name; a name that finds no
// control is skipped.
void SetAccessibleNames(QWidget& window, std::initializer_list<AccessibleName> names);

}  // namespace app
