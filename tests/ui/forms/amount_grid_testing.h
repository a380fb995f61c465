#pragma once

// Acting on an amount grid from a test: pasting into a cell (no key filter), typing into
// its editor (through the filter), and where the cursor is.

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QtTest/QTest>

#include "ui/forms/amount_grid.h"

namespace ui_testing {

inline ui::AmountGrid* gridOf(QWidget& form, const char* name) {
    return form.findChild<ui::AmountGrid*>(QString::fromUtf8(name));
}

// Replaces a cell's text as a paste would.
inline void pasteAmount(ui::AmountGrid& grid, int row, const QString& text) {
    grid.cells().setAmountText(row, text);
}

// Opens the editor of a row's amount cell, clears it and types `keys` into it.
inline QString typeAmount(ui::AmountGrid& grid, int row, const QString& keys) {
    grid.focusAmount(row);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid.viewport()->findChildren<QLineEdit*>(QStringLiteral("edtAmountCell")))
        if (e->isVisible())
            editor = e;
    if (editor == nullptr)
        return QStringLiteral("<no editor>");
    editor->clear();
    grid.cells().setAmountText(row, QString());
    QTest::keyClicks(editor, keys);
    return grid.cells().amountText(row);
}

// The row of the cell the cursor is in while the grid has the focus; -1 otherwise.
inline int focusedRow(const ui::AmountGrid& grid) {
    return grid.hasFocusInside() ? grid.currentIndex().row() : -1;
}

}  // namespace ui_testing
