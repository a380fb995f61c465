/*
 * Applies the shared button-row arithmetic to Qt widgets and builds stretch-padded rows of command
 * buttons.
 */
#include "app/widgets/qt_button_row.h"

namespace app {

// The shared PlaceButton computes the left edge from the button's width and current x; only x
// moves, y stays.
void PlaceButton(ButtonRowState& state, QWidget* button, int kind, int rowWidth, int groupSize,
                 double scale) {
    const int left =
        PlaceButton(state, kind, button->width(), button->x(), rowWidth, groupSize, scale);
    button->move(left, button->y());
}

QHBoxLayout* makeButtonRow(const QList<QPushButton*>& buttons, int alignment) {
    auto* row = new QHBoxLayout;
    // Stretch before the buttons goes on for any value but 0, and stretch after for 0 and 1. So 1
    // gets both and is centred.
    if (alignment != 0)
        row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    if (alignment == 0 || alignment == 1)
        row->addStretch(1);
    return row;
}

}  // namespace app
