/*
 * Drawing helpers for the bar charts. They cover filled legend boxes, a five-tick axis with
 * labels, bars and centred line stacks, all drawn through a ReportEngine whose current brush and
 * font they use or set. tickLabels pairs with drawAxis: it builds the five strings that drawAxis
 * places under its ticks.
 */
#include "reports/generate/graph_drawing.h"

#include "app/common/locale_numbers.h"
#include "calc/rounding.h"

namespace reports {
namespace {

constexpr double kLegendBoxWidth = 1.0;
constexpr double kTickHalfWidth = 0.01;
constexpr double kTickHalfHeight = 0.05;
constexpr double kAxisLabelBelow = 0.15;

}  // namespace

Brush graphBrush(Color color, int pattern) {
    return Brush{color, brushStyleFromPattern(pattern)};
}

void drawLegendEntry(ReportEngine& e, double left, double top, double bottom, const Brush& brush,
                     double textX, double baseline, std::string_view text) {
    e.setBrush(brush);
    e.rectangle(left, top, left + kLegendBoxWidth, bottom);
    e.textAt(textX, baseline, text);
}

std::array<std::string, 5> tickLabels(double largest, const TickFormat& format) {
    std::array<std::string, 5> labels;
    labels[0] = "0";
    for (int i = 1; i <= 4; ++i)
        labels[static_cast<std::size_t>(i)] = format(largest * i / 4);
    return labels;
}

std::string countTickLabel(double value) {
    // Rounding half to even means that 2.5 gives "2" and 3.5 gives "4".
    return app::FormatCount(calc::RoundHalfEven(value), 1, 0);
}

void drawAxis(ReportEngine& e, double left, double span, double edge,
              const std::array<std::string, 5>& labels) {
    for (int i = 0; i <= 4; ++i) {
        // For example, left 1 and span 4 place the ticks at x = 1, 2, 3, 4 and 5.
        const double x = left + span * i / 4;
        e.frameRect(x - kTickHalfWidth, edge - kTickHalfHeight, x + kTickHalfWidth,
                    edge + kTickHalfHeight);
        e.textAt(x, edge + kAxisLabelBelow, labels[static_cast<std::size_t>(i)], Justify::Center);
    }
}

void drawBar(ReportEngine& e, double left, double top, double length, double thickness) {
    // A length of zero or less draws nothing, so a plan with no amount leaves no sliver on the
    // chart.
    if (length > 0)
        e.rectangle(left, top, left + length, top + thickness);
}

double drawCentredLines(ReportEngine& e, double middle, double baseline,
                        const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        e.textAt(middle, baseline, line, Justify::Center);
        // The returned baseline lets a caller go on below the stack. With no lines, the baseline
        // is returned unchanged.
        baseline += e.lineHeight();
    }
    return baseline;
}

}  // namespace reports
