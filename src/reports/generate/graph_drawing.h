#pragma once

// Drawing pieces shared by the bar charts of both report generators: legend entries, the
// five-tick axis under a chart frame, bars, centred text lines, and the tick labels of
// money and month scales. Lengths are inches, x from the page's left edge.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/engine/report_engine.h"

namespace reports {

// The fill of a plan's bars: its colour with the hatching of a pattern setting.
Brush graphBrush(Color color, int pattern);

// A legend entry: a box one inch wide from (left, top) to (left + 1, bottom), filled with
// `brush` and outlined with the pen, and its text at textX on `baseline` in the current font.
void drawLegendEntry(ReportEngine& engine, double left, double top, double bottom,
                     const Brush& brush, double textX, double baseline, std::string_view text);

// The tick labels of a scale whose largest value is `largest`: "0", then largest x i / 4
// (i = 1..4) in the chart's format.
using TickFormat = std::function<std::string(double)>;
std::array<std::string, 5> tickLabels(double largest, const TickFormat& format);

// A whole-number tick label: rounded to the nearest integer (half to even), with
// thousands separators.
std::string countTickLabel(double value);

// Five tick marks on a frame's bottom edge at left + span x i / 4 (i = 0..4), each a small
// black frame 0.02 wide from 0.05 above to 0.05 below the edge, with its label centred
// under it on the baseline 0.15 below the edge, in the current font.
void drawAxis(ReportEngine& engine, double left, double span, double edge,
              const std::array<std::string, 5>& labels);

// A bar filled with the current brush and outlined with the pen; a bar without length is
// not drawn.
void drawBar(ReportEngine& engine, double left, double top, double length, double thickness);

// Lines centred on `middle` in the current font, the first on `baseline`, each one line
// below the last. Returns the baseline a further line would have.
double drawCentredLines(ReportEngine& engine, double middle, double baseline,
                        const std::vector<std::string>& lines);

}  // namespace reports
