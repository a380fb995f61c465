/*
 * Maps the report engine's BrushStyle values, or a pattern setting's number, to Qt brush styles;
 * the number goes through brushStyleFromPattern first.
 */
#include "reports/render/qt_brush_style.h"

namespace reports {

Qt::BrushStyle toQtBrushStyle(BrushStyle style) {
    switch (style) {
        case BrushStyle::Solid:
            return Qt::SolidPattern;
        case BrushStyle::BackwardDiagonal:
            return Qt::BDiagPattern;
        case BrushStyle::ForwardDiagonal:
            return Qt::FDiagPattern;
        case BrushStyle::Cross:
            return Qt::CrossPattern;
        case BrushStyle::DiagonalCross:
            return Qt::DiagCrossPattern;
        case BrushStyle::Horizontal:
            return Qt::HorPattern;
        case BrushStyle::Vertical:
            return Qt::VerPattern;
    }
    // A value outside the listed enumerators falls through the switch and is drawn solid.
    return Qt::SolidPattern;
}

Qt::BrushStyle qtBrushStyleForPattern(int pattern) {
    return toQtBrushStyle(brushStyleFromPattern(pattern));
}

}  // namespace reports
