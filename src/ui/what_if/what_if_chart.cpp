/*
 * Paints the form's swatches and its bar charts. A swatch simply fills its frame with the brush it
 * was given. A chart stores its three values and brushes, and turns the values into pixel lengths
 * through WhatIfBarLengths whenever values arrive or the frame is resized. Painting then uses the
 * stored lengths and does no scaling of its own.
 */
#include "ui/what_if/what_if_chart.h"

#include <QPainter>
#include <QPen>

#include "ui/what_if/what_if_rules.h"

namespace ui {

WhatIfSwatch::WhatIfSwatch(QWidget* parent) : QFrame(parent) {
    setMinimumSize(48, 16);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void WhatIfSwatch::setBrush(const QBrush& brush) {
    brush_ = brush;
    update();
}

void WhatIfSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(Qt::black));
    painter.setBrush(brush_);
    // The rectangle is shrunk by one pixel at the right and bottom so the outline's last column
    // and row fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

WhatIfChart::WhatIfChart(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setMinimumHeight(66);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void WhatIfChart::setBrushes(const std::array<QBrush, 3>& brushes) {
    brushes_ = brushes;
    update();
}

void WhatIfChart::setValues(const std::array<std::optional<double>, 3>& values) {
    values_ = values;
    layoutBars();
}

int WhatIfChart::areaWidth() const {
    return contentsRect().width();
}

void WhatIfChart::layoutBars() {
    lengths_ = WhatIfBarLengths(values_, areaWidth());
    update();
}

void WhatIfChart::resizeEvent(QResizeEvent* event) {
    // The base frame handles the resize first, so the new contents width is used when the bars are
    // scaled.
    QFrame::resizeEvent(event);
    layoutBars();
}

void WhatIfChart::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    // Three rows of equal height, each bar filling the middle of its row.
    const int row = area.height() / 3;
    // For a contents height of 60, each row is 20 pixels and each bar is 13 pixels, with (20 - 13)
    // / 2 = 3 pixels above it. The minimum of 4 keeps bars visible on very short charts.
    const int barHeight = std::max(4, row * 2 / 3);
    painter.setPen(QPen(Qt::black));
    for (std::size_t i = 0; i < lengths_.size(); ++i) {
        // A bar of zero length is skipped, so a missing or zero value leaves no bare outline.
        if (lengths_[i] <= 0)
            continue;
        const int top = area.top() + static_cast<int>(i) * row + (row - barHeight) / 2;
        painter.setBrush(brushes_[i]);
        painter.drawRect(QRect(area.left(), top, lengths_[i], barHeight).adjusted(0, 0, -1, -1));
    }
}

}  // namespace ui
