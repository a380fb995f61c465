#pragma once

// The names assistive technology reads for the main window's controls.

class QWidget;

namespace ui {

// Names every control of the main window that has no text of its own: the debt list and
// the edits and combo boxes, after the labels beside them.
void NameMainWinControls(QWidget& window);

}  // namespace ui
