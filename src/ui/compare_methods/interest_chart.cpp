/*
 * Draws a horizontal bar chart by hand: setBars stores the bars, and paintEvent draws one row per
 * bar with the name right-aligned, a filled bar, and the amount text after it. Bar lengths are
 * scaled so the largest value fills the free width. The accessible description and the size hint
 * both follow the stored bars, so setBars refreshes both before asking for a repaint.
 */
#include "ui/compare_methods/interest_chart.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace ui {

namespace {

constexpr int kMargin = 6;
constexpr int kGap = 4;

}  // namespace

InterestChart::InterestChart(QWidget* parent) : QWidget(parent) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

// The vector is moved in, so the caller's copy is left empty.
void InterestChart::setBars(std::vector<Bar> bars) {
    bars_ = std::move(bars);
    // What the bars show, for assistive technology: "Current Plan: 90.26; ...".
    QStringList parts;
    for (const Bar& b : bars_) {
        parts << b.name + QStringLiteral(": ") + b.label;
    }
    setAccessibleDescription(parts.join(QStringLiteral("; ")));
    // sizeHint depends on the bar count, so the layout must ask for it again.
    updateGeometry();
    update();
}

QSize InterestChart::sizeHint() const {
    const int row = fontMetrics().height() + kGap;
    // An empty chart still asks for one row of height.
    return {480, 2 * kMargin + std::max<int>(1, static_cast<int>(bars_.size())) * row};
}

void InterestChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    int nameWidth = 0;
    int labelWidth = 0;
    double largest = 0;
    // The widest name and widest label set the columns, so every bar starts at the same x.
    for (const Bar& b : bars_) {
        nameWidth = std::max(nameWidth, fm.horizontalAdvance(b.name));
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(b.label));
        largest = std::max(largest, b.value);
    }
    const int row = fm.height() + kGap;
    const int left = kMargin + nameWidth + kGap;
    // The width left for bars after both text columns; never negative on a narrow widget.
    const int room = std::max(0, width() - left - kGap - labelWidth - kMargin);
    int y = kMargin;
    for (const Bar& b : bars_) {
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRect(kMargin, y, nameWidth, row), Qt::AlignRight | Qt::AlignVCenter, b.name);
        // Scaled to the largest value: with room 300 and largest 120, a bar of 90 gets 225 pixels.
        // Negative values and an all-zero chart draw no bar, and the label then sits right after
        // the name column.
        const int length =
            largest > 0 ? static_cast<int>(room * std::max(0.0, b.value) / largest) : 0;
        p.fillRect(QRect(left, y + kGap / 2, length, row - kGap), b.color);
        p.drawText(QRect(left + length + kGap, y, labelWidth + kMargin, row),
                   Qt::AlignLeft | Qt::AlignVCenter, b.label);
        y += row;
    }
}

}  // namespace ui
