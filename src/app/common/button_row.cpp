/*
 * Places a dialog's buttons one call at a time. The alignment mode picks the rule, and the margin
 * and gap scale with the display. The row state carries the last left edge from one call to the
 * next, so buttons must be placed in row order.
 */
#include "app/common/button_row.h"

namespace app {
namespace {

int truncated(double v) {
    return static_cast<int>(v);
}

}  // namespace

int PlaceButton(ButtonRowState& state, int kind, int width, int currentLeft, int rowWidth,
                int groupSize, double scale) {
    const double margin = ButtonRowState::kMargin * scale;
    const double gap = ButtonRowState::kGap * scale;
    const bool placedBefore = state.lastLeft != -1;
    int left = currentLeft;
    switch (state.mode) {
        case ButtonAlignment::Right:
            if (kind == kFirstFromRight) {
                // Example at scale 1, row width 400, button width 75: the first goes to 400 - 75 -
                // 11 = 314, and the next to 314 - 75 - 8 = 231.
                left = truncated(rowWidth - width - margin);
            } else if (placedBefore) {
                left = truncated(state.lastLeft - width - gap);
            }
            break;
        case ButtonAlignment::Centre:
            if (kind == kFirstFromLeft && groupSize > 0 && rowWidth > 0) {
                // Centres the group. With 3 buttons of width 75 in a 400 row: 200 - (2*11 + 225)/2
                // = 76.5, truncated to 76.
                left = truncated(rowWidth / 2.0 -
                                 ((groupSize - 1) * margin + groupSize * width) / 2.0);
            } else if (placedBefore) {
                left = truncated(state.lastLeft + width + gap);
            }
            break;
        case ButtonAlignment::Left:
            if (kind == kFirstFromLeft) {
                left = truncated(margin);
            } else if (placedBefore) {
                left = truncated(state.lastLeft + width + gap);
            }
            break;
    }
    state.lastLeft = left;
    return left;
}

}  // namespace app
