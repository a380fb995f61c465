#pragma once

// The drawn parts of the "Debt Manipulation" form: a colour swatch above each column and
// the two bar charts, whose three horizontal bars take the columns' colours and patterns.

#include <QBrush>
#include <QFrame>
#include <array>
#include <optional>

namespace ui {

// A filled rectangle with a black outline (the swatches).
class WhatIfSwatch : public QFrame {
    Q_OBJECT

  public:
    explicit WhatIfSwatch(QWidget* parent = nullptr);
    void setBrush(const QBrush& brush);
    const QBrush& brush() const { return brush_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QBrush brush_;
};

// Three horizontal bars, one per column, from the left edge of the chart area. Their
// lengths are computed when values are set, from the area's width at that moment, and
// again when the area changes its width.
class WhatIfChart : public QFrame {
    Q_OBJECT

  public:
    explicit WhatIfChart(QWidget* parent = nullptr);
    void setBrushes(const std::array<QBrush, 3>& brushes);
    const QBrush& barBrush(int bar) const { return brushes_.at(static_cast<std::size_t>(bar)); }
    // The values the bars show; nothing draws no bar.
    void setValues(const std::array<std::optional<double>, 3>& values);
    const std::array<int, 3>& barLengths() const { return lengths_; }
    // The width the bar lengths are measured against.
    int areaWidth() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void layoutBars();

    std::array<QBrush, 3> brushes_;
    std::array<std::optional<double>, 3> values_;
    std::array<int, 3> lengths_{0, 0, 0};
};

}  // namespace ui
