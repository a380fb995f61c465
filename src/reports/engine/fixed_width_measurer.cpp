/*
 * Measures text as if every character were equally wide, scaling everything linearly with the
 * font's point size. It never looks at the face or style, which makes results reproducible without
 * a real font system.
 */
#include "reports/engine/fixed_width_measurer.h"

#include "app/common/utf8_text.h"

namespace reports {

FixedWidthMeasurer::FixedWidthMeasurer(double charWidthPerPoint, double lineHeightPerPoint,
                                       double ascentShare)
    : charWidthPerPoint_(charWidthPerPoint),
      lineHeightPerPoint_(lineHeightPerPoint),
      ascentShare_(ascentShare) {}

// Worked example: with lineHeightPerPoint 0.0167 and ascentShare 0.8, a 12-point font gives a line
// height near 0.2, an ascent near 0.16 and the rest, 0.04, as descent.
FontMetrics FixedWidthMeasurer::metrics(const FontSpec& font) const {
    FontMetrics m;
    m.lineHeight = font.size * lineHeightPerPoint_;
    m.ascent = m.lineHeight * ascentShare_;
    m.descent = m.lineHeight - m.ascent;
    return m;
}

double FixedWidthMeasurer::textWidth(const FontSpec& font, std::string_view text) const {
    // The width is the count that app::utf8Length returns, times the size, times
    // charWidthPerPoint_. For example, 5 characters at 10 points with 0.01 per point gives 0.5
    // inch.
    return static_cast<double>(app::utf8Length(text)) * font.size * charWidthPerPoint_;
}

}  // namespace reports
