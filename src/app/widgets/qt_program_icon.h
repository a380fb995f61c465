#pragma once

// The program's icon for its windows: the PNG sizes of dist/icons, compiled into the debt
// executable as resources (":/icons/debt-<size>.png"). The desktop entry names the same
// picture, installed into the icon theme as "com.quorvale.debt".

#include <QIcon>

namespace app {

// The sizes found among the resources; a null icon where none is compiled in (tests).
QIcon ProgramIcon();

}  // namespace app
