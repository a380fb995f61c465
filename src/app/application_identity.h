#pragma once

// The name, version and help file the program gives its application object. It sets no
// application display name: the window system would append it to every title bar
// ("<caption> — Zelvane"), and each window shows exactly its designed caption.

#include <QApplication>

#include "app/common/process_state.h"

namespace app {

void SetApplicationIdentity(QApplication& application, const ProcessState& state,
                            const QString& version);

}  // namespace app
