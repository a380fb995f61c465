#pragma once

// A horizontal bar chart of the total interest of each row of the comparison: one labelled
// bar per row with figures, scaled to the largest.

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace ui {

class InterestChart : public QWidget {
    Q_OBJECT

  public:
    struct Bar {
        QString name;   // the row's name, left of the bar
        double value;   // the total interest
        QString label;  // the amount as text, right of the bar
        QColor color;
    };

    explicit InterestChart(QWidget* parent = nullptr);

    void setBars(std::vector<Bar> bars);
    const std::vector<Bar>& bars() const { return bars_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<Bar> bars_;
};

}  // namespace ui
