#pragma once

// The program's icon for its windows: the PNG sizes of dist/icons, compiled into the debt
// executable as resources (":/icons/debt-<size>.png"). The desktop entry names the same
// picture, installed into the icon theme as "com.quorvale.debt". A customised copy may
// bring its own icon ("custIcon.ico" beside the executable).

#include <QIcon>

#include "app/common/customization.h"

namespace app {

// The sizes found among the resources; a null icon where none is compiled in (tests).
QIcon ProgramIcon();

// Every picture "custIcon.ico" holds; a null icon when the program is not customised, the
// file is missing or none of its pictures can be read.
QIcon CustomIcon(const Customization& custom);

// The customization's icon when it has one, else the program's own.
QIcon ProgramIcon(const Customization& custom);

}  // namespace app
