#pragma once

// The fill styles of graphs and the what-if calculator's bars as Qt brush styles: one
// mapping for the report pages and the windows that draw the same patterns.

#include <Qt>

#include "reports/engine/drawing.h"

namespace reports {

Qt::BrushStyle toQtBrushStyle(BrushStyle style);

// A pattern setting's number (0 solid, 1 backward diagonal .. 6 vertical, anything else
// solid) as a Qt brush style.
Qt::BrushStyle qtBrushStyleForPattern(int pattern);

}  // namespace reports
